#pragma once

#include <concepts>

#include "engine/reactive/event.h"

namespace Engine {

/// A value that tells its subscribers when it changes. Hand out a const reference to let others only read and listen.
template <class T>
class Observable {
public:
    using Callback = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// Tells nobody when the value is equal to the current one.
    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == _value) return;
        }
        Force(std::move(value));
    }
    /// Tells everybody, changed or not.
    void Force(T value) {
        _value = std::move(value);
        Announce();
    }
    /// For changing a collection in place; follow it with `Announce`.
    T& Edit() { return _value; }
    void Announce() {
        // A copy, because a handler may change or destroy this value while later ones still wait for it.
        if (_changed.HasHandlers()) _changed.Raise(T(_value));
    }

    /// Calls back at once with the current value, then with each new one.
    Subscription Subscribe(Callback callback) const {
        const auto shared = std::make_shared<Callback>(std::move(callback));
        Subscription subscription = _changed.Subscribe([shared](const T& value) { (*shared)(value); });
        (*shared)(T(_value));
        return subscription;
    }
    /// Leaves out the current value.
    Subscription SubscribeToChanges(Callback callback) const { return _changed.Subscribe(std::move(callback)); }

private:
    T _value{};
    Event<const T&> _changed;
};

}  // namespace Engine

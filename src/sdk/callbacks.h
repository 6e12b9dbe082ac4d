#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Lumo {

using Action = std::function<void()>;
template <class T>
using ActionOf = std::function<void(const T&)>;
/// Gets the reason.
using FailAction = ActionOf<std::string>;

/// Calls a callback that may be empty. It takes a copy, so the callback may replace itself.
template <class... Parameters, class... Arguments>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps it alive while it replaces itself.
void Call(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

/// Holds a callback that is to be called at most once.
template <class... Values>
struct ActionHandler {
    void Invoke(const Values&... values, bool clear) {
        Call(clear ? std::exchange(Complete, nullptr) : Complete, values...);
    }
    void Clear() { Complete = nullptr; }

    std::function<void(const Values&...)> Complete;
};

}  // namespace Lumo

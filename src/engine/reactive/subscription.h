#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// The token of something that goes on (a handler on an event, a timer) and ends when the token does.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { End(); }

    void End();
    explicit operator bool() const { return static_cast<bool>(_end); }

private:
    std::function<void()> _end;
};

/// Subscriptions that end together. A copy starts empty, so a component that holds a set can be cloned.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(const Subscriptions&) = delete;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;

    void operator+=(Subscription subscription) { _all.push_back(std::move(subscription)); }
    void Clear() { std::exchange(_all, {}).clear(); }
    bool IsEmpty() const { return _all.empty(); }

private:
    std::vector<Subscription> _all;
};

}  // namespace Engine

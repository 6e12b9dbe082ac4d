#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/subscription.h"

namespace Engine {
namespace Detail {

/// The part of an event that does not depend on its arguments.
class HandlerList {
public:
    struct Handler {
        bool ended = false;
        bool once = false;
    };
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Handler>>>;

    HandlerList() = default;
    HandlerList(const HandlerList&) {}
    HandlerList(HandlerList&&) noexcept = default;
    // Keeps its own handlers and takes none, so assigning a list to itself changes nothing either.
    HandlerList& operator=(const HandlerList&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~HandlerList() { Clear(); }

    Subscription Add(std::shared_ptr<Handler> handler);
    void Clear();
    bool HasHandlers() const;
    /// Never changed once handed out, so a dispatch can walk it whatever its handlers do. May be null.
    Snapshot Handlers() const { return _current ? *_current : nullptr; }

private:
    std::shared_ptr<Snapshot> _current;
};

}  // namespace Detail

/// Calls its handlers at once, in the order they subscribed.
///
/// A handler may subscribe, unsubscribe, raise again and destroy the event. One that is added during a dispatch waits
/// for the next; one that is ended is not called again. An exception passes to whoever raised the event. Handlers
/// belong to the event they subscribed to: a copy starts without any.
template <class... Arguments>
class Event {
public:
    using Callback = std::function<void(Arguments...)>;

    Subscription Subscribe(Callback callback) const { return Add(std::move(callback), false); }
    /// The handler hears only the next raise.
    Subscription SubscribeOnce(Callback callback) const { return Add(std::move(callback), true); }

    void Raise(Arguments... arguments) {
        const auto handlers = _list.Handlers();
        if (!handlers) return;
        for (const auto& handler : *handlers) {
            if (handler->ended) continue;
            handler->ended = handler->once;
            static_cast<Handler&>(*handler).callback(arguments...);
        }
    }

    /// Ends every subscription.
    void Clear() { _list.Clear(); }
    bool HasHandlers() const { return _list.HasHandlers(); }

private:
    struct Handler : Detail::HandlerList::Handler {
        Callback callback;
    };

    Subscription Add(Callback callback, bool once) const {
        return _list.Add(std::make_shared<Handler>(Handler{{false, once}, std::move(callback)}));
    }

    mutable Detail::HandlerList _list;
};

}  // namespace Engine

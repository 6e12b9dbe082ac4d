/*
 * Keeps an event's handlers in lists that are replaced rather than edited, so a dispatch can go on
 * walking the list it took. Adding or ending a handler publishes a fresh list without the ended
 * ones, while the shared `ended` flag reaches dispatches that still hold an older list.
 */
#include "engine/reactive/event.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

using Handlers = std::vector<std::shared_ptr<HandlerList::Handler>>;

std::shared_ptr<Handlers> LiveHandlers(const HandlerList::Snapshot& snapshot) {
    auto live = std::make_shared<Handlers>();
    if (snapshot) std::ranges::copy_if(*snapshot, std::back_inserter(*live), [](auto& one) { return !one->ended; });
    return live;
}

}  // namespace

Subscription HandlerList::Add(std::shared_ptr<Handler> handler) {
    if (!_current) _current = std::make_shared<Snapshot>();
    // Weak references let a subscription outlive both the list and its handler; ending it then
    // does nothing. They must be taken before `handler` is moved into the new list below.
    Subscription subscription([weakList = std::weak_ptr(_current), weakHandler = std::weak_ptr(handler)] {
        const auto ending = weakHandler.lock();
        if (!ending) return;
        ending->ended = true;
        // The old list dies last: what its handlers captured may end further subscriptions.
        if (const auto list = weakList.lock()) std::exchange(*list, LiveHandlers(*list)).reset();
    });
    auto handlers = LiveHandlers(*_current);
    handlers->push_back(std::move(handler));
    std::exchange(*_current, std::move(handlers)).reset();
    return subscription;
}

void HandlerList::Clear() {
    const Snapshot handlers = Handlers();
    if (!handlers) return;
    // The list is detached before the flags are set, while the local snapshot keeps the handlers
    // alive until the loop is done.
    _current->reset();
    for (const auto& handler : *handlers) handler->ended = true;
}

bool HandlerList::HasHandlers() const {
    const Snapshot handlers = Handlers();
    // A handler that was to run once stays listed after its call, flagged as ended, until the list
    // is next rebuilt, so a list with entries may still have none to call.
    return handlers && std::ranges::any_of(*handlers, [](auto& one) { return !one->ended; });
}

}  // namespace Engine::Detail

/*
 * Keeps the listeners and their slots for each event id, and delivers a notice to them before the
 * call returns. Registering a listener gives it one slot per id and writes the slot's index back
 * into the listener's state, which unregistering needs to find the slot again. Callback
 * subscriptions take the same path through a small handler that owns its listener.
 */
#include "core/events/event_center.h"

#include <mutex>

#include "core/events/event_binder.h"
#include "engine/runtime.h"

namespace Corvane::Event {
namespace {

/// The receiver behind `Listen`.
class CallbackHandler final : public IHandleEvent {
public:
    CallbackHandler(EventID eventId, std::function<void(const std::any&)> callback)
        : _eventId(eventId), _callback(std::move(callback)) {}

    std::vector<EventID> EventList() const override { return {_eventId}; }
    void HandleEvent(EventID, const std::any& data) override {
        // A copy, because the callback may end its own subscription.
        const auto callback = _callback;
        callback(data);
    }
    void Stop() { _listener.Dispose(); }

private:
    EventID _eventId;
    std::function<void(const std::any&)> _callback;
    // Stays the last field: its constructor calls EventList, which reads _eventId, so that must be
    // set by then.
    EventListener _listener{*this, true};
};

}  // namespace

EventCenter& EventCenter::Instance() {
    // Binding the global commands asks for the bus again.
    static std::recursive_mutex creation;
    const std::scoped_lock lock(creation);
    auto& bus = Engine::PerRun<EventCenter>();
    if (!bus._lifetime) {
        // Set before the binding, which calls Instance again: the inner call finds it set and
        // returns the bus instead of binding without end.
        bus._lifetime = std::make_shared<bool>();
        EventBinder::BindGlobalCommand();
    }
    return bus;
}

Engine::Subscription EventCenter::Listen(EventID eventId, std::function<void()> callback) {
    return ListenToData(eventId, [callback = std::move(callback)](const std::any&) { callback(); });
}

Engine::Subscription EventCenter::ListenToData(EventID eventId, std::function<void(const std::any&)> callback) {
    // The stop action alone owns the handler, so the handler lives no longer than that action.
    return Engine::Subscription(
        [handler = std::make_shared<CallbackHandler>(eventId, std::move(callback))] { handler->Stop(); });
}

bool EventCenter::RegisterListener(IEventListener& listener) {
    if (!_listeners.emplace(listener.ListenerId(), &listener).second) return false;
    for (DispatchState* state : listener.DispatchStateList()) AddDispatch(*state, listener);
    return true;
}

bool EventCenter::UnRegisterListener(IEventListener& listener) {
    if (_listeners.erase(listener.ListenerId()) == 0) return false;
    for (const DispatchState* state : listener.DispatchStateList()) RemoveDispatch(*state);
    return true;
}

void EventCenter::AddDispatch(DispatchState& state, IEventDispatch& dispatch) {
    auto& slots = _eventDispatches[state.EventId];
    auto& free = _freeSlots[state.EventId];
    if (free.empty()) {
        // A new slot's index passes through the free list: with slots 0 to 2 taken, 3 is pushed
        // here and popped below.
        free.push_back(static_cast<int>(slots.size()));
        slots.push_back(nullptr);
    }
    state.OccupyIndex = free.back();
    free.pop_back();
    slots[state.OccupyIndex] = &dispatch;
}

void EventCenter::RemoveDispatch(const DispatchState& state) {
    // Emptied, not erased, so the indexes held by other listeners stay right.
    _eventDispatches.at(state.EventId).at(state.OccupyIndex) = nullptr;
    _freeSlots[state.EventId].push_back(state.OccupyIndex);
}

void EventCenter::Deliver(EventID eventId, const std::any& data) {
    if (const auto bound = _globalCommands.find(eventId); bound != _globalCommands.end()) bound->second->Execute(data);
    const auto& slots = _eventDispatches[eventId];
    // A handler may add a listener during the walk and so move the vector's storage. Indexing and
    // reading the size anew on each pass allow for that, and an appended listener still gets this
    // notice.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) slots[i]->Dispatch(eventId, data);
    }
}

}  // namespace Corvane::Event

/*
 * Turns a handler's list of ids into one state per id, and passes a notice on only while that id
 * is enabled and the handler is still set. The bus holds a plain pointer to the listener, so the
 * listener has to unregister before it is destroyed.
 */
#include "core/events/event_listener.h"

#include <algorithm>
#include <stdexcept>

#include "core/events/event_center.h"
#include "engine/runtime.h"

namespace Corvane::Event {
namespace {

struct ListenerIds {
    std::uint32_t next = 0;
};

}  // namespace

EventListener::EventListener(IHandleEvent& handler, bool registerNow) : _handler(&handler) {
    for (const EventID id : handler.EventList()) {
        if (FindState(id)) throw std::invalid_argument("EventListener: " + Engine::EnumName(id) + " is listed twice");
        _states.push_back({id});
    }
    // Comes after the loop, since registering takes a slot for each state present at that moment.
    if (registerNow) Register();
}

std::uint32_t EventListener::CreateNewId() {
    // Counted per run, so an id tells listeners apart only within one run.
    return Engine::PerRun<ListenerIds>().next++;
}

void EventListener::Register() {
    EventCenter& bus = EventCenter::Instance();
    if (_isRegister || !bus.RegisterListener(*this)) return;
    _isRegister = true;
    _bus = bus.Lifetime();
}

void EventListener::UnRegister() {
    // Once the bus has expired its slots are gone too, and only the flag needs clearing. Instance
    // could give a later run's bus, where the same id may belong to another listener.
    if (_isRegister && (_bus.expired() || EventCenter::Instance().UnRegisterListener(*this))) _isRegister = false;
}

std::vector<DispatchState*> EventListener::DispatchStateList() {
    std::vector<DispatchState*> states;
    states.reserve(_states.size());
    // Pointers into _states, not copies, because AddDispatch writes the slot index through them.
    for (DispatchState& state : _states) states.push_back(&state);
    return states;
}

void EventListener::EnableEventHandle(EventID eventId) {
    if (DispatchState* state = FindState(eventId)) state->IsEnable = true;
}

void EventListener::DisableEventHandle(EventID eventId) {
    if (DispatchState* state = FindState(eventId)) state->IsEnable = false;
}

void EventListener::EnableAll() {
    for (DispatchState& state : _states) state.IsEnable = true;
}

void EventListener::DisableAll() {
    for (DispatchState& state : _states) state.IsEnable = false;
}

void EventListener::Dispose() {
    UnRegister();
    // From here on Dispatch does nothing, even if the listener is registered again.
    _handler = nullptr;
}

void EventListener::Dispatch(EventID eventId, const std::any& data) {
    const DispatchState* state = FindState(eventId);
    if (state && state->IsEnable && _handler) _handler->HandleEvent(eventId, data);
}

DispatchState* EventListener::FindState(EventID eventId) {
    const auto found = std::ranges::find(_states, eventId, &DispatchState::EventId);
    return found == _states.end() ? nullptr : &*found;
}

}  // namespace Corvane::Event

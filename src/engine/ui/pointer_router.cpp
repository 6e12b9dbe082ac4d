/*
 * Turns the input events of a frame into calls on the handlers of objects, for the mouse, fingers
 * and bound keys alike. Route feeds the events to Press, MoveTo, Drag and Release, which keep one
 * Pointer per id with what it hovers, pressed and drags. A key becomes a pointer as well: TryPress
 * puts a finger with its own id on the control, and LiftIdleKeyFingers ends it through the same
 * Release. After the events, keys still held are matched once more with controls that came within
 * reach.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/pointers.h"
#include "engine/ui/selectable.h"

namespace Engine {

using namespace Pointers;

namespace {

template <class List, class T>
bool Lists(const List& list, const T& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

/// Whether a release clicks the control that was pressed: it lands on it, or it stays where it came down. A tap belongs
/// to what it came down on: a button that shrinks as it is pressed must not slip out from under a finger near its
/// edge, nor a bubble or a catcher that comes up over the finger take the tap from it.
bool IsClickOn(const Object& pressed, const PointerEvent& release) {
    if (FindHandler<PointerClickHandler>(release.over) == &pressed) return true;
    return !release.dragging && glm::distance(release.position, release.pressPosition) < kDragThreshold;
}

}  // namespace

PointerRouter::PointerRouter() {
    // Asked first, so that the input of a frame is ready before it is routed.
    Input::Events();
    _phase = Runtime::Current().On(Phase::Input, [this] { Route(); });
}

// The finger stays listed without a binding. LiftIdleKeyFingers then has no point for it and
// releases it as cancelled, so no click follows.
void PointerRouter::Remove(const KeyBinding& binding) {
    std::erase_if(_bindings, [&](const Ref<KeyBinding>& each) { return each == &binding; });
    // Its finger is lifted in the next frame, and a new one comes down if the control is back by then.
    for (KeyFinger& finger : _keyFingers) {
        if (finger.binding == &binding) finger.binding = nullptr;
    }
}

// Remembers the cover for each press held outside it. If the release lands on that cover, the
// press gets its up but no click.
void PointerRouter::CoverHeldPresses(Object& cover) {
    for (auto& [id, pointer] : _pointers) {
        if (pointer.pressed && !pointer.pressed->IsInside(cover)) pointer.covers.emplace_back(cover);
    }
}

bool PointerRouter::IsCovered(const Pointer& pointer) {
    const Object* over = pointer.event.over;
    return over && std::ranges::any_of(pointer.covers,
                                       [&](const Ref<Object>& cover) { return cover && over->IsInside(*cover); });
}

void PointerRouter::Route() {
    using enum InputEvent::Kind;
    bool focusLost = false;
    const auto& events = Input::Events();
    for (auto event = events.begin(); event != events.end(); ++event) {
        switch (event->kind) {
            case PointerDown: Press(event->pointer, event->position); break;
            case PointerMove: {
                // A mouse reports far more often than frames are drawn.
                const auto next = event + 1;
                // Of a run of moves the last one counts. No distance is lost, as the delta is
                // taken from the last position handled: going from 10 over 12 and 15 to 20 gives
                // one delta of 10.
                if (next != events.end() && next->kind == PointerMove && next->pointer == event->pointer) break;
                Drag(MoveTo(event->pointer, event->position));
                break;
            }
            case PointerUp:
            case PointerCancel: Release(event->pointer, event->position, event->kind == PointerCancel); break;
            case Wheel: {
                // A copy, so that the wheel's turn does not stay in the pointer's own event.
                PointerEvent turn = MoveTo(kMousePointer, event->position).event;
                turn.wheel = event->wheel;
                Bubble(turn.over, &WheelHandler::OnScroll, turn);
                break;
            }
            case KeyDown: PressKey(event->key); break;
            case KeyUp:
                std::erase(_heldKeys, event->key);
                // A key up that follows the loss of focus in the same batch cancels the press and
                // does not click.
                LiftIdleKeyFingers(focusLost);
                break;
            case FocusLost:
            case FocusGained: focusLost = event->kind == FocusLost; break;
            case KeyRepeat:
            case Text: break;
        }
    }
    CatchUpWithHeldKeys();
}

PointerRouter::Pointer& PointerRouter::MoveTo(int id, Vec2 position) {
    // A new pointer starts at this position, so its first delta is zero.
    Pointer& pointer = _pointers.try_emplace(id, Pointer{{.pointer = id, .position = position}}).first->second;
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    Hover(pointer, TopAt(position));
    return pointer;
}

void PointerRouter::Hover(Pointer& pointer, Object* object) {
    pointer.event.over = object;
    std::vector<Ref<Object>> chain;
    for (; object; object = object->Parent()) chain.emplace_back(object);
    // What is in both chains hears nothing: moving between two buttons of one panel sends an exit
    // to the first and an enter to the second, and leaves the panel alone.
    const auto former = std::exchange(pointer.hovered, chain);
    for (Object* left : former) {
        if (!Lists(chain, left)) Send(left, &PointerExitHandler::OnPointerExit, pointer.event);
    }
    for (Object* entered : chain) {
        if (!Lists(former, entered)) Send(entered, &PointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

void PointerRouter::Press(int id, Vec2 position) {
    Pointer& pointer = MoveTo(id, position);
    PointerEvent& event = pointer.event;
    event.pressPosition = position;
    event.delta = {};
    event.dragging = event.cancelled = false;
    pointer.covers.clear();
    const Selectable* selected = Selectable::Selected();
    if (selected && &selected->Owner() != FindHandler<Selectable>(event.over)) Selectable::Select(nullptr);

    pointer.pressed = PressTarget(event.over);
    Send(pointer.pressed, &PointerDownHandler::OnPointerDown, event);
    // Settled here for the whole gesture. It may differ from the pressed object, as with a button
    // in a list.
    pointer.dragged = event.over && IsFadedOut(*event.over) ? nullptr : FindHandler<DragHandler>(event.over);
    Send(pointer.dragged, &PotentialDragHandler::OnInitializePotentialDrag, event);
}

void PointerRouter::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    const auto* handler = pointer.dragged ? FindRunning<DragHandler>(*pointer.dragged) : nullptr;
    if (!handler || event.delta == Vec2()) return;
    if (!event.dragging) {
        const float moved = glm::distance(event.position, event.pressPosition);
        // Measured from the press, so many small steps add up to a drag. The first OnDrag carries
        // just the latest step, not the way covered before it.
        if (handler->WaitsForDragThreshold() && moved < kDragThreshold) return;
        event.dragging = true;
        Send(pointer.dragged, &BeginDragHandler::OnBeginDrag, event);
        if (pointer.pressed.Get() != pointer.dragged.Get()) {
            // Emptied here, so that Release sends neither a second up nor a click.
            Send(std::exchange(pointer.pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
        }
    }
    Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(int id, Vec2 position, bool cancelled) {
    Pointer& pointer = MoveTo(id, position);
    Drag(pointer);
    PointerEvent& event = pointer.event;
    event.cancelled = cancelled;
    const Ref<Object> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<Object> dragged = std::exchange(pointer.dragged, nullptr);
    // Decided before the up is sent, since its handler may move or destroy the control.
    const bool clicks = !cancelled && pressed && !IsCovered(pointer) && IsClickOn(*pressed, event);
    pointer.covers.clear();

    Send(pressed, &PointerUpHandler::OnPointerUp, event);
    if (clicks) Send(pressed, &PointerClickHandler::OnPointerClick, event);
    if (event.dragging) Send(dragged, &EndDragHandler::OnEndDrag, event);
    event.dragging = event.cancelled = false;
    // Only the mouse stays where it was let go.
    if (id == kMousePointer && !cancelled) return;
    // Fingers, keys and a cancelled mouse are gone after this, so what they hovered gets its exit
    // before the id is forgotten.
    Hover(pointer, nullptr);
    _pointers.erase(id);
}

bool PointerRouter::IsHeldDown(const KeyBinding& binding) const {
    return std::ranges::any_of(binding.Keys(), [this](Key key) { return Lists(_heldKeys, key); });
}

bool PointerRouter::TryPress(KeyBinding& binding) {
    // A control that is already held takes a second key without a second press. Returning true
    // keeps that key from passing on to an older binding.
    if (std::ranges::any_of(_keyFingers, [&](const KeyFinger& each) { return each.binding == &binding; })) return true;
    const auto point = FindOpenPoint(binding.Owner());
    if (!point) return false;
    // Listed before the press, so that Remove finds the finger if a handler disables the binding
    // during it.
    _keyFingers.push_back({binding, --_lastKeyPointer});
    Press(_lastKeyPointer, *point);
    return true;
}

void PointerRouter::PressKey(Key key) {
    // The key is not noted as held either, so it cannot act later when the typing ends.
    if (Input::IsTyping()) return;
    _heldKeys.push_back(key);
    // The newest binding first: that is the window that opened last.
    for (KeyBinding* binding : std::vector(_bindings.rbegin(), _bindings.rend())) {
        if (binding && Lists(binding->Keys(), key) && TryPress(*binding)) return;
    }
}

void PointerRouter::LiftIdleKeyFingers(bool cancelled) {
    for (const KeyFinger& finger : std::vector(_keyFingers)) {
        if (finger.binding && IsHeldDown(*finger.binding)) continue;
        std::erase_if(_keyFingers, [&](const KeyFinger& each) { return each.pointer == finger.pointer; });
        // The finger rides on the control, which may have moved or shrunk since the press.
        Pointer& pointer = _pointers.at(finger.pointer);
        const auto point = finger.binding ? FindOpenPoint(finger.binding->Owner()) : std::nullopt;
        // Set beforehand, so that Release sees no movement and a control that slid along is not
        // dragged by it.
        pointer.event.position = point.value_or(pointer.event.position);
        Release(finger.pointer, pointer.event.position, cancelled || !point);
    }
}

void PointerRouter::CatchUpWithHeldKeys() {
    if (_heldKeys.empty()) return;
    LiftIdleKeyFingers(true);
    // A copy, since a press may enable or disable bindings while the loop runs.
    for (KeyBinding* binding : std::vector(_bindings)) {
        // Clickable controls are left out: a key still held from opening a window must not also
        // click a button that came up with it.
        if (binding && IsHeldDown(*binding) && !FindRunning<PointerClickHandler>(binding->Owner())) TryPress(*binding);
    }
}

}  // namespace Engine

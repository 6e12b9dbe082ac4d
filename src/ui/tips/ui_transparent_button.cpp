#include "ui/tips/ui_transparent_button.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/pointers.h"

namespace Quarn::UI {

using namespace Engine;

void UITransparentButton::ScheduleStateChange(bool state) {
    _pendingState = state;
    ApplyScheduledState();
}

void UITransparentButton::ApplyScheduledState() {
    if (!_pendingState || _pointerObject || _dragObject) return;
    if (*_pendingState && !Input::Touches().empty()) return;
    EndTouch();
}

void UITransparentButton::OnPointerDown(const PointerEvent& event) {
    if (_dragObject) return;
    _pointerObject = GetRaycastTarget(event.position);
    Pointers::Bubble(_pointerObject.Get(), &PointerDownHandler::OnPointerDown, event);
}

void UITransparentButton::OnPointerUp(const PointerEvent& event) {
    Pointers::Bubble(_pointerObject.Get(), &PointerUpHandler::OnPointerUp, event);
    // Neither a click nor the end of a drag follows a cancelled press.
    if (event.cancelled && !event.dragging) EndTouch();
}

void UITransparentButton::OnPointerClick(const PointerEvent& event) {
    if (!IsIgnored(_pointerObject)) Clicked.Raise(event);
    // A list that was dragged has taken the touch from the button on it.
    const bool wasDraggedAway = Pointers::FindHandler<DragHandler>(_dragObject.Get()) != nullptr;
    if (_pointerObject && !wasDraggedAway && GetRaycastTarget(event.position) == _pointerObject) {
        Pointers::Bubble(_pointerObject.Get(), &PointerClickHandler::OnPointerClick, event);
    }
    if (!_dragObject) EndTouch();
}

void UITransparentButton::OnBeginDrag(const PointerEvent& event) {
    _dragObject = GetRaycastTarget(event.pressPosition);
    if (!IsIgnored(_dragObject)) DragStarted.Raise(event);
    Pointers::Bubble(_dragObject.Get(), &BeginDragHandler::OnBeginDrag, event);
}

void UITransparentButton::OnDrag(const PointerEvent& event) {
    Pointers::Bubble(_dragObject.Get(), &DragHandler::OnDrag, event);
}

void UITransparentButton::OnEndDrag(const PointerEvent& event) {
    Pointers::Bubble(_dragObject.Get(), &EndDragHandler::OnEndDrag, event);
    EndTouch();
}

void UITransparentButton::OnDisable() {
    _pointerObject = _dragObject = nullptr;
}

void UITransparentButton::EndTouch() {
    _pointerObject = _dragObject = nullptr;
    if (const auto state = std::exchange(_pendingState, std::nullopt)) Owner().SetActive(*state);
}

Object* UITransparentButton::GetRaycastTarget(Vec2 point) const {
    const std::vector<PointerHit> hits = Pointers::CastAll(point);
    const auto own = std::ranges::find(hits, &Owner(), &PointerHit::object);
    const int ownDepth = own == hits.end() ? 0 : own->depth;
    // Only downward to another of its kind, or the two would pass the touch back and forth.
    const auto target = std::ranges::find_if(hits, [&](const PointerHit& hit) {
        return hit.object != &Owner() && (!hit.object->Get<UITransparentButton>() || hit.depth < ownDepth);
    });
    // A faded-out control under the catcher takes no touch, as if the catcher were not there.
    return target == hits.end() || Pointers::IsFadedOut(*target->object) ? nullptr : target->object;
}

bool UITransparentButton::IsIgnored(const Object* target) const {
    return target && std::ranges::any_of(IgnoreObjects, [target](const auto& ignored) {
               return ignored && target->IsInside(*ignored);
           });
}

}  // namespace Quarn::UI

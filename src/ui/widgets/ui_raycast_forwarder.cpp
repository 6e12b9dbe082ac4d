/*
 * Passes pointer events on to an object beneath this one. A click or the start of a drag picks the
 * target.
 */
#include "ui/widgets/ui_raycast_forwarder.h"

#include <algorithm>

#include "engine/ui/pointers.h"

namespace Quarn::UI {

using namespace Engine;

void UIRaycastForwarder::OnPointerClick(const PointerEvent& event) {
    Pointers::Send(ChooseTarget(event), &PointerClickHandler::OnPointerClick, event);
}

void UIRaycastForwarder::OnBeginDrag(const PointerEvent& event) {
    Pointers::Send(ChooseTarget(event), &BeginDragHandler::OnBeginDrag, event);
}

void UIRaycastForwarder::OnDrag(const PointerEvent& event) {
    // Stays with the target picked when the drag began, even if the pointer has since moved off
    // it.
    Pointers::Send(_targetGO.Get(), &DragHandler::OnDrag, event);
}

void UIRaycastForwarder::OnEndDrag(const PointerEvent& event) {
    Pointers::Send(_targetGO.Get(), &EndDragHandler::OnEndDrag, event);
}

Object* UIRaycastForwarder::ChooseTarget(const PointerEvent& event) {
    std::vector<PointerHit> hits = Pointers::CastAll(event.position);
    // Were its own object kept and hit last, it would send the event to itself.
    std::erase_if(hits, [this](const PointerHit& hit) {
        return hit.object == &Owner() || std::ranges::count(IgnoreObjects, hit.object, &Ref<Object>::Get) > 0;
    });
    return _targetGO = hits.empty() ? nullptr : hits.back().object;
}

}  // namespace Quarn::UI

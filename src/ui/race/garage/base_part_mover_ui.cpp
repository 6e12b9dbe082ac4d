/*
 * Carries one part from pick-up to drop by passing pointer positions to the RoverConstructor
 * instance. PickUp fills DraggableRme, OnDrag acts only while it is set, and PutDraggablePart
 * empties it, however the drag ends.
 */
#include "ui/race/garage/base_part_mover_ui.h"

#include "rover/garage/rover_constructor.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

bool BasePartMoverUI::IsDragPart() const {
    return DraggableRme != nullptr;
}

bool BasePartMoverUI::CanPickUp() {
    const Ref<RoverConstructor> constructor = RoverConstructor::Instance();
    return !constructor->IsSomePartsRotateOrMoving() && !constructor->IsDragging();
}

void BasePartMoverUI::PickUp(const RoverModelElement& part) {
    DraggableRme = RoverConstructor::Instance()->StartDnD(part);
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::GetPart);
}

void BasePartMoverUI::OnDrag(const PointerEvent& event) {
    if (IsDragPart()) RoverConstructor::Instance()->SetPositionTemporaryElement(event.position);
}

void BasePartMoverUI::PutDraggablePart() {
    // Emptied before the drop, so a second ending, such as a release after the focus was lost,
    // finds null and returns.
    const Ref<RoverModelElement> part = std::exchange(DraggableRme, nullptr);
    if (!part) return;
    const Ref<RoverConstructor> constructor = RoverConstructor::Instance();
    // The part's bounds decide between the two drops, not the pointer's position.
    if (RoverConstructor::ContainsBounds(constructor->WorldGridBounds(), part->PartPolygon().Bounds())) {
        constructor->PutInZone();
    } else {
        constructor->PutOutZone();
    }
}

void BasePartMoverUI::OnFocusChanged(bool focused) {
    if (!focused) PutDraggablePart();
}

void BasePartMoverUI::OnDisable() {
    // A quit drops nothing, since the constructor may be going down as well.
    if (!Runtime::Current().IsQuitting()) PutDraggablePart();
}

}  // namespace Quarn::UI

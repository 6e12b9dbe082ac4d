/*
 * Finds the part under the pointer with a physics query in the world, then picks it up on a drag
 * or turns it on a click. Moving and dropping stay with the base class, which acts once PickUp has
 * set DraggableRme.
 */
#include "ui/race/garage/grid_part_mover_ui.h"

#include "core/presets/layer_presets.h"
#include "data/catalogue/rover_part_data_item.h"
#include "engine/draw/camera.h"
#include "engine/physics/physics.h"
#include "rover/garage/rover_constructor.h"
#include "world/audio/orvik_audio.h"
#include "world/camera/camera_manager.h"

namespace Quarn::UI {

using namespace Engine;

GridPartMoverUI::RoverModelElement* GridPartMoverUI::GetPartOnScreen(Vec2 position) {
    const Vec2 point = CameraManagment::CameraManager::Instance()->MainCamera().ScreenToWorld(position);
    const auto hits = Engine::Physics::OverlapPoint(point, MaskOf({Presets::LayerPresets::RoverModelElement}));
    // The collider may sit on a child of the part, so the search goes up through the parents.
    // Where parts overlap, the first hit counts.
    return hits.empty() ? nullptr : hits.front()->Owner().GetInParents<RoverModelElement>();
}

void GridPartMoverUI::OnBeginDrag(const PointerEvent& event) {
    if (!CanPickUp()) return;
    // Uses the place of the press, since the pointer may have moved onto a neighbour before the
    // drag began.
    if (const RoverModelElement* part = GetPartOnScreen(event.pressPosition)) PickUp(*part);
}

void GridPartMoverUI::OnPointerClick(const PointerEvent& event) {
    const Ref<RoverConstructor> constructor = RoverConstructor::Instance();
    // While any part is being dragged, a click changes nothing.
    RoverModelElement* part = constructor->IsDragging() ? nullptr : GetPartOnScreen(event.position);
    if (!part) return;
    const ModelElementToolbarComponents tools = part->PartDataItem().NeededMEToolbarComponent();
    // Rotation goes first, so a part with both flags turns and does not flip; one with neither
    // ignores the click.
    if (HasFlag(tools, ModelElementToolbarComponents::Rotate)) {
        Audio::PlayInterfaceSound(Audio::AudioClipsEnum::RotatePart);
        constructor->RotateRME(*part);
    } else if (HasFlag(tools, ModelElementToolbarComponents::HorizontalFlip)) {
        Audio::PlayInterfaceSound(Audio::AudioClipsEnum::RotatePart);
        constructor->FlipRME(*part);
    }
}

}  // namespace Quarn::UI

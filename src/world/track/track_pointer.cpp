/*
 * Shows a marker in two stages. Prepare stores the wanted place and hides the object, and
 * PutOnPosition later finds the ground there, aligns the marker and reveals it. Each biome may
 * have its own visual, of which one at most is active.
 */
#include "world/track/track_pointer.h"

#include "data/progress/current_biome.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "rover/layer_helper.h"
#include "world/track/track_controller.h"

using namespace Engine;

namespace Quarn::Track {
namespace {

constexpr float kOffsetFromGround = 0.16f;
constexpr float kOffsetFromWater = -0.33f;

}  // namespace

void TrackPointer::SetBiome(BiomeType biome) {
    if (_currentContainer) _currentContainer->SetActive(false);
    const auto visual = _visuals.find(biome);
    // A pointer without a visual for the biome, such as one built with an empty map, shows none.
    if (visual == _visuals.end()) return;
    _currentContainer = visual->second;
    _currentContainer->SetActive(true);
}

void TrackPointer::OnCreate() {
    SetBiome(Data::CurrentBiome());
}

void GroundedTrackPointer::Prepare(Vec2 position, bool waitingForShow) {
    _pointerPosition = position;
    _waitingForShow = waitingForShow;
    Owner().SetActive(false);
    if (waitingForShow) SetBiome(Data::CurrentBiome());
}

void GroundedTrackPointer::PutOnPosition() {
    _waitingForShow = false;
    // Starts above the wanted point and runs equally far below it, so ground on either side is
    // found. The hit nearest the point wins.
    const auto hits = Engine::Physics::RaycastAll(_pointerPosition + Vec2(0, GroundRaycastDistance), {0, -1},
                                                  2 * GroundRaycastDistance, TrackController::TerrainMaskLayer());
    if (hits.empty()) {
        _pointerPosition.y -= GroundRaycastDistance;
        return;
    }
    const RayHit hit =
        std::ranges::min(hits, {}, [this](const RayHit& each) { return glm::distance(each.point, _pointerPosition); });
    const Object& ground = hit.collider->Owner();
    if (!_isDisableRotation) Owner().SetAngle(AngleOf(hit.normal) + ground.Angle() - 90);
    // Lifts the marker off solid ground but sinks it into fluid. Up() follows the angle, so the
    // rotation must be set first.
    const float lift = LayerHelper::IsFluid(ground) ? kOffsetFromWater : kOffsetFromGround;
    Owner().SetPosition(Vec3(Vec2(_pointerPosition.x, hit.point.y) + Owner().Up() * lift, 0));
    Owner().SetActive(true);
    Placed.Raise();
}

}  // namespace Quarn::Track

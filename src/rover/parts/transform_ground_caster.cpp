#include "rover/parts/transform_ground_caster.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace Quarn::Physics {

using namespace Engine;

void TransformGroundCaster::OnFixedUpdate() {
    if (!_targetPoint || !_hitPoint) return;
    const Vec3 origin = Owner().Position();
    const Vec3 toward = Normalized(_targetPoint->Position() - origin);
    const std::optional<RayHit> hit =
        Engine::Physics::Raycast(Vec2(origin), Vec2(toward), _maxCastDistance, _raycastMask);
    // A trigger is no ground, and what lies behind it is not known: the point waits.
    if (hit && hit->isTrigger) return;
    const Vec3 goal = hit ? Vec3(hit->point, 0) : origin + toward * _maxCastDistance;
    const Vec3 from = _hitPoint->Position();
    _hitPoint->SetPosition(from + (goal - from) * std::clamp(Time::FixedDelta() * _smoothFactor, 0.0f, 1.0f));
}

}  // namespace Quarn::Physics

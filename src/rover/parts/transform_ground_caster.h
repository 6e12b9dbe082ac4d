#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "rover/parts/track_point.h"

namespace Quarn::Physics {

/// Lays a band's point on the ground: each step it casts a ray from its object toward `_targetPoint`, and eases
/// `_hitPoint` to where the ray meets the ground, or to the ray's end when it meets nothing.
class TransformGroundCaster : public Engine::Component, public ITrackPoint {
public:
    Engine::Object* TargetPoint() const override { return _hitPoint; }

    Engine::LayerMask _raycastMask = 0;
    /// Only its direction from this object counts.
    Engine::Ref<Engine::Object> _targetPoint;
    Engine::Ref<Engine::Object> _hitPoint;
    float _maxCastDistance = 1;
    /// The fraction of the way to its goal that the point moves in a second.
    float _smoothFactor = 1;

private:
    void OnFixedUpdate() override;
};

}  // namespace Quarn::Physics

#pragma once

#include "engine/draw/particle_system.h"
#include "world/effects/base_part_fx.h"

namespace Quarn::FX {

/// Shakes a part's look at each hit and sheds a bit of it, the harder the healthier the part is. It sits on a child
/// that holds only sprites, so that the shaking never moves a body.
class BoundFX : public BasePartFX {
public:
    BoundFX(Physics::RoverPhysicsElement& element, Engine::ParticleSystem& hitFx)
        : BasePartFX(element), _hitFx(hitFx) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine Shake(int steps);

    Engine::Ref<Engine::ParticleSystem> _hitFx;
    Engine::Vec3 _startPos{0};
    Engine::Subscriptions _whileEnabled;
};

}  // namespace Quarn::FX

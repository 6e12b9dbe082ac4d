#pragma once

#include "engine/base/curve.h"
#include "engine/physics/layer_mask.h"
#include "rover/parts/part_behaviour.h"

namespace Engine {
class Body;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::Physics {

/// A pad that floats the rover over the ground. From its node "probe" it looks straight down: over ground within
/// `kHoverHeight` it carries its own weight and steers a lift toward that height; over ground farther below it carries
/// its weight while falling, and `_gravityCompensationValue` of it while rising; over no ground it does nothing.
///
/// It works whatever becomes of its part; only its glow, the node "glow", goes out when the part breaks.
class RoverPartGravitySpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    /// In metres below the probe.
    static constexpr float kHoverHeight = 0.37f;

    explicit RoverPartGravitySpecialPhysics(const PartTemplate& part);

    /// The lift at full use: 100 newtons for each point of the catalogue's power.
    void SetupProperties() override;

    Engine::Vec2 MaxForce() const { return _maxForce; }
    /// The share of `MaxForce` in use, on each axis in 0..1.
    Engine::Vec2 MaxForceUsage() const { return _maxForceUsage; }
    bool IsGlowing() const;

    /// Of the weight, while rising above the hover height.
    float _gravityCompensationValue = 1;
    /// The steps toward full lift and toward none.
    float _lerpPositive = 0.3f;
    float _lerpNegative = 0.5f;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void PhysicsUpdate();
    Engine::Vec2 GetForceUsage(Engine::Vec2 target, Engine::Vec2 usage) const;

    Engine::Ref<Engine::Body> _rb;
    Engine::Ref<Engine::Object> _point;
    Engine::Ref<Engine::ParticleSystem> _gravityParticleSystem;
    /// The wanted upward speed by the height error, in hover heights.
    Engine::Curve _targetSpeedCurve;
    Engine::Vec2 _maxForce{0};
    Engine::Vec2 _lastUpdateVelocity{0};
    Engine::LayerMask _raycastMask = 0;
    Engine::Vec2 _maxForceUsage{0};
};

}  // namespace Quarn::Physics

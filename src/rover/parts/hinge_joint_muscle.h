#pragma once

#include "engine/base/curve.h"
#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Quarn::Physics {

/// Turns a body that hangs on a hinge towards a target angle: in the world's frame, or in the frame of
/// `connectedParentTransform` when there is one. Two ways of turning, each switched on its own: the force step eases
/// the body's rotation towards the target at `_force` a second; the velocity step gives the body an angular speed of
/// `additionalTorqueCurve` (degrees a second, by degrees off target) times `additionalTorqueMultiplier`.
class HingeJointMuscle : public Engine::Component {
public:
    /// Makes the current pose the target.
    void CalcucateAngle();
    void EnableMuscle(bool enabled) { _muscleEnabled = enabled; }
    bool IsMuscleEnabled() const { return _muscleEnabled; }
    void SetPower(float newPower) { additionalTorqueMultiplier = newPower; }
    Engine::Body* MuscleRigidbody() const { return cachedRigidbody2d.Get(); }
    float TargetAngle() const { return _targetAngle; }

    Engine::Ref<Engine::Object> connectedParentTransform;
    float _targetAngle = 0;
    float _force = 0;
    bool _muscleEnabled = true;
    /// Readouts, for looking at a muscle at work.
    float CurrentRotation = 0;
    float TargetRotation = 0;
    float ForceFactor = 0;
    Engine::Ref<Engine::Body> cachedRigidbody2d;
    bool useAdditionalVelocityChange = false;
    bool useForceChange = true;
    float additionalTorqueMultiplier = 1;
    Engine::Curve additionalTorqueCurve;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    float Target() const;
};

}  // namespace Quarn::Physics

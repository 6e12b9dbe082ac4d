/*
 * Steers a hinged body towards a stored angle at each fixed step, by moving its rotation, by
 * setting its spin, or both. CalcucateAngle stores the angle that Target later turns back into a
 * world angle.
 */
#include "rover/parts/hinge_joint_muscle.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/scene/time.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

/// A turn of a whole angle in 0..360.
float Euler(const Object& object) {
    return Repeat(object.Angle(), 360);
}

}  // namespace

void HingeJointMuscle::OnCreate() {
    cachedRigidbody2d = Owner().Get<Body>();
}

void HingeJointMuscle::OnUpdate() {
    CurrentRotation = Euler(Owner());
}

void HingeJointMuscle::OnFixedUpdate() {
    if (!_muscleEnabled || !cachedRigidbody2d) return;
    Body& body = *cachedRigidbody2d;
    if (useForceChange) {
        const float target = Target();
        TargetRotation = target;
        const float current = body.Angle();
        // The clamp stops a strong force from overshooting: `_force` 5 and a step of 0.02 s close
        // a tenth of the gap, and 1 would close it all.
        const float newAngle =
            current + std::clamp(_force * Time::FixedDelta(), 0.0f, 1.0f) * DeltaAngle(current, target);
        ForceFactor = newAngle;
        body.MoveRotation(newAngle);
    }
    if (useAdditionalVelocityChange) {
        const float off = DeltaAngle(body.Angle(), Target());
        body.SetAngularVelocity((off >= 0 ? 1.0f : -1.0f) * additionalTorqueCurve.Evaluate(std::abs(off)) *
                                additionalTorqueMultiplier);
    }
}

float HingeJointMuscle::Target() const {
    return connectedParentTransform ? Euler(*connectedParentTransform) + _targetAngle : _targetAngle;
}

void HingeJointMuscle::CalcucateAngle() {
    if (!connectedParentTransform) {
        _targetAngle = Euler(Owner());
        return;
    }
    // Wrapping keeps the offset short: 350 against a parent at 10 gives 340, stored as -20.
    _targetAngle = DeltaAngle(0, Euler(Owner()) - Euler(*connectedParentTransform));
}

}  // namespace Quarn::Physics

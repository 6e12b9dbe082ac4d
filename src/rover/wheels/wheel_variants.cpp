/*
 * Adapts the common wheel part by overriding a few of its steps: one variant takes its compression
 * from the angle of a swing arm, one gives each tyre its own torque, and one switches its rollers
 * off when the part is lost. The rest of the driving and braking stays with the base class.
 */
#include "rover/wheels/wheel_variants.h"

#include "engine/physics/joint.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

RoverPartBigWheelSpecialPhysics::RoverPartBigWheelSpecialPhysics(const PartTemplate& part)
    : RoverPartWheelSpecialPhysics(part) {
    const JsonReader spring = part.Settings()["spring"];
    // Read before the assignment below replaces the whole struct, as the fallback limits of -30
    // and 30 come from its initial values.
    const Vec2 travel = spring["travel"].Vector({_hingeSpring.LowerAngle, _hingeSpring.UpperAngle});
    _hingeSpring = {.HingeJoint2D = part.Get<HingeJoint>("arm"),
                    .SpringJoint2D = part.Get<SpringJoint>(),
                    .SpringForceCurve = ReadCurve(spring["frequency"]),
                    .SpringDampingCurve = ReadCurve(spring["damping"]),
                    .LowerAngle = travel.x,
                    .UpperAngle = travel.y};
}

float RoverPartBigWheelSpecialPhysics::GetSpringRatio() {
    // An angle of 0 between -30 and 30 gives 0.5. On this scale the base class's damage threshold
    // of 99 is out of reach.
    return InverseLerp(_hingeSpring.LowerAngle, _hingeSpring.UpperAngle, _hingeSpring.HingeJoint2D->Angle());
}

void RoverPartBigWheelSpecialPhysics::SetupSpring() {
    _hingeSpring.HingeJoint2D->SetLimits(JointLimits{_hingeSpring.LowerAngle, _hingeSpring.UpperAngle});
    ApplySpring(0);
}

void RoverPartBigWheelSpecialPhysics::ApplySpring(float ratio) {
    _hingeSpring.SpringJoint2D->SetSpring(
        {_hingeSpring.SpringForceCurve.Evaluate(ratio), _hingeSpring.SpringDampingCurve.Evaluate(ratio)});
}

void RoverPartStickyWheelSpecialPhysics::AccelerateWheels(float hForce, float newTargetRPM) {
    for (const auto& tyre : AdditionalWheel()) AccelerateWheel(*tyre, hForce, newTargetRPM);
}

RoverPartAcidWheelMultiSpecialPhysics::RoverPartAcidWheelMultiSpecialPhysics(const PartTemplate& part)
    : RoverPartWheelSpecialPhysics(part), RollersObject(part.Node("rollers")) {}

void RoverPartAcidWheelMultiSpecialPhysics::OnCreate() {
    // Without this call the tyre's contacts would cause neither sound nor damage.
    RoverPartWheelSpecialPhysics::OnCreate();
    WhenLost([this] { RollersObject->SetActive(false); });
}

}  // namespace Quarn::Physics

/*
 * Works out the strut's spring afresh in each physics step from how far it is compressed. A damper
 * whose spring has no joints is left alone, both at setup and in each step.
 */
#include "rover/parts/damper.h"

#include "engine/physics/joint.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

/// The spring's axis stands upright on the base.
constexpr float kUpright = 90;

}  // namespace

RoverPartDamperSpecialPhysics::RoverPartDamperSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part) {
    const JsonReader settings = part.Settings();
    spring.Read(part.Root(), settings["spring"]);
    settings["springForceMultiplier"].Into(springForceMultiplier);
}

void RoverPartDamperSpecialPhysics::SetupProperties() {
    if (spring.HasJoints()) spring.Setup(kUpright);
}

void RoverPartDamperSpecialPhysics::UpdateDamperSpring() {
    if (!spring.HasJoints()) return;
    // Only the force is scaled: if the curves give 4 and 2 at this ratio, a multiplier of 10 sets
    // 40 and 2.
    const float ratio = GetSpringRatio();
    spring.WheelJoint2D->SetSpring(
        {spring.SpringForceCurve.Evaluate(ratio) * springForceMultiplier, spring.SpringDampingCurve.Evaluate(ratio)});
}

float RoverPartDamperSpecialPhysics::GetSpringRatio() {
    return spring.Ratio();
}

}  // namespace Quarn::Physics

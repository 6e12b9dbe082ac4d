/*
 * Holds a hinged platform and its stick at the angles they had at set-up, with two muscles whose
 * strength follows the part's power and the load. The constructor makes the muscles, and
 * SetupProperties then reads the power, counts the load and records the pose. The count ends by
 * passing new strengths to both muscles. A broken joint leads to a recount, while losing the part
 * switches the muscles off.
 */
#include "rover/parts/gyro_platform.h"

#include <algorithm>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "rover/parts/hinge_joint_muscle.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

/// A muscle that steers by speed alone, so that its strength is what the platform sets.
HingeJointMuscle& AddMuscle(Object& node, const JsonReader& settings, Object* parent) {
    auto& muscle = node.Add<HingeJointMuscle>();
    muscle.connectedParentTransform = parent;
    muscle.useForceChange = false;
    muscle.useAdditionalVelocityChange = true;
    muscle.additionalTorqueCurve = ReadCurve(settings["speed"]);
    return muscle;
}

}  // namespace

RoverPartGyroplatformSpecialPhysics::RoverPartGyroplatformSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part) {
    const JsonReader settings = part.Settings();
    _platformMuscle = AddMuscle(part.Node("platform"), settings["platform"], nullptr);
    _stickMuscle = AddMuscle(part.Node("stick"), settings["stick"], &part.Root());
    settings["massMultiplier"].Into(massMultiplier);
}

void RoverPartGyroplatformSpecialPhysics::OnCreate() {
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { DisableGyroPlatform(); }));
    Keep(RPE().PartWasDisabled.Subscribe([this](RoverPhysicsElement&) { DisableGyroPlatform(); }));
    Keep(RPE().OnJointBreak.Subscribe([this](RoverPhysicsElement&) { RecalculateConnectedMass(); }));
}

void RoverPartGyroplatformSpecialPhysics::SetupProperties() {
    _power = RPE().PropertyValue(RoverPartProperties::Power) * kPowerFactor;
    // The power has to be read first: the count ends by multiplying with `_power`, which is NaN
    // until then.
    RecalculateConnectedMass();
    _platformMuscle->CalcucateAngle();
    _stickMuscle->CalcucateAngle();
}

void RoverPartGyroplatformSpecialPhysics::DisablePartPhysicsUntilInput() {
    // At set-up the neighbours are not joined yet, so nothing would count as held.
    RecalculateConnectedMass();
}

void RoverPartGyroplatformSpecialPhysics::RecalculateConnectedMass() {
    totalConnectedMass = 0;
    const Body* platform = _platformMuscle->MuscleRigidbody();
    std::vector<const Joint*> joints;
    for (const auto& additional : RPE().separateJoints) {
        const Joint* joint = additional ? additional->assignedJoint2D.Get() : nullptr;
        // A joint listed twice counts once, and an element without a joint is passed over.
        if (!joint || std::ranges::count(joints, joint)) continue;
        // A joint loaded up to its breaking force no longer counts as holding.
        if (!(joint->BreakForce() > glm::length(joint->ReactionForce()))) continue;
        if (!(joint->ReactionTorque() < joint->BreakTorque())) continue;
        if (joint->OwnBody() != platform) continue;
        joints.push_back(joint);
    }
    std::vector<const Body*> bodies;
    for (const Joint* joint : joints) {
        const Body* body = joint->ConnectedBody();
        // Two joints to one body add its mass once.
        if (!body || std::ranges::count(bodies, body)) continue;
        bodies.push_back(body);
        totalConnectedMass += body->Mass();
    }
    UpdatePlatformPower();
}

void RoverPartGyroplatformSpecialPhysics::UpdatePlatformPower() {
    // The load goes to both muscles in full; only the power is shared out. With `_power` 80, a
    // multiplier of 20 and 5 kg on top, the stick gets 48 + 100 = 148 and the platform 180.
    const float added = massMultiplier * totalConnectedMass;
    _stickMuscle->additionalTorqueMultiplier = _power * kStickShare + added;
    _platformMuscle->additionalTorqueMultiplier = _power + added;
}

void RoverPartGyroplatformSpecialPhysics::DisableGyroPlatform() {
    _stickMuscle->_muscleEnabled = false;
    _platformMuscle->_muscleEnabled = false;
}

}  // namespace Quarn::Physics

/*
 * Runs a wheel part through each fixed step: the throttle becomes torque on the main tyre, energy
 * is spent, and the suspension is retuned to its compression. In any autopilot mode but None the
 * throttle is ignored, and the wheels follow a braking curve over a set distance instead. The
 * constructor reads the settings, and SetupProperties later scales the motor by the catalogue's
 * values. Damage comes in separately, from the main tyre's contact callbacks, and uses the same
 * spring ratio.
 */
#include "rover/wheels/wheel_part.h"

#include <algorithm>
#include <cmath>

#include "core/presets/physic_presets.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/time.h"
#include "rover/input/input_controller.h"
#include "rover/layer_helper.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;
using namespace Presets::PhysicPresets;

namespace {

constexpr float kUprightAxis = 90;
/// The spring ratio from which the suspension has bottomed out.
constexpr float kBottomedRatio = 99;
/// Bottoming out harms a wheel whose spin in radians a second exceeds its speed in metres a second by more than this.
constexpr float kHarmfulSpin = 5;
constexpr float kCentimetre = 0.01f;
/// Degrees a second. Even a rover that crawls over the line has to roll out the whole braking distance.
constexpr float kSlowestBrakingSpin = -900;
// Braking ends this far short of the full distance, as wheels that the curve has slowed to almost
// nothing might never cover the rest.
constexpr float kBrakingEndMargin = 0.1f;

float RoverX() {
    return RoverBlackBox::Instance()->Owner().Position().x;
}

}  // namespace

RoverPartWheelSpecialPhysics::RoverPartWheelSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part) {
    const JsonReader settings = part.Settings();
    for (const std::string& node : settings["wheels"].Strings()) {
        auto& tyre =
            part.Node(node).Add<RoverPartWheelComponentPhysics>(part.Get<Body>(node), part.Get<CircleCollider>(node));
        tyre.Driven = settings["driven"].Bool();
        _childWheels.emplace_back(tyre);
    }
    if (_childWheels.empty()) settings["wheels"].Fail("a wheel needs a tyre");
    _wheel.WheelComponent = _childWheels.front();
    _wheel.Read(settings);

    _useSpring = settings["spring"].IsPresent();
    _spring.Read(part.Root(), settings["spring"]);
    _angle = settings["spring"]["angle"].Float(kUprightAxis);
    // The hub is the hinge that holds the main tyre's body, and the last match wins. Without a
    // match it stays empty, which BendHub has to allow for.
    for (HingeJoint* hinge : part.Root().GetAllInChildren<HingeJoint>()) {
        if (hinge->ConnectedBody() == _wheel.WheelComponent->WheelRigidbody) _hub.HingeJoint2D = hinge;
    }
    _autoBrakingCurve = ReadCurve(settings["finishBraking"].Required());
    settings["disableExternalProperties"].Into(DisableExternalPropertes);
}

void RoverPartWheelSpecialPhysics::OnCreate() {
    Collider& tyre = *_wheel.WheelComponent->WheelCollider;
    Keep(tyre.ContactBegan.Subscribe([](const Contact& contact) {
        const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
        if (!blackBox || !LayerHelper::IsTerrain(contact.other.Owner())) return;
        blackBox->AudioController().PlayPartHitEffect(Audio::SpecialAudioFX::WheelGroundHit, contact.other,
                                                      contact.relativeVelocity, Vec3(contact.point, 0));
    }));
    // Checked throughout the contact and not just at its start, so that a spring which bottoms out
    // while the wheel is already rolling on the ground counts too.
    Keep(tyre.ContactStayed.Subscribe([this](const Contact&) { MakeWheelDamage(); }));
}

void RoverPartWheelSpecialPhysics::Initialize() {
    // The default curve is in place before the base class goes on, so whatever that sets off can
    // rely on one.
    InitIfNull();
    RoverPartBaseSpecialPhysics::Initialize();
}

void RoverPartWheelSpecialPhysics::SetupProperties() {
    // When the catalogue is left out, friction, consumption, power and the motor's scale stay as
    // they were. The spring is set up either way.
    if (!DisableExternalPropertes) {
        const float maxSpeed = RPE().PropertyValue(RoverPartProperties::MaxSpeed);
        SetPower(RPE().PropertyValue(RoverPartProperties::Power));
        // By the radius, so that the catalogue's speed and power hold at the rim of a tyre of any size.
        const float radius = MainWheel().WheelComponent->WheelCollider->Radius();
        // Doubling the radius halves the speed factor and doubles the torque factor.
        MainWheel().AddModificator(*this,
                                   maxSpeed / WHEEL_MAX_SPEED_CONST_1 * WHEEL_MAX_SPEED_CONST_2 / (radius * 2 * kPi),
                                   Power() / WHEEL_POWER_CONST * radius);
        const float friction = RPE().PropertyValue(RoverPartProperties::Friction);
        MainWheel().WheelComponent->SetFriction(friction);
        for (const auto& tyre : AdditionalWheel()) tyre->SetFriction(friction);
        _consumption = RPE().PropertyValue(RoverPartProperties::Consumption);
    }
    SetupSpring();
}

void RoverPartWheelSpecialPhysics::DisablePartPhysicsUntilInput() {
    // The list includes the main tyre, so no tyre of the part can roll until the freeze is lifted.
    for (const auto& tyre : AdditionalWheel()) tyre->WheelRigidbody->SetRotationFrozen(true);
}

void RoverPartWheelSpecialPhysics::EnablePartPhysicsOnInput() {
    for (const auto& tyre : AdditionalWheel()) tyre->WheelRigidbody->SetRotationFrozen(false);
}

float RoverPartWheelSpecialPhysics::CurrentRPM() {
    const float limit = MainWheel().MaxWheelRPM();
    const float rpm = MainWheel().WheelComponent->RealRPM();
    // A limit of 0 reads as full speed, which avoids the division. With a limit of 160, 80 RPM
    // gives 0.5 and 200 gives 1, while rolling backward gives a negative fraction.
    return limit == 0 || limit < rpm ? 1 : rpm / limit;
}

void RoverPartWheelSpecialPhysics::OnFixedUpdate() {
    // Reset first, so that a step which returns early or applies no torque shows 0 and not a stale
    // value.
    RealtimeRPM = 0;
    RealtimeTorque = 0;
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    if (!blackBox || !RPE().IsIntact()) return;
    if (blackBox->CurrentAutopilotMode() == RoverAutopilotMode::None) {
        Accelerate(InputController::Instance()->HorizontalForce.Value());
    } else {
        AutoBraking();
    }
    SpringUpdate();
    RealtimeRPM = MainWheel().WheelComponent->RealRPM();
}

void RoverPartWheelSpecialPhysics::Accelerate(float hForce) {
    RoverBlackBox& blackBox = *RoverBlackBox::Instance();
    // With no energy left the wheel rolls freely: neither torque nor the speed limits of
    // AccelerateWheel are applied, and TargetRPM keeps its last value.
    if (blackBox.RealEnergy.Value() <= 0) return;
    _currentAcceleration = hForce;
    // The backward limit is negative, so the target carries the direction. With limits of 160 and
    // -80, a throttle of 0.5 aims at 80 and one of -0.5 at -40.
    TargetRPM = std::abs(hForce) * (hForce >= 0 ? MainWheel().MaxWheelRPM() : MainWheel().MaxWheelBackRPM());
    if (!RPE().IsIntact()) return;
    AccelerateWheels(hForce, TargetRPM);
    // Charged by throttle and time, whether or not torque was needed: a consumption of 2 at half
    // throttle costs 1 a second.
    if (hForce != 0) blackBox.SpendEnergy(std::abs(hForce) * _consumption * Time::FixedDelta());
}

void RoverPartWheelSpecialPhysics::AccelerateWheels(float hForce, float newTargetRPM) {
    RoverPartWheelComponentPhysics& main = *MainWheel().WheelComponent;
    AccelerateWheel(main, hForce, newTargetRPM);
    for (const auto& tyre : AdditionalWheel()) {
        // Equal rim speed means RPM in inverse proportion to the radius: a roller half as large as
        // the main tyre turns twice as fast. For the main tyre itself the ratio is 1, which leaves
        // its speed alone.
        if (tyre->Driven)
            tyre->SetRealRPM(main.WheelCollider->Radius() / tyre->WheelCollider->Radius() * main.RealRPM());
    }
}

bool RoverPartWheelSpecialPhysics::IsReversing(float rpm, float targetRPM) {
    return targetRPM != 0 && Sign(targetRPM) != Sign(rpm) && MainWheel().MaxWheelMotorTorque > 0;
}

void RoverPartWheelSpecialPhysics::AccelerateWheel(RoverPartWheelComponentPhysics& wheel, float hForce,
                                                   float newTargetRPM) {
    const float rpm = wheel.RealRPM();
    if (hForce == 0) {
        // Without throttle the wheel coasts with no torque, merely held within its two limits.
        wheel.SetRealRPM(Clamp(rpm, MainWheel().MaxWheelBackRPM(), MainWheel().MaxWheelRPM()));
        return;
    }
    const bool reversing = IsReversing(rpm, newTargetRPM);
    // Zero or less means that the target is reached or passed in the direction of the throttle. At
    // a target of 80, 100 RPM and a throttle of 0.5 the product is -10, so the speed is cut to 80.
    if (!reversing && (newTargetRPM - rpm) * hForce <= 0) {
        wheel.SetRealRPM(newTargetRPM);
        return;
    }
    RealtimeTorque = reversing ? BreakingMotorTorque() : MainWheel().motorForceCurve().Evaluate(rpm);
    // Forward is clockwise, hence the minus. Only the sign of the throttle matters here; its size
    // acts through the target RPM.
    wheel.WheelRigidbody->AddTorque(-Sign(hForce) * RealtimeTorque);
}

// Has to run before the autopilot mode leaves None, since AutoBraking works from the values stored
// here. The distance becomes a divisor there, so it must not be 0.
void RoverPartWheelSpecialPhysics::StartAutoBraking(float brakingDistance) {
    _autoBrakingStartPos = RoverX();
    _autoBrakingDistance = brakingDistance;
    // Forward spin is negative, so the minimum is the faster one: -300 becomes -900, while -1200
    // stays.
    _startAutoBrakingWheelAngularVelocity =
        std::min(MainWheel().WheelComponent->WheelRigidbody->AngularVelocity(), kSlowestBrakingSpin);
}

void RoverPartWheelSpecialPhysics::AutoBraking() {
    const float covered = RoverX() - _autoBrakingStartPos;
    // Speed follows the place, not the time. With 5 of 20 covered the curve is read at 0.25, and a
    // factor of 0.5 there turns a starting spin of -1200 into -600.
    _currentAcceleration = _autoBrakingCurve.Evaluate(covered / _autoBrakingDistance);
    const float spin = _startAutoBrakingWheelAngularVelocity * _currentAcceleration;
    MainWheel().WheelComponent->WheelRigidbody->SetAngularVelocity(spin);
    for (const auto& tyre : AdditionalWheel()) tyre->WheelRigidbody->SetAngularVelocity(spin);
    if (_autoBrakingDistance - covered < kBrakingEndMargin) {
        // From the next step on, the throttle drives the wheels again.
        RoverBlackBox::Instance()->SetAutopilotMode(RoverAutopilotMode::None);
    }
}

void RoverPartWheelSpecialPhysics::SetupSpring() {
    if (_useSpring && _spring.HasJoints()) _spring.Setup(_angle);
}

void RoverPartWheelSpecialPhysics::SpringUpdate() {
    if (_useSpring && _spring.HasJoints()) _spring.Apply(GetSpringRatio());
}

float RoverPartWheelSpecialPhysics::GetSpringRatio() {
    return RealtimeSpringRatio = _spring.Ratio();
}

void RoverPartWheelSpecialPhysics::MakeWheelDamage() {
    // The check for Broken keeps BreakOff from running again with every further contact.
    if (!_useSpring || RPE().ElementState == RoverPhysicsElement::ElementStates::Broken) return;
    const float ratio = GetSpringRatio();
    if (ratio < kBottomedRatio) return;

    // Next to nothing, which the part rounds up to one point.
    const float damage = ratio / TOVIN_WHEEL_DAMAGE_CONST;
    const RoverPartWheelComponentPhysics& tyre = *_wheel.WheelComponent;
    if (damage > static_cast<float>(RPE().Health().Value())) {
        BreakOff();
    } else if (std::abs(tyre.RadianAngularVelocity()) - tyre.CenterVelocity() > kHarmfulSpin) {
        RPE().BringDamageToPart(damage, Owner().Up());
        // Comes after the damage, because the bend is worked out from the health that is left.
        BendHub();
    }
}

void RoverPartWheelSpecialPhysics::BreakOff() {
    RPE().LoosenJoints();
    Log::Info("RoverPartWheelSpecialPhysics.MakeSpringDamage " + Name() + " Reason: Current Part was Broken!");
    RPE().PartWasBroken.Raise(RPE());
    RPE().ElementState = RoverPhysicsElement::ElementStates::Broken;
}

void RoverPartWheelSpecialPhysics::BendHub() {
    HingeJoint* hinge = _hub.HingeJoint2D;
    if (!hinge) {
        Log::Error("RoverPartWheelSpecialPhysics.MakeSpringDamage HingeJoint2D of part " + Name() + " not added!");
        return;
    }
    const float offset = _hub.DistanseOfHubDamageCurve.Evaluate(1 - RPE().HPPercent()) * kCentimetre;
    // The offset replaces the old one and does not add to it, so repeated hits do not pile up.
    // With no health left the curve's 3 becomes 0.03.
    hinge->SetConnectedAnchor({offset, hinge->ConnectedAnchor().y});
}

}  // namespace Quarn::Physics

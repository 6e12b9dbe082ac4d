/*
 * Turns the pedals into a blade spin from -1 to 1, and that spin into thrust, wind and the look of
 * the blade. Each fixed step first settles what is in charge: a lost part just runs down, finish
 * braking sets the velocity, other autopilot modes skip the blade, and otherwise the pedals drive
 * it. Accelerate and Decay change `propellerSpeed`, which Turn shapes by a curve for display. The
 * boost sound is switched in the frame update, though Accelerate also cuts it when energy runs
 * out.
 */
#include "rover/parts/propeller.h"

#include <algorithm>
#include <cmath>

#include "core/presets/physic_presets.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "rover/input/input_controller.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

/// The wind's speed and emission at full spin. It blows backward when the blade pushes forward.
constexpr float kWindSpeed = -5;
constexpr float kWindRate = 40;
constexpr float kBrakingEndMargin = 0.1f;
/// Blade turn a step above which the blade is drawn as a blur.
constexpr float kBlurTurn = 0.15f;

float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

ParticleSettings Wind() {
    return {.sprites = {Sprite::Find("fx/wind")},
            .loop = true,
            .maxParticles = 60,
            .shape = {.angle = 0, .arc = 0, .box = {0.05f, 1.5f}},
            .lifetime = {0.3f, 0.5f},
            .size = {0.25f, 0.4f},
            .color = Color::Hex(0xfff3d9, 0.8f),
            .sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.4f}}),
            .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}}),
            .alignToVelocity = true};
}

}  // namespace

RoverPartPropellerSpecialPhysics::RoverPartPropellerSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part),
      _rb(part.Get<Body>()),
      propellerTransform(part.Node("blades")),
      _blur(part.FindNode("blur")) {
    Object& wind = part.Node("wind");
    _windPaticles = wind.AddChild("Wind").Add<ParticleSystem>(Wind(), part.SortingLayer());
    const JsonReader settings = part.Settings();
    // The spin curve may be left out of the settings, but the braking curve must be there.
    if (settings["spin"].IsPresent()) propellerAccelerationCurve = ReadCurve(settings["spin"]);
    _autoBrakingCurve = ReadCurve(settings["finishBraking"].Required());
    settings["turnPerStep"].Into(propellerInputToSpeedMultipler);
    settings["acceleration"].Into(propellerAcceleration);
    settings["deceleration"].Into(propellerDeceleration);
    settings["force"].Into(propellerForce);
}

void RoverPartPropellerSpecialPhysics::OnCreate() {
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { DisablePropeller(); }));
    Keep(RPE().PartWasDisabled.Subscribe([this](RoverPhysicsElement&) { DisablePropeller(); }));
    // The particles play from the start and SetWind controls them by rate alone, so a rate of 0
    // means no wind.
    _windPaticles->Play();
    SetWind(0);
}

void RoverPartPropellerSpecialPhysics::SetupProperties() {
    _power = RPE().PropertyValue(RoverPartProperties::Power) / Presets::PhysicPresets::TURBINE_POWER_CONST;
    _consumption = RPE().PropertyValue(RoverPartProperties::Consumption);
}

void RoverPartPropellerSpecialPhysics::DisablePropeller() {
    propellerSpeed = 0;
    _isBroken = true;
    SetWind(0);
}

// One curve serves both directions: it is read by the size of the spin, and the sign is put back
// afterwards. A spin of -0.5 gives minus the curve's value at 0.5.
float RoverPartPropellerSpecialPhysics::Turn(float spin) const {
    return Sign(spin) * propellerAccelerationCurve.Evaluate(std::abs(spin));
}

void RoverPartPropellerSpecialPhysics::Decay() {
    // A spin of 0 counts as forward, so a resting blade flickers about 0 instead of settling on it.
    propellerSpeed -= Sign(propellerSpeed) * propellerDeceleration * Time::FixedDelta();
    propellerSpeed = std::clamp(propellerSpeed, -1.0f, 1.0f);
}

void RoverPartPropellerSpecialPhysics::Spin(float turn) {
    // The remainder keeps the angle small however long the blade turns, and keeps its sign: 350 +
    // 20 becomes 10, and -350 - 20 becomes -10.
    _bladeAngle = std::fmod(_bladeAngle + turn * propellerInputToSpeedMultipler, 360.0f);
    const Vec3 angles = propellerTransform->LocalEulerAngles();
    propellerTransform->SetLocalEulerAngles({_bladeAngle, angles.y, angles.z});
    if (_blur) _blur->SetActive(std::abs(turn) > kBlurTurn);
}

void RoverPartPropellerSpecialPhysics::SetWind(float turn) {
    // A turn of -0.5 gives a speed of 2.5 and a rate of 20: the direction flips with the blade,
    // while the rate stays positive.
    _windPaticles->settings.speed = turn * kWindSpeed;
    _windPaticles->settings.rate = std::abs(turn) * kWindRate;
}

void RoverPartPropellerSpecialPhysics::OnFixedUpdate() {
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    if (!blackBox) return;
    // Comes before the autopilot checks, so a lost part's blade runs down in any mode, without
    // thrust or energy use.
    if (!RPE().IsIntact()) {
        Decay();
        Spin(Turn(propellerSpeed));
        return;
    }
    if (blackBox->CurrentAutopilotMode() == RoverAutopilotMode::OnFinishBraking) {
        AutoBraking();
        return;
    }
    if (blackBox->CurrentAutopilotMode() != RoverAutopilotMode::None) return;
    const float h = InputController::Instance()->HorizontalForce.Value();
    // Taken before Accelerate changes the spin, so the wind shows the spin that the step began
    // with.
    const float turn = Turn(propellerSpeed);
    SetWind(turn);
    if (_isBroken) {
        Decay();
        Spin(turn);
    } else {
        // Runs even with no pedal held: while there is energy, the spin that is left still pushes
        // the rover.
        Accelerate(h);
    }
    if (h == 0) {
        Decay();
        Spin(turn);
    }
}

void RoverPartPropellerSpecialPhysics::Accelerate(float hForce) {
    RoverBlackBox& blackBox = *RoverBlackBox::Instance();
    // Without energy the pedals neither speed up the blade nor give thrust.
    if (blackBox.RealEnergy.Value() <= 0) {
        _boostSound.Set(false);
        return;
    }
    const float dt = Time::FixedDelta();
    // With an acceleration of 2 and steps of 0.02 s, full pedal adds 0.04 a step, so a resting
    // blade needs 25 steps to reach full spin.
    propellerSpeed = std::clamp(propellerSpeed + propellerAcceleration * hForce * dt, -1.0f, 1.0f);
    Spin(Turn(propellerSpeed));
    // Dividing by the rover's speed makes thrust fall as it goes faster: above the floor, twice
    // the speed gives half the push. The floor, MIN_FORCE_SPEED, limits the push near standstill.
    // Thrust uses the raw spin, not the value shaped by the curve.
    if (propellerSpeed != 0) {
        // Thrust scales with the step's length, as the other engines' does.
        const float thrust = propellerForce * propellerSpeed * _power * dt /
                             std::max(std::abs(blackBox.RealSpeedGlobal.Value()), MIN_FORCE_SPEED);
        _rb->AddForce(Rotated({thrust, 0}, _rb->Angle()));
    }
    // The cost follows how far the pedal is pressed, in either direction, and not the blade's
    // spin, so coasting is free.
    if (hForce != 0) blackBox.SpendEnergy(std::abs(hForce) * _consumption * dt);
}

void RoverPartPropellerSpecialPhysics::OnUpdate() {
    // The sound follows the boost button, not the pedals that drive the blade.
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    if (!blackBox) return;
    const float boost = InputController::Instance()->BoostForce.Value();
    // The sound starts only if there is energy; letting go of the button or losing the propeller
    // ends it.
    if (!_isBroken && !_boostSound.IsOn() && boost > 0 && blackBox->RealEnergy.Value() > 0) _boostSound.Set(true);
    if (_isBroken || boost == 0) _boostSound.Set(false);
}

void RoverPartPropellerSpecialPhysics::StartAutoBraking(float brakingDistance) {
    _autoBrakingStartPos = RoverBlackBox::Instance()->Owner().Position().x;
    _autoBrakingDistance = brakingDistance;
    _startAutoBrakingWheelAngularVelocity = std::min(_rb->Velocity().x, 0.0f);
}

void RoverPartPropellerSpecialPhysics::AutoBraking() {
    RoverBlackBox& blackBox = *RoverBlackBox::Instance();
    const float covered = blackBox.Owner().Position().x - _autoBrakingStartPos;
    // The curve is read by the share of the distance covered, not by time: 3 out of 12 reads it at
    // 0.25. StartAutoBraking has to supply the start and a distance other than 0 beforehand.
    _currentAcceleration = _autoBrakingCurve.Evaluate(covered / _autoBrakingDistance);
    // Only the horizontal speed is replaced, so falling and bouncing go on as before.
    _rb->SetVelocity({_startAutoBrakingWheelAngularVelocity * _currentAcceleration, _rb->Velocity().y});
    if (_autoBrakingDistance - covered < kBrakingEndMargin) blackBox.SetAutopilotMode(RoverAutopilotMode::None);
}

}  // namespace Quarn::Physics

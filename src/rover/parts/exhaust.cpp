/*
 * Raises the wheels' speed through a modifier registered under this part, and shows the throttle
 * as smoke and shaking. OnStart registers the modifier, follows the input and records each
 * stream's full rate; OnUpdate then scales the two streams by the throttle. Losing the part
 * removes the modifier, zeroes the recorded rates and kills the shake, which also keeps later
 * throttle changes from starting it again.
 */
#include "rover/parts/exhaust.h"

#include <cmath>
#include <limits>

#include "core/presets/physic_presets.h"
#include "engine/draw/particle_system.h"
#include "engine/tween/tweens.h"
#include "rover/input/input_controller.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"
#include "rover/wheels/wheel_part.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

/// The pipes lean forward, and so does their smoke as it leaves them.
constexpr float kSmokeDirection = 78;
/// The pipes' shake: its far angle in degrees and its half period in seconds, at rest and under throttle.
constexpr float kIdleShakeAngle = 8;
constexpr float kIdleShakeTime = 0.1f;
constexpr float kThrottleShakeAngle = 7;
constexpr float kThrottleShakeTime = 0.05f;

ParticleSettings Smoke(bool underThrottle) {
    ParticleSettings smoke{.sprites = {Sprite::Find("fx/smoke_1"), Sprite::Find("fx/smoke_2")},
                           .loop = true,
                           .maxParticles = 80,
                           .shape = EmitterShape::Cone(kSmokeDirection, 25),
                           .angle = {0, 360},
                           .spin = {-60, 60},
                           .gravity = {0, 0.5f},
                           .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}})};
    smoke.shape.box = {0.35f, 0.1f};
    if (underThrottle) {
        smoke.rate = 30;
        smoke.lifetime = {0.5f, 0.8f};
        smoke.speed = {2.5f, 4};
        smoke.size = {0.18f, 0.3f};
        smoke.color = Color::Hex(0x4a4f63, 0.8f);
        smoke.otherColor = Color::Hex(0x6b7088, 0.7f);
        smoke.sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 2.2f}});
    } else {
        smoke.rate = 6;
        smoke.lifetime = {0.8f, 1.2f};
        smoke.speed = {0.6f, 1};
        smoke.size = {0.12f, 0.2f};
        smoke.color = Color::Hex(0xb9c6d8, 0.5f);
        smoke.sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.6f}});
    }
    return smoke;
}

// Reverse throttle is negative and counts as idle here, so backing up keeps the slower shake,
// although the smoke goes by the size of the throttle alone.
bool IsAccelerating(float throttle) {
    return throttle > std::numeric_limits<float>::denorm_min();
}

}  // namespace

RoverPartExhaustSpecialPhysics::RoverPartExhaustSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part), _pipe(part.Node("pipe")) {
    Object& smoke = part.Node("smoke");
    _psAccelerate = smoke.AddChild("Throttle").Add<ParticleSystem>(Smoke(true), part.SortingLayer());
    _psNeutral = smoke.AddChild("Idle").Add<ParticleSystem>(Smoke(false), part.SortingLayer());
}

void RoverPartExhaustSpecialPhysics::OnCreate() {
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { OnPartWasBrokenOrDisconnected(); }));
    Keep(RPE().PartWasDisabled.Subscribe([this](RoverPhysicsElement&) { OnPartWasBrokenOrDisconnected(); }));
    Shake(false);
}

void RoverPartExhaustSpecialPhysics::SetupProperties() {
    _power = RPE().PropertyValue(RoverPartProperties::Power) / Presets::PhysicPresets::EXHAUST_POWER_CONST;
}

void RoverPartExhaustSpecialPhysics::Shake(bool accelerating) {
    // Each shake swings from the pipe's resting angle, so that a change of pace does not shift its middle.
    _shakePipe.Kill();
    _pipe->SetLocalEulerAngles(Vec3(0));
    // Yoyo runs the turn back and forth: at idle from 0 to 8 degrees in 0.1 s and back in another
    // 0.1 s, so a full swing takes 0.2 s; under throttle it takes 0.1 s.
    _shakePipe = Tweens::LocalRotate(*_pipe, {0, 0, accelerating ? kThrottleShakeAngle : kIdleShakeAngle},
                                     accelerating ? kThrottleShakeTime : kIdleShakeTime)
                     .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void RoverPartExhaustSpecialPhysics::OnStart() {
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    // The part may be lost before this runs; going on would then add the modifier after the loss
    // handler had done its removal. Without a black box the pipes still shake at idle, but no
    // smoke is played.
    if (_isLost || !RPE().IsIntact() || !blackBox) return;
    for (const auto& wheel : blackBox->Wheels()) {
        if (wheel) wheel->MainWheel().AddModificator(*this, _power, 1);
    }
    // The captured flag begins as false to match the Shake(false) in OnCreate. The shake is
    // restarted only when the throttle crosses the threshold, not on every change of its value.
    Keep(InputController::Instance()->HorizontalForce.Subscribe([this, accelerating = false](float throttle) mutable {
        if (IsAccelerating(throttle) == accelerating || !_shakePipe.IsAlive()) return;
        accelerating = !accelerating;
        Shake(accelerating);
    }));
    // Recorded before OnUpdate first writes to the same rates; taken later, they would already be
    // scaled by the throttle.
    _psAccelerateStartEmission = _psAccelerate->settings.rate;
    _psNeutralStartEmission = _psNeutral->settings.rate;
    _psAccelerate->Play();
    _psNeutral->Play();
    OnUpdate();
}

void RoverPartExhaustSpecialPhysics::OnUpdate() {
    // At a throttle of 0.5 or -0.5 the full rates of 30 and 6 become 15 and 3 particles a second.
    // The two shares add up to one while the throttle stays within -1 to 1.
    const float throttle = std::abs(InputController::Instance()->HorizontalForce.Value());
    _psAccelerate->settings.rate = throttle * _psAccelerateStartEmission;
    _psNeutral->settings.rate = (1 - throttle) * _psNeutralStartEmission;
}

float RoverPartExhaustSpecialPhysics::AccelerateEmission() const {
    return _psAccelerate->settings.rate;
}

float RoverPartExhaustSpecialPhysics::NeutralEmission() const {
    return _psNeutral->settings.rate;
}

void RoverPartExhaustSpecialPhysics::OnPartWasBrokenOrDisconnected() {
    _isLost = true;
    if (const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance()) {
        for (const auto& wheel : blackBox->Wheels()) {
            if (wheel) wheel->MainWheel().RemoveModificator(*this);
        }
    }
    // OnUpdate multiplies these in each frame, so zeroing them brings both streams down to a rate
    // of zero.
    _psAccelerateStartEmission = 0;
    _psNeutralStartEmission = 0;
    _shakePipe.Kill();
}

void RoverPartExhaustSpecialPhysics::OnDestroy() {
    _shakePipe.Kill();
}

}  // namespace Quarn::Physics

/*
 * Runs a timed boost on the rover's wheels and a leak that follows the part's health.
 * ActivateNitro hands the wheels two multipliers and starts a countdown, which takes them off
 * again and marks the bottle spent. FollowHealth watches for the half-health mark: falling below
 * it ends the boost and starts the push, and rising to it stops the push. A separate routine fades
 * the jet in and out by checking whether the push is running.
 */
#include "rover/parts/nitro.h"

#include <algorithm>
#include <cmath>

#include "core/presets/physic_presets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"
#include "rover/wheels/wheel_part.h"

namespace Quarn::Physics {

using namespace Engine;
using namespace Presets::PhysicPresets;

namespace {

ParticleSettings Leak() {
    return {.sprites = {Sprite::Find("fx/smoke_1"), Sprite::Find("fx/smoke_2")},
            .rate = 60,
            .loop = true,
            .maxParticles = 80,
            .shape = EmitterShape::Cone(0, 25),
            .lifetime = {0.35f, 0.6f},
            .speed = {4, 7},
            .size = {0.2f, 0.34f},
            .angle = {0, 360},
            .spin = {-90, 90},
            .color = Color::Hex(0xffffff),
            .otherColor = Color::Hex(0xbfe6ff),
            .drag = 2,
            .sizeOverLife = Curve::Linear({{0, 0.5f}, {1, 2}}),
            .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}})};
}

// Does nothing without a black box, and passes over empty wheel entries.
template <class Action>
void ForEachWheel(Action action) {
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    if (!blackBox) return;
    for (const auto& wheel : blackBox->Wheels()) {
        if (wheel) action(wheel->MainWheel());
    }
}

}  // namespace

RoverPartNitroSpecialPhysics::RoverPartNitroSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part),
      _rigidBody(part.Get<Body>()),
      _normalSprite(part.FindNode("body")),
      _brokenSprite(part.FindNode("body_damaged")) {
    // The valve is optional: without it `_ps` stays empty, and the part can still be pushed by a
    // leak that is not drawn.
    if (Object* valve = part.FindNode("valve"))
        _ps = valve->AddChild("Leak").Add<ParticleSystem>(Leak(), part.SortingLayer(), part.FrontOrder());
}

void RoverPartNitroSpecialPhysics::OnCreate() {
    // A boost that was running ends with the part, but the bottle is not spent by it.
    Keep(RPE().PartWasDisabled.Subscribe([this](RoverPhysicsElement&) { ForceResetNitro(); }));
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { ForceResetNitro(); }));
}

void RoverPartNitroSpecialPhysics::SetupProperties() {
    SetPower(static_cast<int>(RPE().PropertyValue(RoverPartProperties::Power)));
    // The health is known by now. The race screen, which may ask before the part's first frame, watches it too: this
    // watch comes first, so that the screen reads the new state.
    _canUse = HasHalfHealth();
    // Dropping the old watch first keeps a repeated set-up from reacting twice to each change of
    // health.
    _healthWatch.Clear();
    _healthWatch += RPE().Health().SubscribeToChanges([this](int) { FollowHealth(); });
}

void RoverPartNitroSpecialPhysics::SetPower(int power) {
    _power = power;
    const auto p = static_cast<float>(power);
    _xModifier = std::pow(p, NITRO_RPM_CONST_2) * NITRO_RPM_CONST_1;
    _yModifier = std::pow(p, NITRO_TORQ_CONST_2) * NITRO_TORQ_CONST_1;
}

void RoverPartNitroSpecialPhysics::ActivateNitro() {
    // A bottle that has been cut off from the rover is no longer plumbed into its wheels.
    if (_used || !_canUse || _power <= 0 || !RPE().IsIntact()) return;
    ForEachWheel([this](Wheel& wheel) { wheel.AddModificator(*this, _xModifier, _yModifier); });
    _timer.Set(kDuration);
    // The handle lets ForceResetNitro stop the countdown before it marks the bottle as spent.
    _coNitroTimer = StartRoutine(CountDown());
}

Routine RoverPartNitroSpecialPhysics::CountDown() {
    // A fixed end time keeps slow frames from stretching the boost, as the time left is worked out
    // anew each frame.
    const double end = Time::Now() + kDuration;
    while (Time::Now() < end) {
        _timer.Set(static_cast<float>(end - Time::Now()));
        co_await NextFrame();
    }
    _timer.Set(0);
    // Reached only when the time has run out, so a boost cut short leaves `_used` false.
    _used = true;
    ResetNitro();
}

void RoverPartNitroSpecialPhysics::ResetNitro() {
    ForEachWheel([this](Wheel& wheel) { wheel.RemoveModificator(*this); });
}

void RoverPartNitroSpecialPhysics::ForceResetNitro() {
    // A breaking part can bring several calls here, from its health and from its events; those
    // that find no countdown leave the wheels alone.
    if (!_coNitroTimer.IsRunning()) return;
    _coNitroTimer.Stop();
    _coNitroTimer = {};
    ResetNitro();
}

void RoverPartNitroSpecialPhysics::ActivateDeflation() {
    if (_coDeflation.IsRunning()) {
        Log::Warning("RoverPartNitroSpecialPhysics.ActivateDeflation: already deflating.");
        return;
    }
    _coDeflation = StartRoutine(Deflate());
}

void RoverPartNitroSpecialPhysics::DeactivateDeflation() {
    if (!_coDeflation.IsRunning()) {
        Log::Warning("RoverPartNitroSpecialPhysics.DeactivateDeflation: no deflation.");
        return;
    }
    _coDeflation.Stop();
    _coDeflation = {};
}

Routine RoverPartNitroSpecialPhysics::Deflate() {
    const double end = Time::Now() + kDeflateDuration;
    // Picked once per leak, in the part's own frame. Its direction is random and its strength lies
    // anywhere up to `kDeflateForce`.
    const Vec2 force = Random().InsideUnitCircle() * kDeflateForce;
    // The jet blows against the push.
    if (_ps) _ps->settings.shape = EmitterShape::Cone(std::atan2(force.y, force.x) * kRadToDeg + 180, 25);
    while (Time::Now() < end) {
        // Turned by the body's present angle at each step, so the push swings round with the part.
        _rigidBody->AddForce(Rotated(force, _rigidBody->Angle()));
        co_await FixedStep();
    }
}

Routine RoverPartNitroSpecialPhysics::FadeLeak() {
    for (;;) {
        const float target = _coDeflation.IsRunning() ? _maxEmission : 0;
        // The largest change for this frame. With a full rate of 60 and a frame of 0.02 s it is
        // 2.4, so the fade takes 25 frames, or half a second.
        const float most = _maxEmission * Time::Delta() / PS_EMISSION_CHANGING_DURATION;
        float& rate = _ps->settings.rate;
        rate += std::clamp(target - rate, -most, most);
        co_await NextFrame();
    }
}

bool RoverPartNitroSpecialPhysics::HasHalfHealth() const {
    // The check on the maximum avoids a division by zero, and the casts avoid whole-number
    // division. Exactly half counts as enough: 50 of 100 passes and 49 does not.
    return RPE().MaxHealth() > 0 &&
           static_cast<float>(RPE().Health().Value()) / static_cast<float>(RPE().MaxHealth()) >= 0.5f;
}

void RoverPartNitroSpecialPhysics::FollowHealth() {
    // Comparing the old state with the new one makes only a crossing of the mark act. A fall from
    // 40 to 30 of 100 starts nothing new.
    const bool was = _canUse;
    _canUse = HasHalfHealth();
    if (!was && _canUse) {
        ShowIntact(true);
        DeactivateDeflation();
    } else if (was && !_canUse) {
        ShowIntact(false);
        ForceResetNitro();
        ActivateDeflation();
    }
}

void RoverPartNitroSpecialPhysics::ShowIntact(bool intact) {
    if (_normalSprite) _normalSprite->SetActive(intact);
    if (_brokenSprite) _brokenSprite->SetActive(!intact);
}

void RoverPartNitroSpecialPhysics::OnStart() {
    if (_ps) {
        // The configured rate is saved as the fade's upper end before it is zeroed; otherwise the
        // valve would spray from the start.
        _maxEmission = _ps->settings.rate;
        _ps->settings.rate = 0;
        _ps->Play();
        _fade = StartRoutine(FadeLeak());
    }
    _canUse = HasHalfHealth();
    _timer.Set(0);
}

void RoverPartNitroSpecialPhysics::OnDestroy() {
    // The watch on the health calls into this object, so it has to end with it.
    _healthWatch.Clear();
    _fade.Stop();
}

}  // namespace Quarn::Physics

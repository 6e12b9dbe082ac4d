/*
 * Runs a geyser through an endless round of Sleep, Prepare, Overshoot, Active and Cooldown.
 * SetState applies what a state needs on entry and schedules the following one through
 * ToStateDelay, so each state leads to the next. OnEnable enters the round at Sleep, and OnDisable
 * breaks it by stopping the pending wait and the tweens. Apart from that, the trigger subscription
 * calls Overshoot, which throws a body upwards only while the state of that name lasts; from
 * Active on the jet's collider works through the area effector.
 */
#include "world/obstacles/geyser_obst.h"

#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/tween/tweens.h"
#include "world/audio/orvik_audio.h"

using namespace Engine;

namespace {

constexpr char kAlphaClip[] = "_AlphaClip";
/// Where the pillar waits under the ground, and how long it takes to rise and to dissolve.
constexpr float kPillarDown = -4.6f;
constexpr float kPillarMove = 1;
// Slightly longer than the 1 s dissolve, so the fade has ended before Sleep lowers the pillar and
// resets its clip value.
constexpr float kCooldown = 1.05f;

}  // namespace

// The particle references are dereferenced here, so all five must be set.
GeyserObst::GeyserObst(Object& pillarHolder, SpriteRenderer& pillarSprite, Particles particles, Collider& jet,
                       AreaEffector& effector, Collider& trigger, float overshootPower, Timers timers)
    : _pillarHolder(pillarHolder),
      _pillarSprite(pillarSprite),
      _prepareParticles(*particles.prepare),
      _foamParticleSystem(*particles.foam),
      _sprayTopParticleSystem(*particles.sprayTop),
      _sprayBottomParticleSystem(*particles.sprayBottom),
      _foamBottomParticleSystem(*particles.foamBottom),
      _collider(jet),
      _effector(effector),
      _trigger(trigger),
      _overshootPower(overshootPower),
      _timerSleep(timers.sleep),
      _timerPrepare(timers.prepare),
      _timerOvershoot(timers.overshoot),
      _timerActive(timers.active) {}

// Has to match the waits in SetState: timers of 2, 1, 0.5 and 3 s give 6.5 + 1.05 = 7.55 s.
float GeyserObst::CycleLength() const {
    return _timerSleep + _timerPrepare + _timerOvershoot + _timerActive + kCooldown;
}

void GeyserObst::OnEnable() {
    SetState(GeyserStates::Sleep);
    _watchingTrigger = _trigger->TriggerEntered.Subscribe([this](Collider& coll) { Overshoot(coll); });
}

void GeyserObst::OnDisable() {
    // A wait left pending could carry on the old round beside the one that OnEnable starts.
    _nextState.Stop();
    _watchingTrigger = Subscription();
    _pillarOvershootTween.Kill();
    _pillarFade.Kill();
}

Routine GeyserObst::ToStateDelay(GeyserStates state, float delay) {
    co_await Seconds(delay);
    SetState(state);
}

void GeyserObst::SetState(GeyserStates state) {
    // OnDisable can stop only the wait whose handle is kept here, so no more than one may be
    // pending.
    const auto next = [this](GeyserStates to, float after) { _nextState = StartRoutine(ToStateDelay(to, after)); };
    switch (state) {
        case GeyserStates::Sleep: {
            const Vec3 place = _pillarHolder->LocalPosition();
            _pillarHolder->SetLocalPosition({place.x, kPillarDown, place.z});
            // A fade still running would overwrite the clip value set next.
            _pillarFade.Kill();
            _pillarSprite->EditMaterial().Set(kAlphaClip, 1.0f);
            // Undoes what Overshoot and Active switched on; the jet stays on through Cooldown
            // until here.
            _collider->SetUsedByEffector(false);
            _collider->SetEnabled(false);
            _prepareParticles->Stop();
            next(GeyserStates::Prepare, _timerSleep);
            break;
        }
        case GeyserStates::Prepare:
            for (ParticleSystem* system : {_prepareParticles.Get(), _foamParticleSystem.Get(),
                                           _sprayTopParticleSystem.Get(), _sprayBottomParticleSystem.Get()}) {
                system->Play();
            }
            next(GeyserStates::Overshoot, _timerPrepare);
            break;
        case GeyserStates::Overshoot:
            _pillarOvershootTween.Kill();
            _pillarOvershootTween = Tweens::LocalMoveY(*_pillarHolder, 0, kPillarMove).SetEase(Ease::OutQuint);
            // Gives full alpha from any alpha of 0 or more: 0.3 + 1 is cut to 1.
            _pillarSprite->SetAlpha(std::min(_pillarSprite->Tint().a + 1, 1.0f));
            _foamBottomParticleSystem->Play();
            _prepareParticles->Stop();
            // The collider is on, but the effector does not use it before Active; until then the
            // push comes from the trigger.
            _collider->SetEnabled(true);
            OrvikAudio::Instance().PlayAudioEffect(Quarn::Audio::AudioClipTypes::Sfx3D,
                                                   Quarn::Audio::AudioClipsEnum::AcidGeyserFx,
                                                   Quarn::Audio::AudioClipConfig{.GlobalPosition = Owner().Position()});
            next(GeyserStates::Active, _timerOvershoot);
            break;
        case GeyserStates::Active:
            _foamBottomParticleSystem->Play();
            _collider->SetUsedByEffector(true);
            next(GeyserStates::Cooldown, _timerActive);
            break;
        case GeyserStates::Cooldown:
            _foamBottomParticleSystem->Stop();
            _pillarFade.Kill();
            // Starts from the material's present value, so the dissolve begins without a jump.
            _pillarFade = Tweens::Value(*this, _pillarSprite->GetMaterial().GetFloat(kAlphaClip), 0.0f, kPillarMove,
                                        [this](float clip) { _pillarSprite->EditMaterial().Set(kAlphaClip, clip); })
                              .SetEase(Ease::OutQuint);
            for (ParticleSystem* system :
                 {_foamParticleSystem.Get(), _sprayTopParticleSystem.Get(), _sprayBottomParticleSystem.Get()}) {
                system->Stop();
            }
            next(GeyserStates::Sleep, kCooldown);
            break;
    }
    // Set last, so inside the switch _state still holds the state being left.
    _state = state;
}

void GeyserObst::Overshoot(Collider& coll) {
    // Shares the effector's mask, so the throw and the jet act on the same layers.
    if (_state != GeyserStates::Overshoot || !HasLayer(_effector->mask, coll.Owner().Layer())) return;
    // Scaling by mass gives every body the same gain in speed: a power of 5 means an impulse of 10
    // for mass 2 and 100 for mass 20, and both gain 5 m/s.
    if (Body* body = coll.AttachedBody()) body->AddImpulse({0, _overshootPower * body->Mass()});
}

/*
 * Repeats a cycle of shaking rocks, a falling stone and a pause while a rover or pilot collider is
 * inside the trigger. The trigger callbacks count colliders, and the first one in raises
 * _isLoopActive and calls StartCycle. That starts one routine that drops the stone and one that
 * waits and calls StartCycle again. The flag is read in that next call, so a rover that leaves
 * lets the running cycle finish. Within a cycle PrepareStone has to run before DropStone, and a
 * contact then bursts the stone.
 */
#include "world/obstacles/falling_stones_obst.h"

#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "rover/layer_helper.h"
#include "world/audio/mb_audio_clip.h"
#include "world/audio/orvik_audio.h"

using namespace Engine;
using namespace Quarn::Audio;

namespace Quarn::GameObstacles {
namespace {

constexpr float kFadeIn = 0.2f;

}  // namespace

FallingStonesObst::FallingStonesObst(Timing timing, Effects effects, std::vector<Ref<Object>> topParts, Body& stone,
                                     SpriteRenderer& stonePicture, PolygonCollider& stoneCollider)
    : _timing(timing),
      _effects(std::move(effects)),
      _topParts(std::move(topParts)),
      _fallingPartRB(stone),
      _fallingPartSR(stonePicture),
      _fallingCollider(stoneCollider) {}

void FallingStonesObst::OnCreate() {
    Keep(_fallingCollider->ContactBegan.Subscribe([this](const Contact& contact) { OnStoneContact(contact); }));
    _fallingPartRB->SetType(BodyType::Dynamic);
    // Until its first drop the stone is neither seen nor met.
    _fallingCollider->SetEnabled(false);
    _fallingPartSR->SetEnabled(false);
}

void FallingStonesObst::OnDisable() {
    // Its routines end with the object, so no cycle runs on.
    _isCycleRunning = false;
    FallingBaseObst::OnDisable();
}

void FallingStonesObst::OnTriggerEnter(Collider& other) {
    if (!LayerHelper::IsRoverAndHero(other.Owner())) return;
    if (_rpeCount == 0) {
        _isLoopActive = true;
        // A rover back in the zone before the last cycle ended lets that cycle go on, rather than start a second.
        if (!_isCycleRunning) StartCycle();
    }
    // Counts colliders, not rovers: with two colliders of one rover inside the count is 2, and the
    // loop goes on when one of them leaves.
    _rpeCount += 1;
}

void FallingStonesObst::OnTriggerExit(Collider& other) {
    if (!LayerHelper::IsRoverAndHero(other.Owner())) return;
    // After a reset the colliders that were inside still leave, and must not count twice.
    if (_rpeCount == 0) return;
    _rpeCount -= 1;
    // Only the flag drops here; the routines run on, and StartCycle ends the loop when their wait
    // is over.
    if (_rpeCount == 0) _isLoopActive = false;
}

void FallingStonesObst::StartCycle() {
    if (!_isLoopActive) {
        _isCycleRunning = false;
        return;
    }
    _isCycleRunning = true;
    // The last cycle's handles go, so that SetDefaultState kills the current shakes only.
    _shakes.clear();
    for (const auto& part : _topParts) {
        if (part) _shakes.push_back(ShakeRock(*part, _timing.shakeTime));
    }
    StartRoutine(DropStonePhase());
    // With the default timing the stone drops at 1.8 s, the crumbling stops at 2 s, and this
    // routine starts the next cycle at 2 + 3 = 5 s. The drop must come before that, or the next
    // PrepareStone would run ahead of it.
    StartRoutine(DelayBeforeNextCycle());
    // The rumble loops until it is stopped by hand, so the old clip has to be stopped before
    // _loopClip is overwritten.
    StopAudio();
    _loopClip = OrvikAudio::Instance().PlayEffectWithManualStop(AudioClipTypes::Sfx3D, AudioClipsEnum::RockDemolition,
                                                                Owner().Position());
    if (_loopClip) _loopClip->SetLoop().Play();
}

Routine FallingStonesObst::DropStonePhase() {
    if (_effects.fallingStones) _effects.fallingStones->Play();
    PrepareStone();
    StartRoutine(StopShakeParticles());
    co_await Seconds(_timing.dropPartAfterShakeStart);
    DropStone();
}

Routine FallingStonesObst::StopShakeParticles() {
    co_await Seconds(_timing.shakeTime);
    if (_effects.fallingStones) _effects.fallingStones->Stop();
}

Routine FallingStonesObst::DelayBeforeNextCycle() {
    co_await Seconds(_timing.shakeTime + _timing.delayBetweenLoop);
    StopAudio();
    StartCycle();
}

// Hangs the stone at its parent's origin, static so that gravity leaves it there. The picture is
// enabled but fully transparent, and its tint differs from white in alpha alone, so the fade in
// DropStone changes nothing else.
void FallingStonesObst::PrepareStone() {
    _fallingPartRB->SetType(BodyType::Static);
    _fallingPartRB->Owner().SetLocalPosition(Vec3(0));
    _fallingPartRB->Owner().SetLocalAngle(0);
    _fallingPartSR->SetTint(Color{1, 1, 1, 0});
    _fallingPartSR->SetEnabled(true);
}

void FallingStonesObst::DropStone() {
    _fallingPartRB->SetType(BodyType::Dynamic);
    // Speed and spin left from an earlier fall must not carry over into this one.
    _fallingPartRB->SetVelocity({0, 0});
    _fallingPartRB->SetAngularVelocity(0);
    Tweens::Property(*_fallingPartSR, &SpriteRenderer::Tint, &SpriteRenderer::SetTint, Color::White(), kFadeIn);
    if (_effects.fallingPartFall) _effects.fallingPartFall->Play();
    _fallingCollider->SetEnabled(true);
    PlayRockSound(AudioClipsEnum::RockWhoosh, Vec2(Owner().Position()));
}

void FallingStonesObst::OnStoneContact(const Contact& contact) {
    const bool onRover = LayerHelper::IsRoverAndHero(contact.other.Owner());
    // What was hit picks the sound only; the stone bursts either way.
    PlayRockSound(onRover ? AudioClipsEnum::RockDamage : AudioClipsEnum::RockFall, contact.point);
    CrackStone(contact.point);
}

void FallingStonesObst::CrackStone(Vec2 point) {
    BurstStone(*_fallingPartRB, _fallingCollider.Get(), *_fallingPartSR, point, _effects.fallingPartExplosion.Get(),
               _effects.fallingMicrostonesExplosion.Get(), _effects.fallingPartFall.Get());
}

void FallingStonesObst::StopAudio() {
    FallingBaseObst::StopAudio();
    StopAndForget(_loopClip);
}

void FallingStonesObst::OnGameStateChanged(GameModes::GameModeState state,
                                           const GameModes::BaseGameModeStateContext* context) {
    FallingBaseObst::OnGameStateChanged(state, context);
    if (LeavesRaceForMenu(state)) SetDefaultState();
}

void FallingStonesObst::SetDefaultState() {
    _rpeCount = 0;
    // With this flag down StartCycle begins nothing until a rover collider enters again.
    _isLoopActive = false;
    _isCycleRunning = false;
    for (const Tween& shake : _shakes) shake.Kill(true);
    _shakes.clear();
    FallingBaseObst::SetDefaultState();
}

}  // namespace Quarn::GameObstacles

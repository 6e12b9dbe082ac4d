/*
 * Handles the common life of a pickup: it waits with an idle jump, is collected by one touch,
 * plays its collect animation and hides its model until the next reset. OnTriggerEnter calls
 * OnCollect for the effects on the game and then StartCollectAnimation for the picture; derived
 * classes change either one. The object itself stays, so SetDefaultState can make the pickup
 * available again.
 */
#include "world/loot/loot_obst.h"

#include "data/game_state/game_mode_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "rover/layer_helper.h"
#include "world/audio/orvik_audio.h"

using namespace Engine;
using Quarn::GameModes::GameModeManager;

namespace Quarn::GameObstacles {
namespace {

constexpr Vec2 kCollectJump{-3, 7};
constexpr float kRiseTime = 0.4f;
constexpr float kFallTime = 0.3f;

Routine PlayAfter(Tween tween, float delay) {
    co_await Seconds(delay);
    tween.Play();
}

}  // namespace

LootObst::LootObst(const Parts& parts, std::type_index classType, std::string nameSuffix)
    : LightableObst({parts.sprite}),
      VisualModel(parts.model),
      _mainSpriteRenderer(parts.sprite),
      _collider(parts.trigger),
      _classType(classType),
      _nameSuffix(std::move(nameSuffix)) {}

void LootObst::PlayIdleAnimation(float delay) {
    if (!Owner().IsActive()) return;
    // The old jump ends first, or two endless tweens would move the same model.
    IdleJumpSequence.Kill();
    IdleJumpSequence = GetIdleAnimation().Pause();
    // The delay runs as a routine, so StopAllRoutines also cancels a jump that has not begun.
    StartRoutine(PlayAfter(IdleJumpSequence, delay));
}

void LootObst::SetDefaultState() {
    SetIsActive(true);
    IdleJumpSequence.Kill();
    _collectJump.Kill(true);
    VisualModel->SetPosition(Vec3(DefaultModelPosition, 0));
    VisualModel->SetActive(true);
    _collider->SetEnabled(true);
}

// Reaches the state after a collection directly, without telling the game mode, playing a sound or
// showing an animation.
void LootObst::LeaveTaken() {
    StopAllRoutines();
    IdleJumpSequence.Kill();
    _collectJump.Kill();
    SetIsActive(false);
    _collider->SetEnabled(false);
    DisableView();
}

void LootObst::OnCreate() {
    Owner().SetName(Name() + _nameSuffix);
    DefaultModelPosition = Vec2(VisualModel->Position());
}

void LootObst::OnDisable() {
    StopAllRoutines();
    IdleJumpSequence.Kill();
}

// One loop takes two seconds, one up by 0.175 and one down, and ends at the height where it began.
Tween LootObst::GetIdleAnimation() {
    return Tween::Sequence(*this)
        .Append(Tweens::MoveY(*VisualModel, DefaultModelPosition.y + IdleJumpHigh, IdleJumpTime / 2))
        .Append(Tweens::MoveY(*VisualModel, DefaultModelPosition.y, IdleJumpTime / 2))
        .SetLoops(Tween::kEndless);
}

void LootObst::OnCollect(Object& collector) {
    // The idle jump writes the model's position, which a derived collect animation may need for
    // itself.
    IdleJumpSequence.Kill();
    GameModeManager::Instance()->ActiveGameMode().OnGetSomeLoot(collector, _classType, Quantity);
    OrvikAudio::Instance().PlayAudioEffect(Audio::AudioClipTypes::Sfx, CollectAudioEffect());
    // The rover can touch with more than one collider; from here on, further touches fail the
    // IsActive test until a reset.
    SetIsActive(false);
    _collider->SetEnabled(false);
}

void LootObst::StartCollectAnimation() {
    // The two relative moves, (-3, 7) and (3, -7), cancel out and the scale returns to 1, so after
    // 0.7 seconds the owner is back in its place.
    _collectJump = Tween::Sequence(*this)
                       .Append(Tweens::Move(Owner(), kCollectJump, kRiseTime).SetRelative().SetEase(Ease::OutSine))
                       .Join(Tweens::Scale(Owner(), 2.0f, kRiseTime))
                       .Append(Tweens::Move(Owner(), -kCollectJump, kFallTime).SetRelative().SetEase(Ease::OutExpo))
                       .Join(Tweens::Scale(Owner(), 1.0f, kFallTime))
                       .OnComplete([this] { DisableView(); });
}

void LootObst::OnTriggerEnter(Collider& other) {
    if (!IsActive() || !LayerHelper::IsRoverAndHero(other.Owner())) return;
    // A touch outside the running race is ignored without using up the pickup.
    if (GameModeManager::Instance()->State() != GameModeManager::GAME_RUNING) return;
    OnCollect(other.Owner());
    StartCollectAnimation();
}

}  // namespace Quarn::GameObstacles

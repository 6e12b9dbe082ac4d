/*
 * Stops a rock hazard's sounds and timed routines when its part in the race ends, and supplies the
 * burst, shake and sound that rock hazards share. The class listens to the game's state only while
 * it is enabled. StopAudio is empty in the base class, so a derived class with lasting sounds has
 * to override it.
 */
#include "world/obstacles/falling_base_obst.h"

#include "data/game_state/game_mode_manager.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::GameObstacles {
namespace {

constexpr int kBigFragments = 14;
constexpr int kSmallFragments = 20;
// Without a fade the shake keeps its strength to the end, so the rock does not seem to settle
// before it drops.
constexpr Engine::Tweens::Shake kRockShake{
    .strength = {0.05f, 0.05f}, .vibrato = 10, .randomness = 90, .fadeOut = false};

}  // namespace

using namespace Engine;
using GameModes::GameModeManager;
using GameModes::GameModeState;

bool LeavesRaceForMenu(GameModeState state) {
    return state == GameModeState::TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH ||
           state == GameModeState::TO_MAIN_MENU_FROM_FAIL;
}

void FallingBaseObst::SetDefaultState() {
    StopAudio();
    StopAllRoutines();
    BaseObst::SetDefaultState();
}

void FallingBaseObst::OnGameStateChanged(GameModeState state, const GameModes::BaseGameModeStateContext*) {
    if (LeavesRaceForMenu(state)) StopAudio();
}

void FallingBaseObst::OnEnable() {
    // With no game mode manager there is nothing to listen to; reset, disable and destruction
    // still stop the sounds.
    if (const auto game = GameModeManager::Instance()) {
        _listening = game->OnGameStateChangeAction.Subscribe(
            [this](GameModeState state, const GameModes::BaseGameModeStateContext* context) {
                OnGameStateChanged(state, context);
            });
    }
}

void FallingBaseObst::OnDisable() {
    StopAudio();
    // The callback holds a bare pointer to this object, so it must not outlast the time the object
    // is enabled.
    _listening.End();
}

void FallingBaseObst::OnDestroy() {
    StopAudio();
    StopAllRoutines();
}

}  // namespace Quarn::GameObstacles

namespace Quarn::GameObstacles {

// Freezes and hides the stone but destroys nothing, so a reset can bring it back by restoring the
// body, collider and picture. The collider and the three particle systems may each be null.
void BurstStone(Body& body, Collider* collider, SpriteRenderer& picture, Vec2 point, ParticleSystem* big,
                ParticleSystem* small, ParticleSystem* trail) {
    body.SetType(BodyType::Static);
    if (collider) collider->SetEnabled(false);
    picture.SetEnabled(false);
    // Both systems are moved before they emit, so that the fragments start from the point of
    // impact.
    for (ParticleSystem* burst : {big, small}) {
        if (burst) burst->Owner().SetPosition(point);
    }
    if (big) big->Emit(kBigFragments);
    if (small) small->Emit(kSmallFragments);
    if (trail) trail->Stop();
}

Tween ShakeRock(Object& rock, float duration) {
    return Tweens::ShakePosition(rock, duration, kRockShake);
}

void PlayRockSound(Audio::AudioClipsEnum clip, Vec2 point) {
    OrvikAudio::Instance().PlayAudioEffect(Audio::AudioClipTypes::Sfx3D, clip,
                                           Audio::AudioClipConfig{.GlobalPosition = Vec3(point, 0)});
}

}  // namespace Quarn::GameObstacles

#pragma once

#include "core/kinds/audio_kinds.h"
#include "data/game_state/game_mode_state.h"
#include "engine/tween/tween.h"
#include "world/obstacles/base_obst.h"

namespace Engine {
class Body;
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::GameObstacles {

/// A rock hazard whose sounds must not outlive the race: they stop when it is reset, switched off or destroyed, and
/// when the game leaves a finished or failed race for the menu.
class FallingBaseObst : public BaseObst {
public:
    /// Stops the sounds and the timed routines.
    void SetDefaultState() override;

protected:
    virtual void StopAudio() {}
    virtual void OnGameStateChanged(GameModes::GameModeState state, const GameModes::BaseGameModeStateContext* context);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Transient<Engine::Subscription> _listening;
};

/// Whether a state takes the game from a race's end back to the menu.
bool LeavesRaceForMenu(GameModes::GameModeState state);

/// The burst of a stone that hits the ground: the stone goes, and its two bursts fly from where it hit.
void BurstStone(Engine::Body& body, Engine::Collider* collider, Engine::SpriteRenderer& picture, Engine::Vec2 point,
                Engine::ParticleSystem* big, Engine::ParticleSystem* small, Engine::ParticleSystem* trail);

/// How falling rocks shake before they go.
Engine::Tween ShakeRock(Engine::Object& rock, float duration);

/// Plays a rock sound where it happens.
void PlayRockSound(Audio::AudioClipsEnum clip, Engine::Vec2 point);

}  // namespace Quarn::GameObstacles

#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact.h"
#include "world/obstacles/falling_base_obst.h"

namespace Engine {
class PolygonCollider;
}

namespace Quarn::Audio {
class MBAudioClip;
}

namespace Quarn::GameObstacles {

/// A ceiling over a zone that drops stones on the rover: while the rover is in the zone, the rocks above shake with a
/// rumble, and a stone falls and bursts on whatever it hits, once a cycle. Its trigger is on its own object.
class FallingStonesObst : public FallingBaseObst, public Engine::TriggerListener {
public:
    struct Timing {
        float shakeTime = 2;
        /// From the start of the shake to the drop.
        float dropPartAfterShakeStart = 1.8f;
        /// After the shake, before the next cycle.
        float delayBetweenLoop = 3;
    };
    struct Effects {
        /// Crumbling rock during the shake.
        Engine::Ref<Engine::ParticleSystem> fallingStones;
        /// The trail of the dropping stone.
        Engine::Ref<Engine::ParticleSystem> fallingPartFall;
        Engine::Ref<Engine::ParticleSystem> fallingPartExplosion;
        Engine::Ref<Engine::ParticleSystem> fallingMicrostonesExplosion;
    };

    /// The stone's body, picture and collider are on one child, whose place is where the stone hangs.
    FallingStonesObst(Timing timing, Effects effects, std::vector<Engine::Ref<Engine::Object>> topParts,
                      Engine::Body& stone, Engine::SpriteRenderer& stonePicture,
                      Engine::PolygonCollider& stoneCollider);

    /// Forgets who is inside and ends the cycles.
    void SetDefaultState() override;
    void StartCycle();
    void CrackStone(Engine::Vec2 point);

    /// Rover and pilot colliders inside the zone.
    int RoverCollidersInside() const { return _rpeCount; }
    bool IsLoopActive() const { return _isLoopActive; }
    bool IsCycleRunning() const { return _isCycleRunning; }
    /// The rumble of the running cycle, or null.
    const std::shared_ptr<Audio::MBAudioClip>& LoopClip() const { return _loopClip; }
    const Engine::Body& Stone() const { return *_fallingPartRB; }
    const Engine::SpriteRenderer& StonePicture() const { return *_fallingPartSR; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void StopAudio() override;
    void OnGameStateChanged(GameModes::GameModeState state,
                            const GameModes::BaseGameModeStateContext* context) override;

    Engine::Routine DropStonePhase();
    Engine::Routine StopShakeParticles();
    Engine::Routine DelayBeforeNextCycle();
    void PrepareStone();
    void DropStone();
    void OnStoneContact(const Engine::Contact& contact);

    Timing _timing;
    Effects _effects;
    std::vector<Engine::Ref<Engine::Object>> _topParts;
    Engine::Ref<Engine::Body> _fallingPartRB;
    Engine::Ref<Engine::SpriteRenderer> _fallingPartSR;
    Engine::Ref<Engine::PolygonCollider> _fallingCollider;
    int _rpeCount = 0;
    bool _isLoopActive = false;
    /// A cycle's routines are running, and will start the next one themselves.
    bool _isCycleRunning = false;
    std::shared_ptr<Audio::MBAudioClip> _loopClip;
    std::vector<Engine::Tween> _shakes;
};

}  // namespace Quarn::GameObstacles

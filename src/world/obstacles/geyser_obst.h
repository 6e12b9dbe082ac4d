#pragma once

#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "world/obstacles/base_obst.h"

namespace Engine {
class AreaEffector;
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

/// A vent that shoots a pillar of acid up again and again: it sleeps, gets ready, shoots up with a kick to whatever is
/// caught in it, goes on pushing bodies upward for a while, and calms down.
class GeyserObst : public Quarn::GameObstacles::BaseObst {
public:
    enum class GeyserStates : std::int32_t { Sleep, Prepare, Overshoot, Active, Cooldown };

    struct Timers {
        float sleep = 3;
        float prepare = 1.2f;
        float overshoot = 0.6f;
        float active = 2;
    };
    struct Particles {
        Engine::ParticleSystem* prepare;
        Engine::ParticleSystem* foam;
        Engine::ParticleSystem* sprayTop;
        Engine::ParticleSystem* sprayBottom;
        Engine::ParticleSystem* foamBottom;
    };

    /// The jet is a trigger that `effector` pushes through, and `trigger` the one whose entries are kicked; both are
    /// on objects of their own below the geyser. `overshootPower` is the kick, as a rise of vertical speed.
    GeyserObst(Engine::Object& pillarHolder, Engine::SpriteRenderer& pillarSprite, Particles particles,
               Engine::Collider& jet, Engine::AreaEffector& effector, Engine::Collider& trigger, float overshootPower,
               Timers timers);

    void SetState(GeyserStates state);
    GeyserStates State() const { return _state; }
    /// From sleeping to sleeping again.
    float CycleLength() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine ToStateDelay(GeyserStates state, float delay);
    void Overshoot(Engine::Collider& coll);

    Engine::Ref<Engine::Object> _pillarHolder;
    Engine::Ref<Engine::SpriteRenderer> _pillarSprite;
    Engine::Ref<Engine::ParticleSystem> _prepareParticles;
    Engine::Ref<Engine::ParticleSystem> _foamParticleSystem;
    Engine::Ref<Engine::ParticleSystem> _sprayTopParticleSystem;
    Engine::Ref<Engine::ParticleSystem> _sprayBottomParticleSystem;
    Engine::Ref<Engine::ParticleSystem> _foamBottomParticleSystem;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::AreaEffector> _effector;
    Engine::Ref<Engine::Collider> _trigger;
    float _overshootPower;
    float _timerSleep;
    float _timerPrepare;
    float _timerOvershoot;
    float _timerActive;
    GeyserStates _state = GeyserStates::Sleep;
    Engine::Tween _pillarOvershootTween;
    Engine::Tween _pillarFade;
    Engine::RoutineHandle _nextState;
    Engine::Transient<Engine::Subscription> _watchingTrigger;
};

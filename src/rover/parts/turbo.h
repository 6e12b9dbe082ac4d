#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "rover/parts/part_behaviour.h"

class SpriteChangeEvt;

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::Physics {

/// The share of an engine's thrust that is left at a speed: constant up to `floor`, then falling as 1 / speed, so that
/// a boost gives the same power at every speed. `speed` and `floor` are km/h for the rover and m/s for a loose part.
float ThrustBySpeed(float speed, float floor);

/// The boost engine. While the driver holds the boost it pushes its part forward and pays for it; once it is cut off
/// it flies away as a runaway rocket, spins, and blows itself up after `_deadDelay` seconds.
///
/// Its nodes: "body" shakes while it pushes and carries the flame "flame"; "nozzle" holds the particles at its mouth.
/// The setting "boostSprite" names a second look of the body, worn while it pushes.
/// The setting "aim" names a node that keeps its starting direction in the world however the rover turns; the thrust
/// then follows that node instead of the part.
class RoverPartTurboSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    static constexpr float MIN_FORCE_SPEED = 2;
    static constexpr int FIRE_PARTICLE_EMIT = 1;
    /// The factor of the thrust law, for the engine and for the runaway rocket.
    static constexpr float kThrust = 60;
    static constexpr float kRocketThrust = 60000;
    /// Seconds from the cut until the rocket starts to spin.
    static constexpr float kRotationDelay = 0.5f;

    /// What pushes the part for as long as it is in one state.
    class ITurboAccelerateStrategy {
    public:
        virtual ~ITurboAccelerateStrategy() = default;
        /// `hForce` is the boost, in 0..1; `deltaTime` the step's length.
        virtual void Accelerate(float hForce, float deltaTime) = 0;
        /// Stops what it started. It may be called again.
        virtual void Dispose() = 0;
    };
    class Connected;
    class Disconnected;

    explicit RoverPartTurboSpecialPhysics(const PartTemplate& part);
    ~RoverPartTurboSpecialPhysics() override;

    void Initialize() override;
    void SetupProperties() override;

    /// The catalogue's power over the engine constant, cut to a whole number.
    int Power() const { return _power; }
    /// Energy a second at full boost.
    float Consumption() const { return _consumption; }
    bool IsRunaway() const { return _isRunaway; }

    /// Degrees a second of the runaway rocket's spin.
    float _deadRotationTorque = 500;
    /// Seconds that the runaway rocket lives.
    float _deadDelay = 3;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    void OnPartWasBroken();
    void OnPartWasDisconnected();

    Engine::Ref<Engine::Body> _rb;
    Engine::Ref<Engine::ParticleSystem> _boostParticles;
    Engine::Ref<Engine::Object> _rotatedPart;
    Engine::Ref<Engine::Animator> _subPartAnimator;
    Engine::Ref<Engine::ParticleSystem> _turbineSmokeParticles;
    /// Only on a turbo whose body has a second look.
    Engine::Ref<SpriteChangeEvt> _spriteChangeEvt;
    /// The dirt effect following the body's picture, while enabled.
    Engine::Subscriptions _followSprite;
    float _consumption = 0;
    int _power = 0;
    bool _isRunaway = false;
    /// Made on each copy, never copied.
    Engine::Transient<std::unique_ptr<ITurboAccelerateStrategy>> _turboStrategy;
};

}  // namespace Quarn::Physics

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "rover/parts/part_behaviour.h"

namespace Engine {
class Animator;
}

namespace Quarn::Physics {

/// A jet that follows the pedals: the gas fires it forward along the part, the brake backward, and it pays for both.
/// Once it is cut off it gives its part one kick and blows it up `_selfDestructTime` seconds later.
///
/// Its node "body" carries the fan "fan" and the flames "flame_back" and "flame_front", which its animator shows by the
/// parameter "_direction": 1 forward, -1 backward, 0 at rest.
class RoverPartAutoTurboSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    static constexpr float MIN_FORCE_SPEED = 2;
    /// The factor of the thrust law, for the jet and for the kick.
    static constexpr float kThrust = 60;
    static constexpr char kDirection[] = "_direction";

    /// What fires the jet for as long as it is in one state.
    class IAutoTurboStrategy {
    public:
        virtual ~IAutoTurboStrategy() = default;
        /// `direction` is the pedal: -1, 0 or 1.
        virtual void Accelerate(float direction, float deltaTime) = 0;
        virtual void Dispose() = 0;
    };
    class ConnectedStrategy;
    class DisconnectedStrategy;

    explicit RoverPartAutoTurboSpecialPhysics(const PartTemplate& part);
    ~RoverPartAutoTurboSpecialPhysics() override;

    void Initialize() override;
    void SetupProperties() override;

    /// The catalogue's power over the engine constant, cut to a whole number.
    int Power() const { return _power; }
    /// Energy a second at full thrust.
    float Consumption() const { return _consumption; }
    /// What its animator shows: 1 forward, -1 backward, 0 at rest.
    int Direction() const;

    float _selfDestructTime = 3;
    /// How hard the kick after the cut is.
    float _selfDestructForce = 250;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    void OnPartWasBroken();
    void OnPartWasDisconnected();

    Engine::Ref<Engine::Animator> _animator;
    int _power = 0;
    float _consumption = 0;
    /// None once the part has broken. Made on each copy, never copied.
    Engine::Transient<std::unique_ptr<IAutoTurboStrategy>> _turboStrategy;
};

}  // namespace Quarn::Physics

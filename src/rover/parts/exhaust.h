#pragma once

#include "engine/tween/tween.h"
#include "rover/parts/part_behaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Quarn::Physics {

/// The exhaust pipes. For as long as they stay on the rover every wheel reaches a higher top speed, by the catalogue's
/// power over `EXHAUST_POWER_CONST`, at no cost in energy; the pipes shake faster and smoke harder under throttle.
///
/// Its nodes: "pipe", which shakes about its foot, and "smoke", where both smoke streams leave the pipes.
class RoverPartExhaustSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    explicit RoverPartExhaustSpecialPhysics(const PartTemplate& part);

    void SetupProperties() override;

    /// What the wheels' speeds are multiplied by.
    float Power() const { return _power; }
    bool IsShaking() const { return _shakePipe.IsAlive(); }
    /// The two streams' rates now, in particles a second.
    float AccelerateEmission() const;
    float NeutralEmission() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnPartWasBrokenOrDisconnected();
    void Shake(bool accelerating);

    Engine::Ref<Engine::Object> _pipe;
    Engine::Ref<Engine::ParticleSystem> _psAccelerate;
    Engine::Ref<Engine::ParticleSystem> _psNeutral;
    float _power = 1;
    Engine::Tween _shakePipe;
    float _psAccelerateStartEmission = 0;
    float _psNeutralStartEmission = 0;
    bool _isLost = false;
};

}  // namespace Quarn::Physics

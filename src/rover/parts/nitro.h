#pragma once

#include "core/presets/physic_presets.h"
#include "rover/parts/part_behaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Quarn::Physics {

/// A one-shot bottle: fired from the race screen, it drives every wheel of the rover faster and harder for
/// `kDuration` seconds, once a race. It works only while its part has at least half its health; below that it leaks,
/// which ends a boost, and the jet pushes the part about for `kDeflateDuration` seconds. It costs no energy.
///
/// Its nodes: "body" and "body_damaged", the intact and the damaged look, and "valve", where the leak comes out.
class RoverPartNitroSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    /// Seconds for the leak's jet to fade fully in or out.
    static constexpr float PS_EMISSION_CHANGING_DURATION = 0.5f;
    static constexpr float kDuration = Presets::PhysicPresets::NITRO_DURATION;
    static constexpr float kDeflateDuration = Presets::PhysicPresets::NITRO_DEFLATE_DURATION;
    /// How hard the leak pushes its part.
    static constexpr float kDeflateForce = Presets::PhysicPresets::NITRO_RANDOM_DIRECTION_FORCE;

    explicit RoverPartNitroSpecialPhysics(const PartTemplate& part);

    void SetupProperties() override;

    /// Gives every wheel of the rover the boost, unless the bottle is spent, too damaged, without power or no longer
    /// on the rover.
    void ActivateNitro();
    /// Starts the leak's push, unless one runs.
    void ActivateDeflation();
    void DeactivateDeflation();
    /// Ends a running boost without spending the bottle.
    void ForceResetNitro();
    /// Takes the boost off the wheels.
    void ResetNitro();

    /// The catalogue's power, cut to a whole number.
    int Power() const { return _power; }
    void SetPower(int power);
    /// The boost ran to its end.
    bool Used() const { return _used; }
    /// The part has at least half its health.
    bool CanUse() const { return _canUse; }
    bool IsDeflating() const { return _coDeflation.IsRunning(); }
    /// Seconds of boost left.
    const Engine::Observable<float>& Timer() const { return _timer; }
    /// What the wheels' speeds are multiplied by.
    float XModifier() const { return _xModifier; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Engine::Routine CountDown();
    Engine::Routine Deflate();
    Engine::Routine FadeLeak();
    void ShowIntact(bool intact);
    bool HasHalfHealth() const;
    /// Usable or not, with the look and the leak that go with each.
    void FollowHealth();

    Engine::Ref<Engine::Body> _rigidBody;
    Engine::Ref<Engine::ParticleSystem> _ps;
    Engine::Ref<Engine::Object> _normalSprite;
    Engine::Ref<Engine::Object> _brokenSprite;
    float _xModifier = 0;
    float _yModifier = 0;
    Engine::RoutineHandle _coNitroTimer;
    Engine::RoutineHandle _coDeflation;
    Engine::RoutineHandle _fade;
    Engine::Subscriptions _healthWatch;
    bool _used = false;
    bool _canUse = false;
    float _maxEmission = 0;
    int _power = 0;
    Engine::Observable<float> _timer;
};

}  // namespace Quarn::Physics

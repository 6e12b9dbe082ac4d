#pragma once

#include <limits>

#include "engine/base/curve.h"
#include "rover/parts/boost_sound.h"
#include "rover/parts/part_behaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Quarn::Physics {

/// An air propeller on the pedals: the gas spins its blade up one way, the brake the other, and the part is pushed
/// along its own axis in proportion to the spin, which winds down slowly once the pedal is let go. It pays while a
/// pedal is held, and like the wheels it brakes the rover by itself after the finish.
///
/// Its nodes: "blades", which turn about their own x axis, "blur", shown over them while they turn fast, and "wind",
/// where the wind behind them starts.
class RoverPartPropellerSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    static constexpr float MIN_FORCE_SPEED = 2;

    explicit RoverPartPropellerSpecialPhysics(const PartTemplate& part);

    void SetupProperties() override;

    virtual void StartAutoBraking(float brakingDistance);

    /// The catalogue's power over the engine constant.
    float Power() const { return _power; }
    void SetPower(float power) { _power = power; }
    /// Energy a second at full pedal.
    float Consumption() const { return _consumption; }
    void SetConsumption(float consumption) { _consumption = consumption; }
    /// The braking factor during the finish braking.
    float CurrentAcceleration() const { return _currentAcceleration; }
    bool IsBroken() const { return _isBroken; }

    /// Blade turn per unit of spin, by the spin's size.
    Engine::Curve propellerAccelerationCurve = Engine::Curve::Linear({{0, 0}, {1, 1}});
    /// In -1..1.
    float propellerSpeed = 0;
    /// Degrees of blade turn a step for each unit of the curve.
    float propellerInputToSpeedMultipler = 100;
    /// Spin gained a second at full pedal, and lost a second when coasting.
    float propellerAcceleration = 1;
    float propellerDeceleration = 0.5f;
    /// The factor of the thrust law.
    float propellerForce = 40;

protected:
    virtual void AutoBraking();

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void Accelerate(float hForce);
    void DisablePropeller();
    /// The blade turn of a spin, signed like it.
    float Turn(float spin) const;
    void Decay();
    void Spin(float turn);
    void SetWind(float turn);

    Engine::Ref<Engine::Body> _rb;
    Engine::Ref<Engine::ParticleSystem> _windPaticles;
    Engine::Ref<Engine::Object> propellerTransform;
    Engine::Ref<Engine::Object> _blur;
    float _bladeAngle = 0;
    float _currentAcceleration = 0;
    bool _isBroken = false;
    /// On for as long as the boost is held, though the blade follows the pedals.
    BoostSound _boostSound;
    float _power = std::numeric_limits<float>::quiet_NaN();
    /// The speed factor over the braking distance.
    Engine::Curve _autoBrakingCurve;
    float _autoBrakingStartPos = 0;
    float _autoBrakingDistance = 0;
    float _startAutoBrakingWheelAngularVelocity = 0;
    float _consumption = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace Quarn::Physics

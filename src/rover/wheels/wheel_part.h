#pragma once

#include "rover/parts/part_behaviour.h"
#include "rover/wheels/wheel.h"

namespace Quarn::Physics {

/// A driven wheel. It turns the throttle into torque and pays for it, keeps its spring in step with the compression,
/// is harmed when that bottoms out at speed, and brakes by itself after the finish.
///
/// The setting "wheels" names the nodes of its tyres, the main one first; each gets a wheel component.
class RoverPartWheelSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    using Wheel = Physics::Wheel;
    using Spring = Physics::Spring;
    using Hub = Physics::Hub;
    using WheelComponents = std::vector<Engine::Ref<RoverPartWheelComponentPhysics>>;

    explicit RoverPartWheelSpecialPhysics(const PartTemplate& part);

    void Initialize() override;
    void SetupProperties() override;
    void DisablePartPhysicsUntilInput() override;
    void EnablePartPhysicsOnInput() override;

    virtual Wheel& MainWheel() { return _wheel; }
    /// All tyres of the part, the main one included.
    virtual const WheelComponents& AdditionalWheel() const { return _childWheels; }
    /// The main wheel's speed as a fraction of its forward limit, at most 1.
    virtual float CurrentRPM();
    /// The last throttle, or braking factor.
    float CurrentAcceleration() const { return _currentAcceleration; }
    virtual float BreakingMotorTorque() { return MainWheel().BreakingMotorTorque; }
    virtual float Power() const { return _power; }
    virtual void SetPower(float power) { _power = power; }
    /// Energy a second at full throttle.
    float Consumption() const { return _consumption; }
    void SetConsumption(float consumption) { _consumption = consumption; }

    virtual void StartAutoBraking(float brakingDistance);
    virtual float GetSpringRatio();

    /// The catalogue's values are left out.
    bool DisableExternalPropertes = false;
    // Of the last step, for inspection.
    float RealtimeSpringRatio = 0;
    float RealtimeRPM = 0;
    float TargetRPM = 0;
    float RealtimeTorque = 0;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

    virtual void InitIfNull() { MainWheel().InitIfNull(); }
    virtual void AutoBraking();
    virtual void SetupSpring();
    virtual void SpringUpdate();
    /// `hForce` is the throttle, in -1..1.
    virtual void Accelerate(float hForce);
    virtual void AccelerateWheels(float hForce, float newTargetRPM);
    virtual void AccelerateWheel(RoverPartWheelComponentPhysics& wheel, float hForce, float newTargetRPM);
    /// In each step in which the main wheel touches something.
    virtual void MakeWheelDamage();

    /// Whether a wheel at `rpm` has to be braked before it can be driven toward the target.
    bool IsReversing(float rpm, float targetRPM);

    /// Its tyre is the one whose contacts are heard and do harm.
    Wheel _wheel;
    bool _useSpring;
    Spring _spring;
    Hub _hub;

private:
    void BreakOff();
    void BendHub();

    WheelComponents _childWheels;
    /// Of the suspension's axis.
    float _angle;
    /// The factor on the wheels' speed, by the fraction of the braking distance.
    Engine::Curve _autoBrakingCurve;
    float _autoBrakingStartPos = 0;
    float _autoBrakingDistance = 0;
    float _startAutoBrakingWheelAngularVelocity = 0;
    float _currentAcceleration = 0;
    float _consumption = 0;
    float _power = 0;
};

}  // namespace Quarn::Physics

#pragma once

#include "rover/wheels/wheel_part.h"

namespace Quarn::Physics {

/// Rides on a swing arm, the node "arm", which never bottoms out.
class RoverPartBigWheelSpecialPhysics : public RoverPartWheelSpecialPhysics {
public:
    explicit RoverPartBigWheelSpecialPhysics(const PartTemplate& part);

    /// In 0..1.
    float GetSpringRatio() override;

private:
    void SetupSpring() override;
    void SpringUpdate() override { ApplySpring(GetSpringRatio()); }

    void ApplySpring(float ratio);

    HingeSpring _hingeSpring;
};

/// Drives each of its tyres on its own, and takes no harm from bottoming out.
class RoverPartStickyWheelSpecialPhysics : public RoverPartWheelSpecialPhysics {
public:
    using RoverPartWheelSpecialPhysics::RoverPartWheelSpecialPhysics;

    float BreakingMotorTorque() override { return MainWheel().motorForceCurve().Evaluate(0); }

private:
    void AccelerateWheels(float hForce, float newTargetRPM) override;
    void MakeWheelDamage() override {}
};

/// Has outriggers, the node "rollers", which are gone once the part is lost.
class RoverPartAcidWheelMultiSpecialPhysics : public RoverPartWheelSpecialPhysics {
public:
    explicit RoverPartAcidWheelMultiSpecialPhysics(const PartTemplate& part);

    Engine::Ref<Engine::Object> RollersObject;

private:
    void OnCreate() override;
};

}  // namespace Quarn::Physics

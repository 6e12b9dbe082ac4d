#pragma once

#include "rover/parts/part_behaviour.h"
#include "rover/wheels/wheel.h"

namespace Quarn::Physics {

/// A strut that takes the blows off what it carries: the sprung plate "top" rides on the part's own base, on a spring
/// of a wheel's kind that stiffens as it is compressed, `springForceMultiplier` times as stiff as its curve says.
///
/// It spends no energy, and goes on springing when it is cut off.
class RoverPartDamperSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    using Spring = Physics::Spring;

    explicit RoverPartDamperSpecialPhysics(const PartTemplate& part);

    /// Sets the travel, and the spring as the curves give it at rest, without the multiplier.
    void SetupProperties() override;
    /// In each step: the spring at the present compression.
    virtual void UpdateDamperSpring();
    /// 100 when fully compressed, 0 when fully drawn out.
    virtual float GetSpringRatio();

    const Spring& DamperSpring() const { return spring; }

    float springForceMultiplier = 10;

private:
    void OnFixedUpdate() override { UpdateDamperSpring(); }

    Spring spring;
};

}  // namespace Quarn::Physics

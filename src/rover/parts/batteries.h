#pragma once

#include "rover/parts/part_behaviour.h"

namespace Engine {
class Animator;
}

namespace Quarn::Physics {

/// Adds its capacity to the rover's energy until its part is lost; then its node "charge" goes dark.
class RoverPartBatterySpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    explicit RoverPartBatterySpecialPhysics(const PartTemplate& part);

    const Engine::Observable<float>& Capacity() const { return _capacity; }
    void SetupProperties() override;
    virtual void DisableBattery();

protected:
    void OnCreate() override;

    Engine::Observable<float> _capacity;

private:
    std::vector<Engine::Ref<Engine::Object>> _objectsToDisableOnBroke;
};

/// Holds a fifth more while the driver presses hard, which its node "surge" shows.
class RoverPartSpeedPackBatterySpecialPhysics : public RoverPartBatterySpecialPhysics {
public:
    explicit RoverPartSpeedPackBatterySpecialPhysics(const PartTemplate& part);

    void EnablePartPhysicsOnInput() override { _followsThrottle = true; }
    void DisableBattery() override;

private:
    void OnDisable() override { EndBonus(); }
    void OnFixedUpdate() override;

    void SetBonus(bool active);
    void EndBonus();

    Engine::Ref<Engine::Animator> _batteryGreenEnergyAnimator;
    bool _followsThrottle = false;
    bool _isBonusEnergyActive = false;
};

}  // namespace Quarn::Physics

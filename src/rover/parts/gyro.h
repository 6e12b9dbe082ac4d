#pragma once

#include <limits>

#include "engine/base/curve.h"
#include "rover/parts/part_behaviour.h"

namespace Quarn::Physics {

/// A flywheel that turns the rover without touching the ground: while the driver holds gas or brake it twists the
/// rover one way or the other, harder the longer the pedal is held (the setting "force", by seconds held).
///
/// Its nodes: "indicator", a dial that stays level however the rover turns.
class RoverPartGyroSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    /// Whether the gyro's own body takes the twist, or else the cockpit's.
    static inline bool RotateAroundGyro = true;

    explicit RoverPartGyroSpecialPhysics(const PartTemplate& part);

    void SetupProperties() override;

    /// The twist at full pedal.
    float Power() const { return _power; }
    void SetPower(float value) { _power = value; }
    /// The bounds of the twist.
    float ForwardSpeed() const { return _forwardSpeed; }
    void SetForwardSpeed(float value) { _forwardSpeed = value; }
    float BackwardSpeed() const { return _backwardSpeed; }
    void SetBackwardSpeed(float value) { _backwardSpeed = value; }
    /// Seconds that a pedal has been held without a break.
    float TapTime() const { return _tapTime; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    Engine::Routine KeepIndicatorLevel();

    Engine::Ref<Engine::Body> _rb;
    Engine::Curve _forceModifier;
    Engine::Ref<Engine::Object> _rotationIndicator;
    Engine::RoutineHandle _rotationIndicatorCoroutine;
    float _tapTime = 0;
    float _power = std::numeric_limits<float>::quiet_NaN();
    float _forwardSpeed = std::numeric_limits<float>::quiet_NaN();
    float _backwardSpeed = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace Quarn::Physics

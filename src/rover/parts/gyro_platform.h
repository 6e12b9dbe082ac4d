#pragma once

#include <limits>

#include "rover/parts/hinge_joint_muscle.h"
#include "rover/parts/part_behaviour.h"

namespace Quarn::Physics {

/// A platform on a stick that keeps its angle in the world however the rover tilts, so that what rides on it stays
/// level. Two muscles hold it: the stick's in the frame of the part, the platform's in the world. They grow stronger
/// with the part's power and with the mass that rides on the platform (the setting "massMultiplier" per kg). Broken
/// or cut off, the platform hangs free.
///
/// Its nodes: "stick" hinged on the part, and "platform" hinged on the stick; the settings "stick" and "platform" tune
/// their muscles (`speed`: degrees a second by degrees off target, for each unit of the muscle's strength). A muscle
/// sets its body's spin outright each step, and its strength runs to hundreds under a heavy load, so the curve stays
/// small: a step must not turn the body past its angle, or the platform thrashes and flings what it carries.
class RoverPartGyroplatformSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    static constexpr float kPowerFactor = 8;
    static constexpr float kStickShare = 0.6f;

    explicit RoverPartGyroplatformSpecialPhysics(const PartTemplate& part);

    void SetupProperties() override;
    /// Once all joints exist, what the platform carries is known.
    void DisablePartPhysicsUntilInput() override;

    float Power() const { return _power; }
    void SetPower(float value) { _power = value; }
    /// The mass of the bodies held on the platform.
    float TotalConnectedMass() const { return totalConnectedMass; }
    HingeJointMuscle& PlatformMuscle() const { return *_platformMuscle; }
    HingeJointMuscle& StickMuscle() const { return *_stickMuscle; }

    float massMultiplier = 20;

private:
    void OnCreate() override;

    void RecalculateConnectedMass();
    void UpdatePlatformPower();
    void DisableGyroPlatform();

    Engine::Ref<HingeJointMuscle> _platformMuscle;
    Engine::Ref<HingeJointMuscle> _stickMuscle;
    float _power = std::numeric_limits<float>::quiet_NaN();
    float totalConnectedMass = 0;
};

}  // namespace Quarn::Physics

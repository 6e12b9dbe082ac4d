#pragma once

#include "engine/base/curve.h"
#include "engine/base/ordered_map.h"
#include "rover/wheels/wheel_component.h"

namespace Engine {
class HingeJoint;
class JsonReader;
class SliderJoint;
class SpringJoint;
class WheelJoint;
}  // namespace Engine

// What a wheel part is made of.
namespace Quarn::Physics {

/// A wheel with its motor, whose curve of torque by RPM any part behaviour may scale.
class Wheel {
public:
    /// Takes "motor", "maxTorque", "brakingTorque", "maxSpeed" and "maxBackSpeed".
    void Read(const Engine::JsonReader& settings);
    /// Gives it the default curve, if it has none.
    void InitIfNull();

    /// `x` scales the speeds and `y` the torques. An owner has one entry.
    void AddModificator(const Engine::Component& owner, float xModifier, float yModifier);
    void RemoveModificator(const Engine::Component& owner);

    /// With the modifiers. Its backward half mirrors the forward one at half the speed. Empty before the first.
    const Engine::Curve& motorForceCurve() const { return _parametrizedCurve; }
    float MaxWheelRPM() const;
    /// Negative.
    float MaxWheelBackRPM() const;

    Engine::Ref<RoverPartWheelComponentPhysics> WheelComponent;
    /// Of the default curve. At 0 or below, the wheel does not brake when it turns against the throttle.
    float MaxWheelMotorTorque = 1000;
    float BreakingMotorTorque = 400;

private:
    void Recalculate();

    float _maxWheelMotorSpeed = 160;
    float _maxWheelMotorBackSpeed = -80;
    Engine::Curve _motorForceCurve;
    Engine::Curve _parametrizedCurve;
    /// By the owner's instance id.
    Engine::OrderedMap<int, Engine::Vec2> _modificators;
};

/// A suspension that stiffens as it is compressed.
struct Spring {
    /// Takes the two joints of `holder`, and "travel", "frequency" and "damping".
    void Read(const Engine::Object& holder, const Engine::JsonReader& settings);
    bool HasJoints() const;
    /// Sets the travel, the axis and the spring at ratio 0.
    void Setup(float axisAngle);
    /// 100 when fully compressed, 0 when fully drawn out.
    float Ratio() const;
    /// Sets the spring to its curves at `ratio`.
    void Apply(float ratio);

    Engine::Ref<Engine::WheelJoint> WheelJoint2D;
    Engine::Ref<Engine::SliderJoint> SliderJoint2D;
    /// Frequency and damping ratio, by `Ratio`.
    Engine::Curve SpringForceCurve{{0, 0}, {100, 20}};
    Engine::Curve SpringDampingCurve{{0, 0}, {100, 20}};
    float LowerTranslation = -0.15f;
    float UpperTranslation = 0.15f;
};

/// A suspension on a swing arm.
struct HingeSpring {
    Engine::Ref<Engine::HingeJoint> HingeJoint2D;
    Engine::Ref<Engine::SpringJoint> SpringJoint2D;
    /// Frequency and damping ratio, by how far the arm is between its limits, in 0..1.
    Engine::Curve SpringForceCurve;
    Engine::Curve SpringDampingCurve;
    float LowerAngle = -30;
    float UpperAngle = 30;
};

/// The axle, which a damaged wheel wobbles on.
struct Hub {
    Engine::Ref<Engine::HingeJoint> HingeJoint2D;
    /// How far off centre it sits, in centimetres, by the fraction of health that is lost.
    Engine::Curve DistanseOfHubDamageCurve{{0, 0}, {1, 3}};
};

}  // namespace Quarn::Physics

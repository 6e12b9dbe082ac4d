/*
 * Holds a wheel's motor curve, torque over RPM, and the suspension's spring, whose stiffness
 * depends on its compression. The settings give a base curve, `InitIfNull` fills in a missing one,
 * and `Recalculate` derives from it the scaled curve that the RPM limits are read from. Until that
 * has run, both limits are 0.
 */
#include "rover/wheels/wheel.h"

#include <algorithm>
#include <cmath>

#include "core/presets/physic_presets.h"
#include "engine/base/log.h"
#include "engine/physics/joint.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

void Wheel::Read(const JsonReader& settings) {
    _motorForceCurve = ReadCurve(settings["motor"]);
    settings["maxTorque"].Into(MaxWheelMotorTorque);
    settings["brakingTorque"].Into(BreakingMotorTorque);
    settings["maxSpeed"].Into(_maxWheelMotorSpeed);
    settings["maxBackSpeed"].Into(_maxWheelMotorBackSpeed);
}

// A curve needs two keys to have a shape; with fewer, one is made from the limits. For a torque of
// 90 it gives 90 at either top speed and 30 at rest.
void Wheel::InitIfNull() {
    if (_motorForceCurve.Keys().size() > 1) return;
    _motorForceCurve = {{_maxWheelMotorBackSpeed, MaxWheelMotorTorque},
                        {0, MaxWheelMotorTorque / 3},
                        {_maxWheelMotorSpeed, MaxWheelMotorTorque}};
}

// An owner has one entry, so a second call replaces its first, with a warning.
void Wheel::AddModificator(const Component& owner, float xModifier, float yModifier) {
    if (_modificators.contains(owner.InstanceId())) Log::Warning("Wheel.AddModificator: modificator already applied.");
    _modificators[owner.InstanceId()] = {xModifier, yModifier};
    Recalculate();
}

void Wheel::RemoveModificator(const Component& owner) {
    _modificators.erase(owner.InstanceId());
    Recalculate();
}

// Starts from the base curve each time, so removing a modifier leaves no trace. Factors multiply:
// 1.5 and 2 on speed give 3. Keys below 0 are passed over, and the backward half is made from the
// forward keys.
void Wheel::Recalculate() {
    Vec2 scale(1);
    for (const auto& [owner, modifier] : _modificators) scale *= modifier;
    const float back = scale.x * Presets::PhysicPresets::MAX_SPEED_BACK_MODIFIER;

    _parametrizedCurve = {};
    for (const Curve::Key& key : _motorForceCurve.Keys()) {
        const float torque = key.value * scale.y;
        if (key.time == 0) {
            _parametrizedCurve.AddKey({0, torque, key.outTangent / back, key.outTangent / scale.x});
        } else if (key.time > 0) {
            _parametrizedCurve.AddKey({key.time * scale.x, torque, key.inTangent / scale.x, key.outTangent / scale.x});
            // Mirroring reverses the order in time, so the in and out tangents change places.
            _parametrizedCurve.AddKey({key.time * back, torque, key.outTangent / back, key.inTangent / back});
        }
    }
}

float Wheel::MaxWheelRPM() const {
    return _parametrizedCurve.Keys().empty() ? 0 : _parametrizedCurve.Keys().back().time;
}

// Relies on the keys lying in order of time, with the backward ones below 0.
float Wheel::MaxWheelBackRPM() const {
    return _parametrizedCurve.Keys().empty() ? 0 : _parametrizedCurve.Keys().front().time;
}

void Spring::Read(const Object& holder, const JsonReader& settings) {
    WheelJoint2D = holder.Get<WheelJoint>();
    SliderJoint2D = holder.Get<SliderJoint>();
    const Vec2 travel = settings["travel"].Vector({LowerTranslation, UpperTranslation});
    LowerTranslation = travel.x;
    UpperTranslation = travel.y;
    // An absent place would read as a curve without keys, so the default curve is kept instead.
    if (settings["frequency"].IsPresent()) SpringForceCurve = ReadCurve(settings["frequency"]);
    if (settings["damping"].IsPresent()) SpringDampingCurve = ReadCurve(settings["damping"]);
}

// Must hold before `Setup`, `Ratio` or `Apply`, which use the joints unchecked.
bool Spring::HasJoints() const {
    return WheelJoint2D && SliderJoint2D;
}

void Spring::Setup(float axisAngle) {
    SliderJoint2D->SetLimits(JointLimits{LowerTranslation, UpperTranslation});
    WheelJoint2D->SetAxisAngle(axisAngle);
    Apply(0);
}

// Compression in percent, 100 at the lower limit and 0 at the upper. With limits of -0.2 and 0.3,
// a translation of 0.05 gives 100 - 0.25 * 100 / 0.5 = 50.
float Spring::Ratio() const {
    const float lower = std::abs(LowerTranslation);
    return 100 - std::max(lower + SliderJoint2D->Translation(), 0.0f) * 100 / (std::abs(UpperTranslation) + lower);
}

void Spring::Apply(float ratio) {
    WheelJoint2D->SetSpring({SpringForceCurve.Evaluate(ratio), SpringDampingCurve.Evaluate(ratio)});
}

}  // namespace Quarn::Physics

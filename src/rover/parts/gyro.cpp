/*
 * Twists a body by the horizontal input, scaled by the catalogue's power and by a curve over how
 * long the input has been held. OnFixedUpdate applies the twist only while the part is enabled and
 * there is a black box. Separately, a routine that runs from OnEnable to OnDisable keeps the
 * optional indicator level.
 */
#include "rover/parts/gyro.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "rover/input/input_controller.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

/// The twist grows a little faster than the power, so that upgrades are felt.
constexpr float kPowerExponent = 1.1f;
constexpr float kPowerScale = 25;
constexpr float kStep = 0.05f;
/// Braking may twist harder than gas before it is cut.
constexpr float kBackwardShare = -1.87f;

}  // namespace

RoverPartGyroSpecialPhysics::RoverPartGyroSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part), _rb(part.Get<Body>()) {
    _forceModifier = ReadCurve(part.Settings()["force"]);
    if (Object* indicator = part.Root().Find("indicator")) _rotationIndicator = indicator;
}

void RoverPartGyroSpecialPhysics::SetupProperties() {
    const float power = RPE().PropertyValue(RoverPartProperties::Power);
    // A power of 10 gives about 315 and a power of 20 about 675, a little more than double.
    _power = std::pow(power, kPowerExponent) * kPowerScale;
    _forwardSpeed = _power / kStep;
    _backwardSpeed = _forwardSpeed * kBackwardShare;
}

void RoverPartGyroSpecialPhysics::OnEnable() {
    if (_rotationIndicator) _rotationIndicatorCoroutine = StartRoutine(KeepIndicatorLevel());
}

void RoverPartGyroSpecialPhysics::OnDisable() {
    _rotationIndicatorCoroutine.Stop();
}

void RoverPartGyroSpecialPhysics::OnFixedUpdate() {
    const float dir = InputController::Instance()->HorizontalForce.Value();
    // Counted before the check below, so the time runs on while the part is cut off. Going from
    // one direction straight to the other without a step at 0 does not restart it.
    _tapTime = dir != 0 ? _tapTime + Time::FixedDelta() : 0;
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    if (RPE().ElementState != RoverPhysicsElement::ElementStates::Enabled || !blackBox) return;
    float t = _power * dir;
    if (t < _backwardSpeed)
        t = _backwardSpeed;
    else if (t > _forwardSpeed)
        t = _forwardSpeed;
    const float torque = t * _forceModifier.Evaluate(_tapTime);
    Body* body = RotateAroundGyro ? _rb.Get() : blackBox->BlackBoxRigidbody();
    if (body) body->AddTorque(torque);
}

Routine RoverPartGyroSpecialPhysics::KeepIndicatorLevel() {
    while (true) {
        const Object& element = RPE().Owner();
        const float world = element.Angle();
        // Mirroring reverses the sense of the local angle: for an element at 30 degrees the
        // indicator gets -30, or 30 when the element is mirrored.
        _rotationIndicator->SetLocalAngle(element.LocalScale().x > 0 ? -world : world);
        co_await EndOfFrame();
    }
}

}  // namespace Quarn::Physics

#include "rover/input/input_controller.h"

#include "engine/scene/time.h"
#include "rover/ports.h"

using namespace Engine;
using Quarn::DriverButtonsPort;

namespace {

// How far an axis moves in a second: while its button is held, and on its way back.
constexpr float kPedalsAxisSensitivity = 0.8f;
constexpr float kPedalsAxisGravity = 2;
constexpr float kBoostAxisSensitivity = 15;
constexpr float kBoostAxisGravity = 15;

struct InputEvents {
    Event<> pressed;
};

}  // namespace

Event<>& InputController::OnInputPressed() {
    return PerRun<InputEvents>().pressed;
}

void InputController::OnUpdate() {
    if (!Quarn::RoverTrackPort->IsLevelMode()) return;
    HorizontalForce.Set(GetHorizontalForce());
    BoostForce.Set(GetBoostForce());
}

float InputController::GetHorizontalForce() {
    const bool gas = DriverButtonsPort->IsThrottlePressed();
    const bool brake = DriverButtonsPort->IsBrakePressed();
    if (gas || brake) OnInputPressed().Raise();

    const float target = gas == brake ? 0.0f : gas ? 1.0f : -1.0f;
    HorizontalForceTarget.Set(target);
    // The other pedal bites at once, without waiting for the first to come up.
    if (_xForce * target < 0) _xForce = 0;
    const float rate = target == 0 ? kPedalsAxisGravity : kPedalsAxisSensitivity;
    return _xForce = MoveTowards(_xForce, target, rate * Time::Delta());
}

float InputController::GetBoostForce() {
    if (_boostPressed) OnInputPressed().Raise();
    _boostPressed = DriverButtonsPort->IsBoostPressed();
    const float rate = _boostPressed ? kBoostAxisSensitivity : kBoostAxisGravity;
    return _boostForce = MoveTowards(_boostForce, _boostPressed ? 1.0f : 0.0f, rate * Time::Delta());
}

/*
 * Turns pointer presses into a held flag, a squash of the picture and events for listeners. Press
 * and release mirror each other: each replaces the running tween, sets the flag and raises its
 * event last, so a listener that polls the pedal already reads the new state. The boost button
 * swaps between two pictures instead, and resets the scale of both when disabled.
 */
#include "ui/race/race/rover_control_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "ui/motion/rover_tween_extensions.h"

namespace Quarn::UI {

using namespace Engine;

void RoverControlButton::SetColor(Color color) {
    _targetGraphic->SetColor(color);
}

void RoverControlButton::OnPointerDown(const PointerEvent& event) {
    RoverTweenExtensions::KillAndNull(_tween);
    _tween = Tweens::Scale(_targetGraphic->Owner(), Vec3(OnPressedScale, 0), OnPressedTime);
    _isPressed = true;
    OnDownDelegate.Raise(event);
}

void RoverControlButton::OnPointerUp(const PointerEvent& event) {
    RoverTweenExtensions::KillAndNull(_tween);
    _tween = Tweens::Scale(_targetGraphic->Owner(), Vec3(1), OnPressedTime);
    _isPressed = false;
    OnUpDelegate.Raise(event);
}

Subscriptions RoverControlButton::HookTutorial(bool /*onPointerDownEnd*/, std::function<void()> used) {
    Subscriptions hooks;
    hooks += OnDownDelegate.Subscribe([used = std::move(used)](const PointerEvent&) { used(); });
    return hooks;
}

void RoverControlButton::OnDisable() {
    // The killed tween will not bring the picture back, so its scale is restored directly.
    // OnUpDelegate stays silent here.
    if (_targetGraphic) _targetGraphic->Owner().SetLocalScale(Vec3(1));
    _isPressed = false;
    RoverTweenExtensions::KillAndNull(_tween);
}

void RoverControlBoostButton::SwitchButtonToMain(bool isActiveMain) {
    // True selects _otherGraphic, whatever the method's name suggests.
    SetTargetGraphic(isActiveMain ? _otherGraphic.Get() : _mainGraphic.Get());
    _mainGraphic->Owner().SetActive(!isActiveMain);
    _otherGraphic->Owner().SetActive(isActiveMain);
}

void RoverControlBoostButton::OnDisable() {
    if (_mainGraphic) _mainGraphic->Owner().SetLocalScale(Vec3(1));
    if (_otherGraphic) _otherGraphic->Owner().SetLocalScale(Vec3(1));
    AnimatedButtonWithGrayscale::OnDisable();
}

}  // namespace Quarn::UI

/*
 * Runs the endless pulse of the throttle, brake and boost pictures and the short settling that
 * ends it. Both motions share one tween handle, so starting either kills the other. The pulse can
 * start directly or wait for the window's opening to finish, and disabling the window settles it
 * unless the application is quitting.
 */
#include "ui/race/race/race_screen_animation.h"

#include "data/catalogue/catalogue_kinds.h"
#include "engine/tween/tweens.h"
#include "rover/race/rover_black_box.h"
#include "ui/race/race/rover_control_button.h"
#include "ui/race/race/touch_input.h"

namespace Quarn::UI {

using namespace Engine;
using Physics::RoverBlackBox;

RaceScreenAnimation::RaceScreenAnimation(Object& throttleImage, Object& brakeImage, Object& boostImage)
    : _throttleImage(throttleImage), _brakeImage(brakeImage), _boostImage(boostImage) {
    OpenEase = Ease::OutQuint;
    CloseEase = Ease::OutQuart;
    IgnoreTimeScale = true;
    UseFadeAnimation = true;
}

// Looked up afresh on each call; null when no TouchInput is found, so callers must check.
RoverControlButton* RaceScreenAnimation::ThrottleButton() const {
    const auto touch = TouchInput::Find();
    return touch ? touch->UiButtonThrottle.Get() : nullptr;
}

RoverControlButton* RaceScreenAnimation::BrakeButton() const {
    const auto touch = TouchInput::Find();
    return touch ? touch->UiButtonBrake.Get() : nullptr;
}

bool RaceScreenAnimation::HasBoost() const {
    const auto rover = RoverBlackBox::Instance();
    return rover && HasFlag(rover->GuiRoverControllers.Value(), GUI_ROVER_CONTROLLERS::Boost);
}

void RaceScreenAnimation::AwakeIdleAnimation(std::function<void()> onShowedCallback) {
    // Drops a wait left by an earlier call, so that one opening never runs two callbacks.
    _onShowed.Clear();
    _onShowed += OnFinishOpen.Subscribe([this, callback = std::move(onShowedCallback)] {
        // Once: the subscription ends here, and the callback with it, so keep a copy for the call.
        const auto run = callback;
        _onShowed.Clear();
        // The pulse starts before the callback, which therefore sees IsPulsing() true and may stop
        // it again.
        StartIdleAnimation();
        if (run) run();
    });
    SetPedalsColor();
}

void RaceScreenAnimation::StartIdleAnimation() {
    _pedalsTweener.Kill();
    Tween pulse = Tween::Sequence(*this)
                      .SetUnscaled()
                      .Join(Tweens::Scale(*_throttleImage, kPulseScale, kPulseTime).From(Vec3(1)))
                      .Join(Tweens::Scale(*_brakeImage, kPulseScale, kPulseTime).From(Vec3(1)));
    if (HasBoost()) pulse.Join(Tweens::Scale(*_boostImage, kPulseScale, kPulseTime));
    // Yoyo runs each loop back the other way: 1 to 1.15 in one second, then back to 1 in the next.
    _pedalsTweener = pulse.SetLoops(Tween::kEndless, LoopType::Yoyo).Play();
    _isPulsing = true;
    SetPedalsColor();
}

void RaceScreenAnimation::StopIdleAnimation() {
    _pedalsTweener.Kill();
    Tween settle = Tween::Sequence(*this)
                       .SetUnscaled()
                       .Join(Tweens::Scale(*_throttleImage, 1.0f, kStopTime))
                       .Join(Tweens::Scale(*_brakeImage, 1.0f, kStopTime));
    if (HasBoost()) settle.Join(Tweens::Scale(*_boostImage, 1.0f, kStopTime));
    _pedalsTweener = settle.Play();
    // Cleared at once, though the pictures take another half second to settle.
    _isPulsing = false;
    SetPedalsColor();
}

void RaceScreenAnimation::StartCloseAnimation() {
    RaiseCloseAnimation();
}

void RaceScreenAnimation::SetPedalsColor() const {
    for (RoverControlButton* pedal : {ThrottleButton(), BrakeButton()}) {
        if (pedal) pedal->SetColor(_pedalsNormalColor);
    }
}

void RaceScreenAnimation::OnDisable() {
    UiDefaultWindowAnimation::OnDisable();
    // On quitting, no new tween is built and neither the rover nor the touch input is looked up.
    if (!_isApplicationQuitting) StopIdleAnimation();
}

}  // namespace Quarn::UI

#include "ui/race/race/race_ports.h"

#include "rover/ports.h"
#include "ui/race/race/rover_control_button.h"
#include "ui/race/race/touch_input.h"

namespace Quarn::UI {

namespace {

/// A pedal counts only while the race screen is shown: a hidden pedal lets go by itself.
class DriverButtons final : public IDriverButtons {
public:
    bool IsThrottlePressed() const override { return IsHeld(&TouchInput::UiButtonThrottle); }
    bool IsBrakePressed() const override { return IsHeld(&TouchInput::UiButtonBrake); }
    bool IsBoostPressed() const override { return IsHeld(&TouchInput::UiButtonBoost); }

private:
    static bool IsHeld(Engine::Ref<RoverControlButton> TouchInput::* pedal) {
        // Never `Instance`, which would make a touch input without pedals while no race screen is shown.
        const Engine::Ref<TouchInput> touch = TouchInput::Find();
        if (!touch) return false;
        const Engine::Ref<RoverControlButton>& button = (*touch).*pedal;
        return button && button->IsRunning() && button->IsPressed();
    }
};

}  // namespace

void WireRacePorts() {
    DriverButtonsPort.Wire<DriverButtons>();
}

}  // namespace Quarn::UI

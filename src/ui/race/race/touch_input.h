#pragma once

#include "core/singletons/mb_singleton.h"

namespace Quarn::UI {

class RoverControlButton;

/// Names the three pedals of the race screen, which lives on that screen, so that the driver's input can poll them.
class TouchInput : public CoreToolkit::MBSingleton<TouchInput> {
public:
    TouchInput(RoverControlButton& throttle, RoverControlButton& brake, RoverControlButton& boost)
        : UiButtonThrottle(throttle), UiButtonBrake(brake), UiButtonBoost(boost) {}

    Engine::Ref<RoverControlButton> UiButtonThrottle;
    Engine::Ref<RoverControlButton> UiButtonBrake;
    Engine::Ref<RoverControlButton> UiButtonBoost;
};

}  // namespace Quarn::UI

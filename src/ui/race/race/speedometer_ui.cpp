/*
 * Maps the magnitudes of speed and acceleration to an arrow angle and an arc's fill, both capped
 * at full scale.
 */
#include "ui/race/race/speedometer_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"

namespace Quarn::UI {

void SpeedometerUI::SetSpeed(float speed) {
    float target =
        MIN_ARROW_DEGREE + (MAX_ARROW_DEGREE - MIN_ARROW_DEGREE) * std::min(std::abs(speed) / kFullScaleSpeed, 1.0f);
    const float change = target - _lastSpeedArrowDegree;
    // Speed 750 asks for -91 degrees; from 59 the first call stops at 54, and the arrow arrives
    // after 30 calls.
    if (std::abs(change) > kMaxArrowStep) target = _lastSpeedArrowDegree + std::copysign(kMaxArrowStep, change);
    _lastSpeedArrowDegree = target;
    _arrow->SetLocalAngle(target);
    _arrowShadow->SetLocalAngle(target);
}

void SpeedometerUI::SetAcceleration(float acceleration) {
    _accelerationIndicator->SetFillAmount(MIN_INDICATOR_FILLING + (MAX_INDICATOR_FILLING - MIN_INDICATOR_FILLING) *
                                                                      std::min(std::abs(acceleration), 1.0f));
}

}  // namespace Quarn::UI

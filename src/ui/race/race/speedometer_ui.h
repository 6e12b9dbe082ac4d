#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Quarn::UI {

/// The race screen's dial: an arrow for the speed and an arc for the acceleration. The race screen feeds both.
class SpeedometerUI final : public Engine::Component {
public:
    static constexpr float MIN_ARROW_DEGREE = 59;
    static constexpr float MAX_ARROW_DEGREE = -241;
    static constexpr float MIN_INDICATOR_FILLING = 0.15f;
    static constexpr float MAX_INDICATOR_FILLING = 0.85f;
    /// The speed at which the arrow reaches the end of the scale.
    static constexpr float kFullScaleSpeed = 1500;
    /// The arrow turns no faster than this in one frame.
    static constexpr float kMaxArrowStep = 5;

    SpeedometerUI(Engine::Object& arrow, Engine::Object& arrowShadow, Engine::Image& accelerationIndicator)
        : _arrow(arrow), _arrowShadow(arrowShadow), _accelerationIndicator(accelerationIndicator) {}

    /// Either sign reads as its magnitude.
    void SetSpeed(float speed);
    void SetAcceleration(float acceleration);
    float ArrowDegree() const { return _lastSpeedArrowDegree; }

private:
    Engine::Ref<Engine::Object> _arrow;
    Engine::Ref<Engine::Object> _arrowShadow;
    Engine::Ref<Engine::Image> _accelerationIndicator;
    float _lastSpeedArrowDegree = MIN_ARROW_DEGREE;
};

}  // namespace Quarn::UI

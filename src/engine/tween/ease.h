#pragma once

#include <memory>

#include "engine/base/curve.h"

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps the fraction of time that has passed to the fraction of the way gone: a named ease or a designer's curve.
class Easing {
public:
    static constexpr float kUsualOvershoot = 1.70158f;
    static constexpr float kUsualPeriod = 0.3f;

    /// `overshoot` shapes the back and elastic eases, `period` the elastic ones.
    Easing(Ease ease, float overshoot = kUsualOvershoot, float period = kUsualPeriod)
        : _ease(ease), _overshoot(overshoot), _period(period) {}
    /// The curve is stretched so that its last key falls on the end.
    Easing(Curve curve) : _curve(std::make_shared<const Curve>(std::move(curve))) {}

    float operator()(float time) const;

private:
    float In(float time) const;

    Ease _ease = Ease::Linear;
    float _overshoot = kUsualOvershoot;
    float _period = kUsualPeriod;
    std::shared_ptr<const Curve> _curve;
};

}  // namespace Engine

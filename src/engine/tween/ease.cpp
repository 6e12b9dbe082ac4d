#include "engine/tween/ease.h"

#include <algorithm>

namespace Engine {
namespace {

// After `Linear` the eases come in families of three, and the other two forms follow from the "in" form.
enum class Form { In, Out, InOut };

Form FormOf(Ease ease) {
    return static_cast<Form>((static_cast<int>(ease) - 1) % 3);
}
Ease InFormOf(Ease ease) {
    return static_cast<Ease>(static_cast<int>(ease) - static_cast<int>(FormOf(ease)));
}

float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float height) { return (t * kSpan - centre) * (t * kSpan - centre) + height; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Easing::operator()(float time) const {
    if (_curve) return _curve->Keys().empty() ? time : _curve->Evaluate(time * _curve->Keys().back().time);
    if (_ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
    switch (FormOf(_ease)) {
        case Form::In: return In(time);
        case Form::Out: return 1 - In(1 - time);
        default: return time < 0.5f ? In(2 * time) / 2 : 1 - In(2 - 2 * time) / 2;
    }
}

float Easing::In(float t) const {
    switch (InFormOf(_ease)) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InBack: {
            // Each half of the in-out form is half as tall, so it swings harder to overshoot as far.
            const float swing = _ease == Ease::InOutBack ? _overshoot * 1.525f : _overshoot;
            return t * t * ((swing + 1) * t - swing);
        }
        case Ease::InElastic: {
            const float amplitude = std::max(_overshoot, 1.0f);
            const float phase = (t - 1) * 2 * kPi / _period - std::asin(1 / amplitude);
            return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
        }
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace Engine

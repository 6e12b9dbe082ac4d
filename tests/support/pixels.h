#pragma once

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/color.h"

namespace Testing {

/// Matches a colour from a picture, within what rounding and filtering do to it.
inline auto LooksLike(Engine::Color expected, float tolerance = 0.02f) {
    const auto near = [tolerance](float channel) { return testing::FloatNear(channel, tolerance); };
    return testing::FieldsAre(near(expected.r), near(expected.g), near(expected.b), near(expected.a));
}

/// How bright a colour looks, from 0 for black to 1 for white.
inline float Luminance(Engine::Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// From 1, for two colours alike, to 21, for black and white.
inline float Contrast(Engine::Color one, Engine::Color other) {
    const float a = Luminance(one);
    const float b = Luminance(other);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

}  // namespace Testing

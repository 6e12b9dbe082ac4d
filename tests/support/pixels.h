#pragma once

#include <gmock/gmock.h>

#include "engine/base/color.h"

namespace Testing {

/// Matches a colour from a picture, within what rounding and filtering do to it.
inline auto LooksLike(Engine::Color expected, float tolerance = 0.02f) {
    const auto near = [tolerance](float channel) { return testing::FloatNear(channel, tolerance); };
    return testing::FieldsAre(near(expected.r), near(expected.g), near(expected.b), near(expected.a));
}

}  // namespace Testing

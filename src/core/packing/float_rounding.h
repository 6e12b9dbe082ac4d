#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Quarn::Backend {

/// A stored position, in hundredths.
struct SubclassPosition {
    int x = 0;
    int y = 0;

    bool operator==(const SubclassPosition&) const = default;
};

}  // namespace Quarn::Backend

/// Saves and ghosts store a float as a whole number of hundredths.
namespace FloatRounding {

inline constexpr int FLOAT_ACCURACY = 100;

/// The product is taken in single precision, and halves go to the even neighbour.
int ToIntFromFloat(float input);
float ToFloatFromInt(int input);
/// A text that is no number is logged, and gives 0.
float ToFloatFromIntStr(std::string_view input);
Engine::Vec3 ToV3FromSubPosition(Quarn::Backend::SubclassPosition position);
std::vector<Engine::Vec3> ToV3ListFromSubPosition(const std::vector<Quarn::Backend::SubclassPosition>& positions);
/// A `Vec3` converts to the argument, without its z.
Quarn::Backend::SubclassPosition ToSubclassPositionFromV3(Engine::Vec2 position);

}  // namespace FloatRounding

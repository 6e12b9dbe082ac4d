/*
 * Converts between floats and whole hundredths; positions go axis by axis through the same two
 * scalar conversions.
 */
#include "core/packing/float_rounding.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace FloatRounding {

using namespace Engine;
using Quarn::Backend::SubclassPosition;

int ToIntFromFloat(float input) {
    // 1.234 becomes 123, so a round trip gives back 1.23.
    return RoundToInt(input * static_cast<float>(FLOAT_ACCURACY));
}

float ToFloatFromInt(int input) {
    // The cast makes this a float division: 5 gives 0.05, not 0.
    return static_cast<float>(input) / FLOAT_ACCURACY;
}

float ToFloatFromIntStr(std::string_view input) {
    // The text holds hundredths as well, so "250" gives 2.5.
    if (const auto number = ParseDouble(input)) return static_cast<float>(*number) / FLOAT_ACCURACY;
    Log::Error("FloatRounding not converted: " + std::string(input));
    return 0;
}

Vec3 ToV3FromSubPosition(SubclassPosition position) {
    // Only x and y are stored, so z is set to 0.
    return {ToFloatFromInt(position.x), ToFloatFromInt(position.y), 0};
}

std::vector<Vec3> ToV3ListFromSubPosition(const std::vector<SubclassPosition>& positions) {
    std::vector<Vec3> points;
    points.reserve(positions.size());
    for (const SubclassPosition position : positions) points.push_back(ToV3FromSubPosition(position));
    return points;
}

SubclassPosition ToSubclassPositionFromV3(Vec2 position) {
    return {ToIntFromFloat(position.x), ToIntFromFloat(position.y)};
}

}  // namespace FloatRounding

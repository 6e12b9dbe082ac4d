#include "engine/text/distance_field.h"

#include <algorithm>

#include "engine/base/math.h"

namespace Engine {
namespace {

/// Replaces each squared distance by the least that its neighbours along one axis offer.
std::vector<float> Spread(const std::vector<float>& squared, int width, bool alongRows, int reach) {
    const int count = static_cast<int>(squared.size());
    const int stride = alongRows ? 1 : width;
    const int length = alongRows ? width : count / width;
    const float* from = squared.data();
    std::vector<float> result(squared.size());
    for (int at = 0; at < count; ++at) {
        const int place = alongRows ? at % width : at / width;
        float least = from[at];
        for (int step = 1; step <= reach && static_cast<float>(step * step) < least; ++step) {
            const auto way = static_cast<float>(step * step);
            if (place >= step) least = std::min(least, from[at - step * stride] + way);
            if (place + step < length) least = std::min(least, from[at + step * stride] + way);
        }
        result[static_cast<std::size_t>(at)] = least;
    }
    return result;
}

/// The squared distance from each pixel to the ink, or to the blank.
std::vector<float> SquaredDistances(const std::vector<std::uint8_t>& coverage, bool toInk, int width, int reach) {
    const auto far = static_cast<float>(4 * reach * reach);
    std::vector<float> squared;
    squared.reserve(coverage.size());
    for (const std::uint8_t value : coverage) {
        // A partly covered pixel tells how far the edge passes from its centre.
        const float share = static_cast<float>(toInk ? value : 255 - value) / 255;
        const float gap = std::max(0.5f - share, 0.0f);
        squared.push_back(share == 0 ? far : gap * gap);
    }
    return Spread(Spread(squared, width, true, reach), width, false, reach);
}

}  // namespace

std::vector<std::uint8_t> DistanceField(const std::vector<std::uint8_t>& coverage, int width, int reach) {
    const std::vector<float> outside = SquaredDistances(coverage, true, width, reach);
    const std::vector<float> inside = SquaredDistances(coverage, false, width, reach);
    std::vector<std::uint8_t> field(coverage.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const float depth = (std::sqrt(inside[i]) - std::sqrt(outside[i])) / static_cast<float>(reach);
        field[i] = static_cast<std::uint8_t>(Clamp01(0.5f + depth / 2) * 255 + 0.5f);
    }
    return field;
}

}  // namespace Engine

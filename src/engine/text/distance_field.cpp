/*
 * Finds the pixels along the shape's edge, lets each offer its distance to the pixels around it,
 * and keeps the smallest offer for each pixel. Distances carry no sign until the last loop, which
 * takes it from isInside and scales the result to a byte. Both `width` and `reach` must be above
 * zero, as the code divides by them.
 */
#include "engine/text/distance_field.h"

#include <algorithm>

#include "engine/base/math.h"

namespace Engine {

std::vector<std::uint8_t> DistanceField(const std::vector<std::uint8_t>& coverage, int width, int reach) {
    const int height = static_cast<int>(coverage.size()) / width;
    const std::uint8_t* ink = coverage.data();
    const auto isInside = [ink](int at) { return ink[at] >= 128; };

    const int span = reach + 1;
    // Saves a square root per pixel pair: with a reach of 10, an offset of 3 rows and 4 columns
    // finds 5 at index 3 * 11 + 4 = 37.
    std::vector<float> lengths;
    for (int y = 0; y < span; ++y) {
        for (int x = 0; x < span; ++x) lengths.push_back(glm::length(Vec2(x, y)));
    }

    // A pixel that no edge comes near keeps `reach`, which ends as 0 outside and 255 inside.
    std::vector<float> distances(coverage.size(), static_cast<float>(reach));
    const auto spreadFrom = [&, nearest = distances.data(), length = lengths.data()](int edgeX, int edgeY) {
        // Its coverage tells how deep inside the shape the pixel's centre lies.
        const float depth = static_cast<float>(ink[edgeY * width + edgeX]) / 255 - 0.5f;
        for (int y = std::max(edgeY - reach, 0); y < std::min(edgeY + span, height); ++y) {
            for (int x = std::max(edgeX - reach, 0), end = std::min(edgeX + span, width); x < end; ++x) {
                const int at = y * width + x;
                const float way = length[std::abs(y - edgeY) * span + std::abs(x - edgeX)];
                const float distance = isInside(at) ? way + depth : way - depth;
                if (distance < nearest[at]) nearest[at] = distance;
            }
        }
    };
    // The outermost pixels are skipped, as their neighbours would lie outside the buffer or on
    // another row.
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const int at = y * width + x;
            const auto differs = [&](int step) { return isInside(at + step) != isInside(at); };
            if (differs(-1) || differs(1) || differs(-width) || differs(width)) spreadFrom(x, y);
        }
    }

    std::vector<std::uint8_t> field(coverage.size());
    for (std::size_t at = 0; at < field.size(); ++at) {
        // With a reach of 10, half a pixel inside gives a share of 0.05 and the byte 134; half a
        // pixel outside gives 121.
        const float share = distances[at] / static_cast<float>(reach) * (isInside(static_cast<int>(at)) ? 1.0f : -1.0f);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds.
        field[at] = static_cast<std::uint8_t>(Clamp01(0.5f + share / 2) * 255 + 0.5f);
    }
    return field;
}

}  // namespace Engine

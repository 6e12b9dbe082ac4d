/*
 * Turns a 64-bit counter into mixed bits and derives integers, floats and points from them; each
 * run has two such sources, seeded from its options.
 */
#include "engine/base/random.h"

#include "engine/runtime.h"

namespace Engine {
namespace {

struct Sources {
    RandomSource game{Runtime::Current().Options().seed};
    RandomSource cosmetic{~Runtime::Current().Options().seed};
};

}  // namespace

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
    // In 64 bits, because the difference of two ints can overflow an int. A reversed range counts
    // down: (5, 2) gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(Index(static_cast<std::size_t>(std::abs(span))));
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly.
    return static_cast<float>(Next() >> 40) / 0xffffff;
}

Vec2 RandomSource::InsideUnitCircle() {
    // The root spreads points evenly over the area instead of crowding the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

RandomSource& Random() {
    return PerRun<Sources>().game;
}
RandomSource& CosmeticRandom() {
    return PerRun<Sources>().cosmetic;
}

}  // namespace Engine

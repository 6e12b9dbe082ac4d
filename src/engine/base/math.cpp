/*
 * Converts floating-point numbers to whole ones, wraps values and angles, and works on directions,
 * all without state. The integer conversions share one saturating cast, and the wrapping functions
 * build on `Repeat`.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/noise.hpp>

namespace Engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Casting NaN or a number beyond int's range is undefined, so NaN becomes 0 and the rest stop at
// the limits.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(double value) {
    return Saturate(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

float Repeat(float value, float length) {
    // The floor lifts negatives: -1 with length 3 gives 2. A tiny negative value can round to
    // `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // The shorter way round: from 350 to 10, -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

bool Approximately(float a, float b) {
    // The smallest normal float keeps the tolerance above zero, so 0 still matches 0.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Noise(float x, float y) {
    return glm::perlin(Vec2(x, y)) * 0.5f + 0.5f;
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    // Too short a vector gives zero instead of a division by almost nothing.
    return length > kShortestDirection ? vector / length : Vec3();
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float sin = std::sin(degrees * kDegToRad);
    const float cos = std::cos(degrees * kDegToRad);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

float AngleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) * kRadToDeg;
}

}  // namespace Engine

#pragma once

#include <glm/mat4x4.hpp>

#include "engine/base/math.h"

namespace Engine {

/// What a transform does in the screen's plane.
struct Affine {
    Affine() = default;
    Affine(Vec2 xAxis, Vec2 yAxis, Vec2 offset) : x(xAxis), y(yAxis), origin(offset) {}
    explicit Affine(const glm::mat4& matrix) : x(matrix[0]), y(matrix[1]), origin(matrix[3]) {}

    Vec2 Direction(Vec2 local) const { return x * local.x + y * local.y; }
    Vec2 Point(Vec2 local) const { return Direction(local) + origin; }
    /// The upright box around a transformed rectangle.
    Rect Box(const Rect& local) const {
        const Vec2 size = local.Size();
        return Rect::Around(Point(local.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
    }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    /// One that flattens the plane has none, and gives the one that sends everything to the origin.
    Affine Inverse() const {
        const float area = Cross(x, y);
        if (area == 0) return {{}, {}, {}};
        const Affine turn(Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area, {});
        return {turn.x, turn.y, -turn.Direction(origin)};
    }
    bool operator==(const Affine&) const = default;

    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/draw/affine.h"

namespace Engine {

/// One simple piece of a collider.
struct Shape {
    enum class Kind {
        /// Around its one point.
        Circle,
        /// Counter-clockwise, with at most `kMaxCorners` points.
        Convex,
        /// Solid on the right-hand side of the way along its points.
        Chain,
        /// A chain that returns to its start.
        Loop,
    };
    static constexpr std::size_t kMaxCorners = 8;

    Kind kind = Kind::Convex;
    std::vector<Vec2> points;
    float radius = 0;

    /// A circle stays one, and grows with the longer axis. A mirror keeps the solid side solid.
    Shape Placed(const Affine& placement) const;
    Rect Bounds() const;
};

/// Positive for a counter-clockwise outline.
float SignedArea(const std::vector<Vec2>& outline);
/// The centre of an outline that has an area.
Vec2 Centroid(const std::vector<Vec2>& outline);
/// Convex pieces that fill an outline of either winding. Empty when it has no area or crosses itself.
std::vector<Shape> SplitIntoConvex(std::vector<Vec2> outline);

}  // namespace Engine

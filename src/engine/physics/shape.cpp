/*
 * Places and measures collider shapes, and splits a simple outline into convex pieces small enough
 * for the physics backend. `SplitIntoConvex` cleans the outline, rejects one that crosses itself
 * and makes it counter-clockwise, then cuts off one triangle at a time with `CutEar`. Each
 * triangle is joined to earlier pieces through `Merged` wherever the result stays convex. All
 * these steps rest on the sign of `Turn`, so the winding has to be settled before the first cut.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

using Outline = std::vector<Vec2>;

/// Twice the area of a triangle that is too thin to count as a corner.
constexpr float kFlat = 1e-6f;

// Positive for a left turn at `b`, negative for a right turn, and twice the area of the triangle
// in size. (0,0), (1,0), (1,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

float TurnAt(const Outline& outline, std::size_t i) {
    const std::size_t n = outline.size();
    // Adding `n` before subtracting keeps the unsigned index from wrapping below zero: with 5
    // corners, the one before corner 0 is 4.
    return Turn(outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]);
}

void DropFlatCorners(Outline& outline) {
    for (std::size_t i = 0; outline.size() > 2 && i < outline.size();) {
        if (std::abs(TurnAt(outline, i)) > kFlat) {
            ++i;
            continue;
        }
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        // Removing a corner changes the turn at both its neighbours, one of which may have passed
        // already, so the scan starts over.
        i = 0;
    }
}

bool CrossesItself(const Outline& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            const Vec2 a = outline[i], b = outline[i + 1], c = outline[j], d = outline[(j + 1) % n];
            // Two edges cross when each one's ends lie on opposite sides of the other. Edges that
            // merely share a corner give a product of 0 and do not count, which covers the last
            // edge meeting the first.
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

// Removes one corner whose triangle holds no other point of the outline, and returns that
// triangle. Expects a counter-clockwise outline, since only left turns qualify.
std::optional<Outline> CutEar(Outline& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
        const auto isInside = [&](Vec2 p) {
            // Corners are compared by value, so another point at the same place as one of them
            // does not block the ear. A point on the triangle's border does.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) <= 0 || std::ranges::any_of(outline, isInside)) continue;
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        return Outline{a, b, c};
    }
    return std::nullopt;
}

/// The two pieces as one, when they share an edge and the result is still a convex piece.
std::optional<Outline> Merged(const Outline& a, const Outline& b) {
    // The two ends of the shared edge are counted twice, hence the 2: two triangles make 3 + 3 - 2
    // = 4 corners.
    if (a.size() + b.size() - 2 > Shape::kMaxCorners) return std::nullopt;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both pieces are counter-clockwise, so they run along a shared edge in opposite
            // directions. Exact comparison works because pieces copy their corners from the same
            // outline.
            if (a[i] != b[(j + 1) % b.size()] || a[(i + 1) % a.size()] != b[j]) continue;
            Outline merged;
            // Takes all of `a` but corner `i`, then all of `b` but corner `j`, so each end of the
            // shared edge appears once.
            for (std::size_t k = 1; k < a.size(); ++k) merged.push_back(a[(i + k) % a.size()]);
            for (std::size_t k = 1; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            for (std::size_t k = 0; k < merged.size(); ++k) {
                // Slightly negative turns pass as straight. The caller drops such corners once
                // merging is over.
                if (TurnAt(merged, k) < -kFlat) return std::nullopt;
            }
            return merged;
        }
    }
    return std::nullopt;
}

}  // namespace

Shape Shape::Placed(const Affine& placement) const {
    Shape placed = *this;
    for (Vec2& point : placed.points) point = placement.Point(point);
    // A mirroring placement has a negative determinant and reverses the winding, so the points are
    // reversed to restore it.
    if (Cross(placement.x, placement.y) < 0) std::ranges::reverse(placed.points);
    placed.radius *= std::max(glm::length(placement.x), glm::length(placement.y));
    return placed;
}

Rect Shape::Bounds() const {
    // Needs at least one point. The radius widens the box around each of them.
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = bounds.Union({point - radius, point + radius});
    return bounds;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // Adds up a fan of triangles from corner 0. Those outside a concave outline count negative and
    // cancel out. A unit square gives (1 + 1) / 2 = 1.
    for (std::size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

Vec2 Centroid(const Outline& outline) {
    // Measured from a corner, which keeps the precision far from the origin.
    Vec2 sum;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        const Vec2 b = outline[i - 1] - outline[0], c = outline[i] - outline[0];
        sum += (b + c) * Cross(b, c);
    }
    // Each triangle's centre is (b + c) / 3 from the first corner and its weight is half the cross
    // product, hence the 6. For a unit square at the origin the sum is (3, 3) and the area 1,
    // giving (0.5, 0.5).
    return outline[0] + sum / (6 * SignedArea(outline));
}

std::vector<Shape> SplitIntoConvex(Outline outline) {
    DropFlatCorners(outline);
    if (CrossesItself(outline)) return {};
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);

    std::vector<Outline> pieces;
    // A cut can leave its neighbours in line, and a flat corner is never an ear, so the outline is
    // cleaned after each one.
    for (; outline.size() > 2; DropFlatCorners(outline)) {
        std::optional<Outline> piece = CutEar(outline);
        // Without an ear the whole split fails, rather than returning pieces that cover just part
        // of the outline.
        if (!piece) return {};
        // Fewer and fatter pieces leave fewer seams to catch on.
        for (std::size_t i = pieces.size(); i-- > 0;) {
            if (auto merged = Merged(pieces[i], *piece)) {
                piece = std::move(merged);
                // Walking backwards keeps the indices still to come valid after the erase. The
                // grown piece goes on to try the remaining ones.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        pieces.push_back(std::move(*piece));
    }

    std::vector<Shape> shapes;
    for (Outline& piece : pieces) {
        DropFlatCorners(piece);
        shapes.push_back({Shape::Kind::Convex, std::move(piece)});
    }
    return shapes;
}

}  // namespace Engine

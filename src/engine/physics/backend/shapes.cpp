/*
 * Converts the engine's shapes to Box2D's, and returns null where Box2D would stop on an assertion
 * or could not simulate the result. Points closer together than Box2D tolerates are merged first,
 * and the size is tested on what remains.
 */
#include "engine/physics/backend/shapes.h"

#include <algorithm>

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {
namespace {

// With Box2D's usual slop of 0.005 this is 0.0075. The margin above the slop keeps rounding from
// taking an edge below what Box2D accepts.
constexpr float kShortestEdge = 1.5f * b2_linearSlop;

// Distance is measured from the last point kept, so a run of tiny steps does not vanish as a
// whole: of 0, 0.005 and 0.010 along a line, the first and the last stay. In a closed outline the
// end must also keep clear of the start, and gives way to it.
std::vector<Vec2> WithoutTinyEdges(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> kept;
    for (const Vec2& point : points) {
        if (kept.empty() || glm::distance(point, kept.back()) > kShortestEdge) kept.push_back(point);
    }
    while (closed && kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= kShortestEdge) kept.pop_back();
    return kept;
}

std::unique_ptr<b2Shape> MakeCircle(const Shape& shape) {
    if (shape.radius < b2_linearSlop) return nullptr;
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToBackend(shape.points.front());
    circle->m_radius = shape.radius;
    return circle;
}

// The corners must be convex, run counter-clockwise and number at most b2_maxPolygonVertices. The
// fields are filled in directly, so Box2D does not work out a hull of its own.
std::unique_ptr<b2Shape> MakePolygon(const Shape& shape) {
    const std::vector<Vec2> corners = WithoutTinyEdges(shape.points, true);
    if (SignedArea(corners) < kShortestEdge * kShortestEdge) return nullptr;
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->m_count = static_cast<int>(corners.size());
    polygon->m_centroid = ToBackend(Centroid(corners));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
        polygon->m_vertices[i] = ToBackend(corners[i]);
        // Outwards for a counter-clockwise outline: a bottom edge along (1, 0) gets the normal (0,
        // -1).
        polygon->m_normals[i] = {along.y, -along.x};
    }
    return polygon;
}

std::unique_ptr<b2Shape> MakeChain(const Shape& shape) {
    const bool closed = shape.kind == Shape::Kind::Loop;
    std::vector<b2Vec2> points;
    for (const Vec2& point : WithoutTinyEdges(shape.points, closed)) points.push_back(ToBackend(point));
    const int count = static_cast<int>(points.size());
    // Fewer points than this fail Box2D's assertions; merging may have left too few.
    if (count < (closed ? 3 : 2)) return nullptr;
    // Box2D's chains are solid on the left.
    std::ranges::reverse(points);
    // An open chain needs a neighbour beyond each end: for points at x 0 and 1 they lie at -1 and
    // 2.
    auto chain = std::make_unique<b2ChainShape>();
    if (closed) {
        chain->CreateLoop(points.data(), count);
    } else {
        // Taken to run straight on, so that two chains can meet without a bump.
        chain->CreateChain(points.data(), count, 2 * points[0] - points[1], 2 * points.back() - points.rbegin()[1]);
    }
    return chain;
}

}  // namespace

std::unique_ptr<b2Shape> ToBackend(const Shape& shape) {
    // One infinity or NaN among the three makes the sum not finite; opposite infinities add up to
    // NaN.
    const auto isFinite = [&](Vec2 point) { return std::isfinite(point.x + point.y + shape.radius); };
    if (!std::ranges::all_of(shape.points, isFinite)) return nullptr;
    switch (shape.kind) {
        case Shape::Kind::Circle: return MakeCircle(shape);
        case Shape::Kind::Convex: return MakePolygon(shape);
        default: return MakeChain(shape);
    }
}

}  // namespace Engine

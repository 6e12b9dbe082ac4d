/*
 * Draws the points as a chain of quads. Draw measures the distance along the line to each point,
 * which places the sprite, and LeftOf gives the offset from a point to the band's edge.
 * Neighbouring quads share that offset at their common point, so corners have no gaps.
 */
#include "engine/draw/line_renderer.h"

#include "engine/draw/painter.h"

namespace Engine {
namespace {

/// How many half widths the tip of a sharp corner may stand out.
constexpr float kLongestMitre = 2;

}  // namespace

LineRenderer::LineRenderer(Sprite sprite, float width, Space space)
    : _sprite(std::move(sprite)), _width(width), _space(space) {}

void LineRenderer::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    ShapeChanged();
}

Rect LineRenderer::ShapeBounds() const {
    if (_points.empty()) return {};
    Rect bounds{_points.front(), _points.front()};
    // A corner stands out by at most half the width times `kLongestMitre`, which is one width, so
    // a box two widths across holds it.
    for (const Vec2& point : _points) bounds = bounds.Union(Rect::Around(point, Vec2(_width * kLongestMitre)));
    return bounds;
}

void LineRenderer::Draw(Painter& painter) const {
    const std::size_t count = _points.size();
    if (count < 2 || _width <= 0) return;
    std::vector<float> distances{0};
    // A loop gets one more distance, for the way back to the first point: three points give four
    // distances and three quads.
    for (std::size_t i = 1; i < count + (_loop ? 1 : 0); ++i) {
        distances.push_back(distances.back() + glm::distance(_points[i - 1], _points[i % count]));
    }
    // All points coincide, and a stretched sprite would divide by this length.
    if (distances.back() == 0) return;

    const bool tiled = _sprite.Page().Wrapping() != Texture::Wrap::Clamp;
    const float tileLength = tiled ? _width * _sprite.Size().x / _sprite.Size().y : distances.back();
    const float start = tiled ? Repeat(_textureOffset, 1) : 0;
    const auto edge = [&](std::size_t i, float side) {
        return Vertex{_points[i % count] + LeftOf(i % count) * side,
                      _sprite.UvAt({start + distances[i] / tileLength, (side + 1) / 2})};
    };
    std::vector<Vertex> quads;
    for (std::size_t i = 1; i < distances.size(); ++i) {
        quads.insert(quads.end(), {edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)});
    }
    painter.DrawQuads(_sprite.Page(), quads, Tint());
}

Vec2 LineRenderer::LeftOf(std::size_t index) const {
    const std::size_t count = _points.size();
    const Vec2 point = _points[index];
    // The open ends lack one neighbour, so its direction is zero and the other alone sets the
    // slant.
    const Vec2 in = _loop || index > 0 ? Normalized(point - _points[(index + count - 1) % count]) : Vec2();
    const Vec2 out = _loop || index + 1 < count ? Normalized(_points[(index + 1) % count] - point) : Vec2();
    const Vec2 along = Normalized(in + out);
    // A right-angled corner has a dot product of about 0.71, which moves its edge out to 1.41 half
    // widths. The last term caps that at 2 and keeps a line that doubles back from dividing by
    // zero.
    const float narrowing = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
    return Vec2(-along.y, along.x) * (_width / 2 / narrowing);
}

}  // namespace Engine

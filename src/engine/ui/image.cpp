/*
 * Paints a sprite whole, sliced or partly filled. Area decides the rectangle for painting and
 * masking alike, and HasFixedBorder decides whether slicing applies. The fills work in fractions
 * from 0 to 1, which PaintTriangles maps to both the rectangle and the sprite.
 */
#include "engine/ui/image.h"

#include "engine/draw/painter.h"

namespace Engine {
namespace {

/// Where a ray from the middle of the unit square leaves it.
Vec2 RimPoint(float degrees) {
    const Vec2 direction = Rotated({1, 0}, degrees);
    // Dividing by the larger component puts the point on an edge: 0 degrees gives (1, 0.5) and 45
    // degrees the corner (1, 1).
    return Anchor::kCentre + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
    if (std::exchange(_sprite, sprite).Size() != sprite.Size()) Layout::MarkDirty(Owner());
}

void Image::SetNativeSize() {
    if (_sprite) Box().SetSize(_sprite.Size());
}

void Image::SetFill(FillMethod method, float startAngle) {
    _mode = ImageMode::Filled;
    _fillMethod = method;
    _fillStart = startAngle;
}

bool Image::HasFixedBorder() const {
    return _sprite.HasBorder() && !_keepsAspect;
}

LayoutSize Image::Measure(Axis axis) const {
    const SpriteBorder& border = _sprite.Border();
    const Vec2 borders = Vec2(border.left + border.right, border.bottom + border.top) * _pixelScale;
    // Chosen for each axis: with borders of 10 left and right, none above or below, and a pixel
    // scale of 2, a sprite 64 high prefers 40 by 64.
    return {.preferred = HasFixedBorder() && borders[axis] > 0 ? borders[axis] : _sprite.Size()[axis]};
}

Rect Image::Area() const {
    const Rect rect = Box().LocalRect();
    if (!_keepsAspect || !_sprite) return rect;
    const Vec2 room = rect.Size() / _sprite.Size();
    const Vec2 size = _sprite.Size() * std::min(room.x, room.y);
    // Local coordinates count from the pivot. A square sprite in 200 by 100 becomes 100 by 100,
    // from -50 to 50 with a central pivot and from 0 to 100 with one at the bottom left.
    return {-size * Box().Pivot(), size * (1.0f - Box().Pivot())};
}

void Image::Paint(Painter& painter, Color tint) const {
    const Rect area = Area();
    const Color color = GetColor() * tint;
    if (area.Width() <= 0 || area.Height() <= 0 || !painter.IsVisible(area)) return;
    if (_mode == ImageMode::Filled) {
        // Relies on the order of FillMethod, with the round methods last; PaintLinearFill likewise
        // needs the vertical ones after the horizontal.
        _fillMethod >= FillMethod::Clockwise ? PaintRoundFill(painter, color) : PaintLinearFill(painter, color);
    } else if (HasFixedBorder()) {
        painter.DrawSliced(_sprite, area, color, _pixelScale);
    } else {
        painter.DrawSprite(_sprite, area, color);
    }
}

void Image::PushAsMask(Painter& painter) const {
    painter.PushMask(_sprite, Area(), HasFixedBorder() ? _pixelScale : 0);
}

void Image::PaintLinearFill(Painter& painter, Color color) const {
    Vec2 min(0), max(1);
    const Axis axis = _fillMethod >= FillMethod::BottomToTop ? kVertical : kHorizontal;
    const bool reversed = _fillMethod == FillMethod::RightToLeft || _fillMethod == FillMethod::TopToBottom;
    // An amount of 0.25 from right to left leaves x from 0.75 to 1.
    reversed ? min[axis] = 1 - _fillAmount : max[axis] = _fillAmount;
    if (!HasFixedBorder()) return PaintTriangles(painter, {min, {max.x, min.y}, max, min, max, {min.x, max.y}}, color);
    const Rect area = Area();
    // Clips the full sliced sprite instead of shrinking it, so that its borders keep their size at
    // any amount.
    painter.PushClip({area.min + area.Size() * min, area.min + area.Size() * max});
    painter.DrawSliced(_sprite, area, color, _pixelScale);
    painter.PopClip();
}

void Image::PaintRoundFill(Painter& painter, Color color) const {
    const float sweep = 360 * _fillAmount;
    // A clockwise fill is built backwards from its end, so the loop can always count upwards. A
    // quarter from 90 has a sweep of 90 and begins at 0: the triangles span 0 to 45 and 45 to 90.
    // Splitting at the corners keeps each outer edge on a straight side. An amount of 0 adds no
    // triangle.
    const float first = _fillMethod == FillMethod::Clockwise ? _fillStart - sweep : _fillStart;
    std::vector<Vec2> fan;
    // One triangle from corner to corner of the rectangle.
    float corner = 45 + 90 * std::floor((first + 45) / 90);
    for (float from = first; from < first + sweep; from = corner, corner += 90) {
        fan.insert(fan.end(), {Anchor::kCentre, RimPoint(from), RimPoint(std::min(corner, first + sweep))});
    }
    PaintTriangles(painter, fan, color);
}

void Image::PaintTriangles(Painter& painter, const std::vector<Vec2>& fractions, Color color) const {
    const Rect area = Area();
    std::vector<Vertex> vertices;
    vertices.reserve(fractions.size());
    for (const Vec2& fraction : fractions)
        vertices.push_back({area.min + area.Size() * fraction, _sprite.UvAt(fraction)});
    painter.DrawTriangles(_sprite.Page(), vertices, color);
}

}  // namespace Engine

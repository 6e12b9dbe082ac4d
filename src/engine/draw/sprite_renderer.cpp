/*
 * Draws one sprite around its object's origin, mirrored or resized on request. Setters that alter
 * the box end in ShapeChanged, as the index would otherwise keep the old one.
 */
#include "engine/draw/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/draw/painter.h"

namespace Engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, std::string sortingLayer, int order) : _sprite(std::move(sprite)) {
    SetSorting(std::move(sortingLayer), order);
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    ShapeChanged();
}

void SpriteRenderer::SetFlipX(bool flip) {
    _mirror.x = flip ? -1 : 1;
    ShapeChanged();
}

void SpriteRenderer::SetFlipY(bool flip) {
    _mirror.y = flip ? -1 : 1;
    ShapeChanged();
}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    ShapeChanged();
}

Rect SpriteRenderer::ShapeBounds() const {
    const Rect area = UnflippedArea();
    // Mirroring moves only the centre: an area from -1 to 3 has its centre at 1, and flipped it
    // runs from -3 to 1.
    return Rect::Around(area.Centre() * _mirror, area.Size());
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!_sprite) return;
    // Scaling on the right mirrors in the sprite's own space, about the pivot, before the object's
    // transform applies.
    if (_mirror != Vec2(1)) painter.SetTransform(glm::scale(painter.Transform(), Vec3(_mirror, 1)));
    if (!_size) {
        painter.DrawSprite(_sprite, UnflippedArea(), Tint());
    } else {
        painter.DrawSliced(_sprite, UnflippedArea(), Tint(), 1 / _sprite.PixelsPerUnit());
    }
}

Rect SpriteRenderer::UnflippedArea() const {
    const Vec2 size = Size();
    return {-_sprite.Pivot() * size, (1.0f - _sprite.Pivot()) * size};
}

}  // namespace Engine

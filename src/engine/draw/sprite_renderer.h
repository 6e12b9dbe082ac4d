#pragma once

#include <optional>

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace Engine {

/// Draws a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, std::string sortingLayer = kDefaultSortingLayer, int order = 0);

    const Sprite& GetSprite() const { return _sprite; }
    /// An empty one draws nothing.
    void SetSprite(Sprite sprite);

    /// Mirrors about the pivot.
    bool FlipX() const { return _mirror.x < 0; }
    bool FlipY() const { return _mirror.y < 0; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    /// In local units: the sprite's own, until one is set. A size of its own stretches only the sprite's middle.
    Vec2 Size() const { return _size.value_or(_sprite.Bounds().Size()); }
    void SetSize(Vec2 size);
    bool HasOwnSize() const { return _size.has_value(); }

    Rect ShapeBounds() const override;
    void Draw(Painter& painter) const override;

private:
    Rect UnflippedArea() const;

    Sprite _sprite;
    Vec2 _mirror{1};
    std::optional<Vec2> _size;
};

}  // namespace Engine

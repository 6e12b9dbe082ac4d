#pragma once

#include <vector>

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace Engine {

/// Draws a band of even width through a list of points.
class LineRenderer : public Renderer {
public:
    /// A repeating sprite is tiled along the line in its own proportions, with its top on the left-hand side; any other
    /// is stretched from end to end. Without one the line is plain.
    explicit LineRenderer(Sprite sprite = {}, float width = 0.1f, Space space = Space::World);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    /// Joins the last point to the first.
    void SetLoop(bool loop) { _loop = loop; }
    /// Slides a repeating sprite toward the first point, in tiles.
    float TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(float tiles) { _textureOffset = tiles; }

    Rect ShapeBounds() const override;
    Space ShapeSpace() const override { return _space; }
    void Draw(Painter& painter) const override;

private:
    /// From the point at `index` to the band's left edge.
    Vec2 LeftOf(std::size_t index) const;

    Sprite _sprite;
    float _width;
    Space _space;
    std::vector<Vec2> _points;
    bool _loop = false;
    float _textureOffset = 0;
};

}  // namespace Engine

#pragma once

#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

enum class ImageMode {
    /// The sprite's border keeps its size. A sprite without one is stretched evenly.
    Sliced,
    /// Only the part given by the fill amount shows.
    Filled,
};

enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// A sprite in a rectangle, or a flat colour when it has none. Sliced at first. A pixel of the sprite is one unit.
class Image : public Graphic, public LayoutSource {
public:
    Image() = default;
    explicit Image(Sprite sprite, Color color = {}) : _sprite(std::move(sprite)) { SetColor(color); }
    explicit Image(std::string_view spriteName, Color color = {}) : Image(Sprite::Find(spriteName), color) {}
    explicit Image(Color color) { SetColor(color); }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    void SetSprite(std::string_view name) { SetSprite(Sprite::Find(name)); }
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();

    ImageMode Mode() const { return _mode; }
    /// The sprite is fitted into the rectangle, toward its pivot, and not distorted. Then it is not sliced either.
    void SetKeepsAspect(bool keeps) { _keepsAspect = keeps; }
    /// Units to one pixel of a border.
    void SetPixelScale(float scale) { _pixelScale = scale; }

    /// Makes it `Filled`. The two round methods start at `startAngle`, which is the top by default.
    void SetFill(FillMethod method, float startAngle = 90);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter, Color tint) const override;
    /// Makes its sprite the painter's mask.
    void PushAsMask(Painter& painter) const;
    /// The sprite's size; of a sliced one, its borders.
    LayoutSize Measure(Axis axis) const override;

private:
    Rect Area() const;
    bool HasFixedBorder() const;
    void PaintLinearFill(Painter& painter, Color color) const;
    void PaintRoundFill(Painter& painter, Color color) const;
    void PaintTriangles(Painter& painter, const std::vector<Vec2>& fractions, Color color) const;

    Sprite _sprite;
    ImageMode _mode = ImageMode::Sliced;
    FillMethod _fillMethod = FillMethod::LeftToRight;
    float _fillStart = 90;
    float _fillAmount = 1;
    float _pixelScale = 1;
    bool _keepsAspect = false;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <string>

#include "engine/draw/renderer.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// A text in the world, such as a damage number or a sign. Its style's size and its box are in local units.
class WorldText : public Renderer {
public:
    /// The box is centred on the object. An empty one makes the object the point that the text is aligned to.
    explicit WorldText(std::string text = {}, TextStyle style = {.size = 1}, Vec2 box = {})
        : _text(std::move(text)), _style(std::move(style)), _box(box) {}

    const std::string& Value() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }

    Rect ShapeBounds() const override;
    void Draw(Painter& painter) const override { Layout().Draw(painter, Tint()); }

private:
    const TextLayout& Layout() const;
    void Invalidate();

    std::string _text;
    TextStyle _style;
    Vec2 _box;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace Engine

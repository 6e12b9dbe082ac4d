#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

/// Rich text set into its rectangle. The style's colour is the graphic's colour: tags and inline sprites keep their
/// own, and follow only its alpha. Unlike other graphics it is no hit target at first.
class Text : public Graphic, public LayoutSource {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
    void SetSpriteSheet(SpriteSheet sprites);

    /// At its full size: the width without wrapping, and the height at the width that the rectangle has now.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// As it is drawn, in the coordinates of `Box().LocalRect()`.
    const TextLayout& Lines() const;
    bool Overflows() const { return !_text.empty() && Lines().Overflows(); }

    void Paint(Painter& painter, Color tint) const override;
    LayoutSize Measure(Axis axis) const override;

private:
    /// Worked out when first needed.
    struct Cache {
        std::optional<TextLayout> lines;
        Rect linesBox;
        Color linesColor;
        std::optional<Vec2> unwrappedSize;
        std::optional<float> wrappedHeight;
        float wrappedAt = 0;
    };

    Vec2 UnwrappedSize() const;
    void Invalidate();

    std::string _text;
    TextStyle _style;
    mutable Cache _cache;
};

}  // namespace Engine

#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

class Painter;

enum class FontWeight { Regular, Bold };
enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The names of the sprites that `<sprite=N>` stands for, by number.
using SpriteSheet = std::shared_ptr<const std::vector<std::string>>;

/// The sheet of every text whose style names none.
void SetDefaultSpriteSheet(SpriteSheet sheet);

/// How a text looks. Lengths are in the units of its box.
struct TextStyle {
    /// The height of an em.
    float size = 36;
    /// Above 0, a text that does not fit its box shrinks, but not below this size.
    float minSize = 0;
    FontWeight weight = FontWeight::Bold;
    Color color;
    /// As a fraction of the size; up to 0.18.
    float outline = 0;
    Color outlineColor = Color::Hex(0x1b2238);
    HorizontalAlign horizontal = HorizontalAlign::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Breaks lines between words, and between Chinese characters.
    bool wrap = false;
    float lineSpacing = 1;
    /// Reads `<color=#RRGGBB>`, `<size=40>`, `<size=80%>`, `<b>`, their closing tags and `<sprite=N color=#RRGGBB>`.
    /// Anything else in angle brackets is shown as it stands.
    bool rich = true;
    SpriteSheet sprites;

    bool operator==(const TextStyle&) const = default;
};

/// A text set into a box: broken into lines, aligned, and ready to draw any number of times. Needs no window.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The room that the text takes at its full size when lines may be `width` long.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = kUnbounded);

    /// What the lines cover, in the coordinates of the box.
    const Rect& Bounds() const;
    /// The size after shrinking.
    float FontSize() const;
    int LineCount() const;
    /// True when it does not fit the box even after shrinking.
    bool Overflows() const;

    /// Draws with the painter's current transform and clip. `tint` multiplies the colours.
    void Draw(Painter& painter, Color tint = {}) const;

private:
    struct Data;
    const Data& Get() const;

    std::shared_ptr<const Data> _data;
};

}  // namespace Engine

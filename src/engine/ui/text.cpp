/*
 * Holds a string with its style, and keeps the laid-out lines and measured sizes in a cache that
 * const methods fill on demand. Changes that can alter the size go through Invalidate, which drops
 * the whole cache and marks the layout dirty. Paint draws the same lines that Lines hands to
 * callers, and skips them when their bounds are not visible.
 */
#include "engine/ui/text.h"

#include "engine/draw/painter.h"

namespace Engine {

Text::Text(std::string text, const TextStyle& style) : _text(std::move(text)), _style(style) {
    SetColor(style.color);
    SetHitTarget(false);
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

TextStyle Text::Style() const {
    TextStyle style = _style;
    // The graphic owns the colour, so the one stored in `_style` may be out of date.
    style.color = GetColor();
    return style;
}

void Text::SetStyle(const TextStyle& style) {
    if (style == Style()) return;
    _style = style;
    SetColor(style.color);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_style.size, size) != size) Invalidate();
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    _style.horizontal = horizontal;
    _style.vertical = vertical;
    // Only the lines are dropped: the measured sizes are taken not to depend on alignment, and the
    // layout is not marked dirty.
    _cache.lines.reset();
}

void Text::SetSpriteSheet(SpriteSheet sprites) {
    _style.sprites = std::move(sprites);
    Invalidate();
}

void Text::Invalidate() {
    _cache = {};
    Layout::MarkDirty(Owner());
}

Vec2 Text::UnwrappedSize() const {
    if (!_cache.unwrappedSize) _cache.unwrappedSize = _text.empty() ? Vec2() : TextLayout::Measure(_text, _style);
    return *_cache.unwrappedSize;
}

float Text::PreferredWidth() const {
    // Rounded up, so that a rectangle of just this width does not wrap the last word.
    return std::ceil(UnwrappedSize().x);
}

float Text::PreferredHeight() const {
    const float width = Box().Width();
    if (!_style.wrap || UnwrappedSize().x <= width) return std::ceil(UnwrappedSize().y);
    // The exchange stands first so that it runs each time; behind the `||`, a missing height would
    // skip it and leave `wrappedAt` out of date.
    if (std::exchange(_cache.wrappedAt, width) != width || !_cache.wrappedHeight) {
        _cache.wrappedHeight = TextLayout::Measure(_text, _style, width).y;
    }
    return std::ceil(*_cache.wrappedHeight);
}

LayoutSize Text::Measure(Axis axis) const {
    return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

const TextLayout& Text::Lines() const {
    const Rect box = Box().LocalRect();
    // Alpha is kept out of the comparison, so a fade reuses the lines, and Paint brings the alpha
    // in through the tint.
    const Color color = GetColor().WithAlpha(1);
    if (!_cache.lines || _cache.linesBox != box || _cache.linesColor != color) {
        TextStyle style = _style;
        style.color = color;
        _cache.lines.emplace(_text, style, box);
        _cache.linesBox = box;
        _cache.linesColor = color;
    }
    return *_cache.lines;
}

void Text::Paint(Painter& painter, Color tint) const {
    if (!_text.empty() && painter.IsVisible(Lines().Bounds())) Lines().Draw(painter, tint.WithAlpha(tint.a * Alpha()));
}

}  // namespace Engine

/*
 * Keeps the layout of a text until the text changes, and builds the next one when a draw or the
 * bounds ask for it.
 */
#include "engine/text/world_text.h"

namespace Engine {

void WorldText::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

Rect WorldText::ShapeBounds() const {
    const float outline = _style.outline * _style.size;
    return {Layout().Bounds().min - outline, Layout().Bounds().max + outline};
}

const TextLayout& WorldText::Layout() const {
    if (!_layout) _layout.emplace(_text, _style, Rect::Around({}, _box));
    return *_layout;
}

void WorldText::Invalidate() {
    // Dropped before the notice, so bounds asked for from then on are the new ones.
    _layout.reset();
    ShapeChanged();
}

}  // namespace Engine

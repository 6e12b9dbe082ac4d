#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace Engine {

/// One character or inline sprite, with the look that the tags around it give.
struct Symbol {
    char32_t character = 0;
    /// The number in the sprite sheet, or -1 for a character.
    int sprite = -1;
    /// Relative to the style's size.
    float scale = 1;
    FontWeight weight = FontWeight::Bold;
    Color color;
};

/// Decodes UTF-8 and reads the tags that `TextStyle::rich` lists. A malformed byte becomes U+FFFD.
std::vector<Symbol> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/text/rich_text.h"

namespace Engine {

/// A text broken into lines. Lengths are in ems of the text's size, so shrinking a text is widening its lines.
struct TextLines {
    static constexpr float kLineHeight = 1.25f;

    struct Line {
        /// The symbols, without the blanks and the line feed at its end.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// That of its largest symbol.
        float scale = 1;
    };

    /// `advances` holds the width of each symbol. A word that is longer than `width` is split.
    TextLines(const std::vector<Symbol>& symbols, const std::vector<float>& advances, float width, float lineSpacing);

    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

}  // namespace Engine

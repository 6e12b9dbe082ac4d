/*
 * Fills lines greedily: symbols are taken until the next one would pass the width, and the line
 * then ends at the last place where a break is allowed. Two character rules decide where that is,
 * and a line feed ends a line at once. Blanks at a line's end may hang over the width and are not
 * counted in it.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::u32string_view kNeverBeginLine = U",.!?:;%)]，。！？：；、）】》」』”’…～·";
constexpr std::u32string_view kNeverEndLine = U"([（【《「『“‘";

bool IsChinese(char32_t character) {
    return character >= 0x2e80 && character <= 0xffef;
}

// An inline sprite has character 0, so it sticks to a Latin word beside it.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kNeverBeginLine.find(after) != kNeverBeginLine.npos) return false;
    if (kNeverEndLine.find(before) != kNeverEndLine.npos) return false;
    // After a hyphen or the slash of a path, as in a message that names a file; but not inside a number such as 3/5.
    return before == ' ' || IsChinese(before) || IsChinese(after) || ((before == '-' || before == '/') && after > '9');
}

}  // namespace

TextLines::TextLines(const std::vector<Symbol>& symbols, const std::vector<float>& advances, float width,
                     float lineSpacing) {
    for (std::size_t begin = 0; begin < symbols.size();) {
        std::size_t end = begin;
        std::size_t lastBreak = begin;
        for (float used = 0; end < symbols.size() && symbols[end].character != '\n'; used += advances[end++]) {
            // The first symbol is taken even when it is too wide, or the outer loop would not move
            // on.
            if (end == begin) continue;
            if (MayBreakBetween(symbols[end - 1].character, symbols[end].character)) lastBreak = end;
            if (symbols[end].character == ' ' || used + advances[end] <= width) continue;
            if (lastBreak > begin) {
                end = lastBreak;
            } else {
                splitsWord = true;
            }
            break;
        }
        const std::size_t next = end < symbols.size() && symbols[end].character == '\n' ? end + 1 : end;
        while (end > begin && symbols[end - 1].character == ' ') --end;

        // A line with nothing left in it still gets a height, from its first blank or its line
        // feed.
        Line line{begin, end, 0, symbols[begin].scale};
        for (std::size_t i = begin; i < end; ++i) {
            line.width += advances[i];
            line.scale = std::max(line.scale, symbols[i].scale);
        }
        size.x = std::max(size.x, line.width);
        // `TextLayout` repeats this sum line by line, so the two must agree. Two lines at a
        // spacing of 1.2 give 1.25 + 1.5 = 2.75.
        size.y += line.scale * kLineHeight * (lines.empty() ? 1 : lineSpacing);
        lines.push_back(line);
        begin = next;
    }
}

}  // namespace Engine

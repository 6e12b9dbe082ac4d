#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// The run's typefaces, and an atlas of the glyphs used so far. A glyph is a distance field, so one picture serves
/// every size and outline. Lengths are in ems. The game uses `TextLayout`.
class Fonts {
public:
    /// The field's value is 0.5 on the glyph's edge, and falls to 0 this far outside it.
    static constexpr float kFieldReach = 10.0f / 48;

    struct Glyph {
        Texture page;
        Rect uv;
        /// From the pen's place on the baseline.
        Rect area;
    };

    /// Throws `Log::Fatal`, naming the font and its package, when one of the game's typefaces is not installed.
    Fonts();
    ~Fonts();

    /// Whether the system's font configuration lists any font at all, the game's or not.
    static bool SystemHasAny();

    float Advance(char32_t character, FontWeight weight);
    /// Draws it into the atlas on first use. The page is empty for a character without ink.
    const Glyph& GlyphOf(char32_t character, FontWeight weight);

private:
    struct Faces;
    struct Entry {
        float advance = 0;
        std::optional<Glyph> glyph;
    };

    Entry& EntryOf(char32_t character, FontWeight weight);
    /// The corner of a free place of that size on the last page.
    Pixels Reserve(Pixels size);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<std::uint32_t, Entry> _entries;
    Texture _page;
    Pixels _pen;
    int _rowHeight = 0;
};

}  // namespace Engine

/*
 * Sets a text into a box. Parsing and measuring happen once, in ems; the breaking into lines is
 * repeated at smaller and smaller sizes until the text fits or the least size is reached. The
 * constructor then gives each symbol a pen position, in data that copies of the layout share.
 * Glyph vertices are made from these at the first draw that is visible, and kept. Drawing goes
 * from outlines to fills to sprites.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/draw/painter.h"
#include "engine/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaker.h"

namespace Engine {
namespace {

// In ems.
/// Half a capital's height: the baseline lies this far under the middle of its line.
constexpr float kBaselineDrop = 0.365f;
constexpr float kSpriteHeight = 1.15f;
constexpr float kSpriteGap = 0.06f;
// Must stay under `Fonts::kFieldReach`, about 0.208, or the edge that `Draw` works out would fall
// to 0 or below.
constexpr float kThickestOutline = 0.18f;
/// The blank above and below the ink, which may hang out of a box.
constexpr float kLeading = TextLines::kLineHeight - 1;
/// A box made from a measured size must hold the text in spite of rounding.
constexpr float kSlack = 0.002f;

// A step nearer to 1 wastes less room but breaks the lines more often. Halving the size takes 17
// steps.
constexpr float kShrinkStep = 0.96f;

struct DefaultSheet {
    SpriteSheet sprites;
};

/// A text with the width of each symbol, ready to be broken into lines.
struct MeasuredText {
    // `symbols`, `sprites` and `advances` share their indices, so line feeds and missing sprites
    // get an entry too. The style is held by reference and must outlive this.
    MeasuredText(std::string_view text, const TextStyle& textStyle)
        : style(textStyle), symbols(ParseRichText(text, style)), sprites(symbols.size()) {
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            const Symbol& symbol = symbols[i];
            if (symbol.sprite < 0) {
                advances.push_back(PerRun<Fonts>().Advance(symbol.character, symbol.weight) * symbol.scale);
                continue;
            }
            sprites[i] = SpriteOf(static_cast<std::size_t>(symbol.sprite));
            const Vec2 size = sprites[i].Size();
            // A sprite twice as wide as high takes 1.15 * 2 + 0.12 = 2.42 ems. An empty one takes
            // no room.
            advances.push_back(sprites[i] ? (kSpriteHeight * size.x / size.y + 2 * kSpriteGap) * symbol.scale : 0);
        }
    }

    // A style's own sheet replaces the default as a whole: a number that it lacks is not looked up
    // there.
    Sprite SpriteOf(std::size_t number) const {
        const SpriteSheet& sheet = style.sprites ? style.sprites : PerRun<DefaultSheet>().sprites;
        if (sheet && number < sheet->size()) return Sprite::Find((*sheet)[number]);
        Log::Error("Text: the sprite sheet has no number " + std::to_string(number));
        return {};
    }

    TextLines Break(float width, float fontSize) const {
        // A box 360 wide holds 10 ems at size 36 and 20 at size 18, so the advances serve every
        // size.
        return {symbols, advances, style.wrap ? width / fontSize + kSlack : TextLayout::kUnbounded, style.lineSpacing};
    }

    const TextStyle& style;
    std::vector<Symbol> symbols;
    std::vector<Sprite> sprites;
    std::vector<float> advances;
};

bool Fits(const TextLines& lines, Vec2 box, float fontSize) {
    const Vec2 room = box / fontSize + kSlack;
    // A single line is 1.25 ems high but needs a box of only 1.
    return lines.size.x <= room.x && lines.size.y - kLeading <= room.y;
}

/// How much of the spare room goes before the text.
template <class Align>
float ShareBefore(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1. In a box that is too
    // small the spare room is negative, and a centred text hangs out equally on both sides.
    return static_cast<float>(align) / 2;
}

void AddQuad(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv, Color color) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({area.min + area.Size() * corner, uv.min + uv.Size() * corner, color});
    }
}

}  // namespace

struct TextLayout::Data {
    struct Placed {
        Symbol symbol;
        Sprite sprite;
        /// On the baseline.
        Vec2 pen;
        float advance;
    };
    /// Glyphs that share an atlas page and a size.
    struct Run {
        Texture page;
        float size;
        std::vector<Vertex> fill;
        std::vector<Vertex> outline;
    };

    /// Only a text that is drawn needs its glyphs in the atlas.
    const std::vector<Run>& Runs() const;

    std::vector<Placed> placed;
    Rect bounds;
    float fontSize = 0;
    float outline = 0;
    Color outlineColor;
    int lineCount = 0;
    bool overflows = false;
    // Filled by `Runs`; the other members stay as the constructor left them.
    mutable std::optional<std::vector<Run>> runs;
};

const std::vector<TextLayout::Data::Run>& TextLayout::Data::Runs() const {
    if (runs) return *runs;
    runs.emplace();
    for (const Placed& one : placed) {
        if (one.symbol.sprite >= 0) continue;
        const Fonts::Glyph& glyph = PerRun<Fonts>().GlyphOf(one.symbol.character, one.symbol.weight);
        if (!glyph.page) continue;
        const float size = fontSize * one.symbol.scale;
        // The size is part of the key because `Draw` works out one softness for a whole run. Equal
        // scales give the same float here, so the exact comparison finds them.
        auto run = std::ranges::find_if(*runs, [&](const Run& r) { return r.page == glyph.page && r.size == size; });
        if (run == runs->end()) run = runs->insert(run, {glyph.page, size});
        const Rect area{one.pen + glyph.area.min * size, one.pen + glyph.area.max * size};
        AddQuad(run->fill, area, glyph.uv, one.symbol.color);
        // The symbol's alpha counts here too, so an outline fades with its letter.
        if (outline > 0)
            AddQuad(run->outline, area, glyph.uv, outlineColor.WithAlpha(outlineColor.a * one.symbol.color.a));
    }
    return *runs;
}

// Sprites are looked up when a layout is built, so layouts made earlier keep theirs.
void SetDefaultSpriteSheet(SpriteSheet sheet) {
    PerRun<DefaultSheet>().sprites = std::move(sheet);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
    // Written this way round, the test also stops a NaN size. `_data` then stays null and nothing
    // is drawn.
    if (text.empty() || !(style.size > 0)) return;
    const MeasuredText measured(text, style);
    float size = style.size;
    TextLines lines = measured.Break(box.Width(), size);
    // A split word is reason enough to shrink, even when the lines fit. The clamp to `minSize`
    // ends the loop.
    while (style.minSize > 0 && size > style.minSize && (lines.splitsWord || !Fits(lines, box.Size(), size))) {
        size = std::max(size * kShrinkStep, style.minSize);
        lines = measured.Break(box.Width(), size);
    }

    const auto data = std::make_shared<Data>();
    data->fontSize = size;
    data->outline = std::min(style.outline, kThickestOutline);
    data->outlineColor = style.outlineColor;
    data->lineCount = static_cast<int>(lines.lines.size());
    // A word that is still split does not count as overflow.
    data->overflows = !Fits(lines, box.Size(), size);

    const auto leftOf = [&](float width) {
        return box.min.x + (box.Width() - width * size) * ShareBefore(style.horizontal);
    };
    // y grows upwards. With a box 100 high and a text of 60 in the middle, the top lies 20 below
    // the box's top.
    const float top = box.max.y - (box.Height() - lines.size.y * size) * ShareBefore(style.vertical);
    data->bounds = {{leftOf(lines.size.x), top - lines.size.y * size},
                    {leftOf(lines.size.x) + lines.size.x * size, top}};

    float bottom = top;
    for (const TextLines::Line& line : lines.lines) {
        const float height = line.scale * size * TextLines::kLineHeight;
        // The same sum as in `TextLines`, so the last line ends on the lower bound.
        bottom -= height * (&line == lines.lines.data() ? 1 : style.lineSpacing);
        // At size 40 a plain line is 50 high, and its baseline lies 25 - 14.6 = 10.4 above its
        // bottom.
        Vec2 pen(leftOf(line.width), bottom + height / 2 - kBaselineDrop * line.scale * size);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            data->placed.push_back({measured.symbols[i], measured.sprites[i], pen, measured.advances[i] * size});
            pen.x += measured.advances[i] * size;
        }
    }
    _data = data;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    if (text.empty() || !(style.size > 0)) return {};
    // The height includes the leading: one plain line at size 36 measures 45.
    return MeasuredText(text, style).Break(width, style.size).size * style.size;
}

const TextLayout::Data& TextLayout::Get() const {
    static const Data nothing;
    return _data ? *_data : nothing;
}

const Rect& TextLayout::Bounds() const {
    return Get().bounds;
}
float TextLayout::FontSize() const {
    return Get().fontSize;
}
int TextLayout::LineCount() const {
    return Get().lineCount;
}
bool TextLayout::Overflows() const {
    return Get().overflows;
}

void TextLayout::Draw(Painter& painter, Color tint) const {
    if (!_data) return;
    const Data& data = *_data;
    // Ink and outlines may hang out of the bounds, hence the margin of one em. Returning here also
    // keeps the glyphs of an unseen text out of the atlas.
    if (!painter.IsVisible({data.bounds.min - data.fontSize, data.bounds.max + data.fontSize})) return;

    constexpr float kFieldPerEm = 0.5f / Fonts::kFieldReach;
    const auto drawPass = [&](auto vertices, float widening) {
        for (const Data::Run& run : data.Runs()) {
            // The edge fades over one pixel of the screen, as far as the field reaches.
            const float edge = 0.5f - widening * kFieldPerEm;
            // The field changes by 2.4 per em, so at 48 pixels to the em one pixel is 0.05.
            const float softness = std::min(kFieldPerEm / (run.size * painter.PixelsPerUnit()), 2 * edge);
            painter.DrawGlyphs(run.page, run.*vertices, edge, softness, tint);
        }
    };
    // All outlines go first, or each would cut into the letter before it.
    if (data.outline > 0) drawPass(&Data::Run::outline, data.outline);
    drawPass(&Data::Run::fill, 0);

    for (const Data::Placed& one : data.placed) {
        if (!one.sprite) continue;
        const float size = data.fontSize * one.symbol.scale;
        // Centred on the capitals of the sprite's own scale, which stand on the same baseline.
        const Vec2 centre = one.pen + Vec2(one.advance / 2, kBaselineDrop * size);
        // Takes off the gaps that the advance includes. At size 40, a sprite twice as wide as high
        // becomes 96.8 - 4.8 = 92 by 46.
        const Vec2 extent(one.advance - 2 * kSpriteGap * size, kSpriteHeight * size);
        painter.DrawSprite(one.sprite, Rect::Around(centre, extent), one.symbol.color * tint);
    }
}

}  // namespace Engine

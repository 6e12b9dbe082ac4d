/*
 * Finds the game's typefaces through fontconfig, loads them with FreeType, and turns characters
 * into distance fields packed on texture pages. The constructor opens the faces or throws. After
 * that, Advance and GlyphOf share one cache through EntryOf: the advance is measured when an entry
 * is made, while the costlier glyph is drawn when it is first asked for. Measures leave here in
 * ems, so they hold for text of any size.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/base/log.h"
#include "engine/text/distance_field.h"

namespace Engine {
namespace {

constexpr int kEmPixels = 48;
constexpr int kMargin = 10;
constexpr int kPageSize = 1024;
/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
// The margin doubles as the reach of the field, so the distances have room to fall to 0 around the
// ink. Changing either constant means changing kFieldReach, here 10 / 48 of an em.
static_assert(Fonts::kFieldReach == static_cast<float>(kMargin) / kEmPixels);

/// A typeface that the game asks the system for, and the Debian package that installs it.
struct Wanted {
    const char* pattern;
    const char* family;
    const char* package;
};

// Indexed by the number of the FontWeight, as is kChineseWidening, so the order of the entries
// matters.
constexpr std::array kLatinFonts{Wanted{"Sora:semibold", "Sora", "fonts-sora"},
                                 Wanted{"Sora:extrabold", "Sora", "fonts-sora"}};
constexpr Wanted kChineseFont{"WenQuanYi Micro Hei:lang=zh-cn", "WenQuanYi Micro Hei", "fonts-wqy-microhei"};
/// The Chinese face has one light weight, so its strokes are widened to sit beside the Latin ones.
constexpr std::array<FT_Pos, 2> kChineseWidening{45, 78};

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using Face = std::unique_ptr<FT_FaceRec, Releaser<FT_Done_Face>>;

// FcFontMatch settles for the closest font when the wanted one is missing, so the name has to be
// compared. One font may list several family names, and a match with one is enough.
bool IsFamily(const FcPattern& found, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&found, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) return true;
    }
    return false;
}

/// Without its own faces the game could not write a word, or would write in whatever the system found closest, so a
/// missing one stops it, as a missing file does, with the package that mends it.
Face OpenFace(FT_Library library, FcConfig* config, const Wanted& font) {
    // Both substitutions must come before FcFontMatch, which expects a pattern completed by them.
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(font.pattern)));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(config, wanted.get(), &result));

    // Points into `found`, which owns the text, so it is not freed here.
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    if (!found || !IsFamily(*found, font.family) ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &index) != FcResultMatch ||
        FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) {
        throw Log::Fatal(std::string("The font ") + font.family +
                         " is not installed, and the game cannot show its "
                         "words without it. Installing the package " +
                         font.package + " mends this.");
    }
    FT_Set_Pixel_Sizes(face, 0, kEmPixels);
    return Face(face);
}

FcConfig* SystemFonts() {
    // Reading the system's font list is slow, and it does not change between runs.
    static FcConfig* const config = FcInitLoadConfigAndFonts();
    return config;
}

}  // namespace

bool Fonts::SystemHasAny() {
    // A list that cannot be read counts as no fonts. True does not promise that the constructor
    // finds the faces it wants.
    const FcFontSet* fonts = SystemFonts() ? FcConfigGetFonts(SystemFonts(), FcSetSystem) : nullptr;
    return fonts && fonts->nfont > 0;
}

struct Fonts::Faces {
    /// Null when the character cannot be loaded.
    FT_GlyphSlot Load(char32_t character, FontWeight weight) const {
        const auto index = static_cast<std::size_t>(weight);
        // Index 0 means that the face lacks the character. The Chinese face then takes over, and
        // shows its own sign for a missing glyph if it lacks it too.
        const bool isLatin = FT_Get_Char_Index(latin[index].get(), character) != 0;
        const FT_Face face = isLatin ? latin[index].get() : chinese.get();
        if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
        if (!isLatin) {
            // In 64ths of a pixel: 45 widens the outline by about 0.7 pixels. The advance grows by
            // as much, so that widened characters do not crowd each other.
            FT_Outline_Embolden(&face->glyph->outline, kChineseWidening[index]);
            face->glyph->advance.x += kChineseWidening[index];
        }
        return face->glyph;
    }

    // Declared before the faces so that it is destroyed after them: FT_Done_FreeType also frees
    // the faces still open, and releasing those again would be an error.
    std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>> library;
    std::array<Face, 2> latin;
    Face chinese;
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    // Handed over at once, so that a throw from OpenFace below still releases the library.
    _faces->library.reset(library);
    FcConfig* const config = SystemFonts();
    if (!config) throw Log::Fatal("The system's list of fonts cannot be read, and the game cannot show its words.");
    for (std::size_t i = 0; i < kLatinFonts.size(); ++i) _faces->latin[i] = OpenFace(library, config, kLatinFonts[i]);
    _faces->chinese = OpenFace(library, config, kChineseFont);
}

Fonts::~Fonts() = default;

Fonts::Entry& Fonts::EntryOf(char32_t character, FontWeight weight) {
    // Two keys for each character, one per weight: "A" (65) takes 130 and 131. A third weight
    // would collide with the next character.
    const auto [place, isNew] = _entries.try_emplace(character * 2 + static_cast<std::uint32_t>(weight));
    if (const FT_GlyphSlot slot = isNew ? _faces->Load(character, weight) : nullptr) {
        // An advance of 1536 becomes 1536 / (64 * 48) = 0.5 em.
        place->second.advance = static_cast<float>(slot->advance.x) / (kSubpixels * kEmPixels);
    }
    return place->second;
}

float Fonts::Advance(char32_t character, FontWeight weight) {
    return EntryOf(character, weight).advance;
}

const Fonts::Glyph& Fonts::GlyphOf(char32_t character, FontWeight weight) {
    std::optional<Glyph>& cached = EntryOf(character, weight).glyph;
    if (cached) return *cached;
    // Cached before drawing, so a character without ink, such as a space, or one that fails to
    // load keeps this empty glyph and is not tried again.
    Glyph& glyph = cached.emplace();
    // Loaded again even if EntryOf has just done so, as a face has one slot and each load
    // overwrites it.
    const FT_GlyphSlot slot = _faces->Load(character, weight);
    if (!slot || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return glyph;

    const FT_Bitmap& bitmap = slot->bitmap;
    const Pixels ink(bitmap.width, bitmap.rows);
    const Pixels size = ink + 2 * kMargin;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x * size.y));
    // With 40 rows of ink the field is 60 high: row 0 lands on row 49 and row 39 on row 10,
    // leaving 10 empty rows at either end.
    for (int row = 0; row < ink.y; ++row) {
        // FreeType's first row is the top one, and a texture's the bottom one.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, ink.x,
                    coverage.begin() + (size.y - 1 - kMargin - row) * size.x + kMargin);
    }
    // Comes before any use of _page, which it may replace with a new one.
    const Pixels corner = Reserve(size);
    _page.Update(corner, size, DistanceField(coverage, size.x, kMargin));

    // The field's lower left corner, measured from the pen on the baseline: ink that rises 30
    // pixels and is 40 high starts at -10, and with the margin at -20.
    const Vec2 origin(slot->bitmap_left - kMargin, slot->bitmap_top - ink.y - kMargin);
    glyph.page = _page;
    glyph.uv = {Vec2(corner) / Vec2(kPageSize), Vec2(corner + size) / Vec2(kPageSize)};
    glyph.area = {origin / Vec2(kEmPixels), (origin + Vec2(size)) / Vec2(kEmPixels)};
    return glyph;
}

// Fills a page in rows from left to right, each as high as its tallest field. At x = 1000 a field
// 50 wide would pass 1024, so it starts the next row; when the height runs out too, a new page
// begins. A field must fit on an empty page.
Pixels Fonts::Reserve(Pixels size) {
    if (_pen.x + size.x > kPageSize) _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
    if (!_page || _pen.y + size.y > kPageSize) {
        _page = Texture(Pixels(kPageSize), Texture::Format::SingleChannel);
        _pen = {};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_pen, {_pen.x + size.x, _pen.y});
}

}  // namespace Engine

/*
 * Turns a UTF-8 string into a flat list of symbols that carry their final look, so later steps
 * need no tags. The parser walks the text once: at a `<` it tries a tag, and otherwise it decodes
 * one character. Colour, scale and weight each have a stack, which opening tags push and closing
 * tags pop, so tags of different kinds may overlap.
 */
#include "engine/text/rich_text.h"

#include <bit>

#include "engine/base/strings.h"

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr std::size_t kLongestTag = 48;
constexpr float kLargestScale = 20;

// Takes at least one byte, so `text` must not be empty. The count of leading one bits is the
// length: E4 B8 AD has three, and its payloads 4, 38 and 2D make 4E2D.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence is left in place, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
    }
    return character <= 0x10ffff ? character : kReplacement;
}

/// A value that tags set and their closing tags put back.
template <class T>
struct Nested {
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        // The bottom value is the style's own and stays, so a stray closing tag is swallowed
        // without effect.
        if (values.size() > 1) values.pop_back();
        return true;
    }

    std::vector<T> values;
};

class Parser {
public:
    explicit Parser(const TextStyle& style) : _style(style) {}

    std::vector<Symbol> Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end =
                _style.rich && text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
            // When this is no tag, only the `<` is shown and the rest is read again: `<<b>` shows
            // one `<` and then turns bold.
            if (end != text.npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t character = TakeCharacter(text); character != '\r') {
                const char32_t shown = character == '\t' ? ' ' : character;
                _symbols.push_back({shown, -1, _scale.values.back(), _weight.values.back(), _color.values.back()});
            }
        }
        return std::move(_symbols);
    }

private:
    /// False when it is no tag after all.
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") return _weight.Open(FontWeight::Bold);
        if (tag == "/b") return _weight.Close();
        if (tag == "/color") return _color.Close();
        if (tag == "/size") return _scale.Close();
        // Without an `=`, npos + 1 wraps to 0 and the value is the whole tag, which then fails the
        // tests below.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return _color.Open(ColorOf(value));
        if (tag.starts_with("size=")) return _scale.Open(ScaleOf(value));
        return tag.starts_with("sprite=") && AddSprite(value);
    }

    /// A tag changes the hue, and the text still fades as a whole.
    std::optional<Color> ColorOf(std::string_view value) const {
        const std::optional<Color> color = Color::Parse(value);
        return color ? std::optional(color->WithAlpha(color->a * _style.color.a)) : std::nullopt;
    }

    std::optional<float> ScaleOf(std::string_view value) const {
        const bool isPercent = value.ends_with('%');
        const std::optional<double> number = ParseDouble(value.substr(0, value.size() - (isPercent ? 1 : 0)));
        if (!number) return std::nullopt;
        // At a style size of 36, `40` gives 1.11 and `80%` gives 0.8, whatever size tag is already
        // open.
        const float scale = static_cast<float>(*number) / (isPercent ? 100 : _style.size);
        return scale > 0 && scale <= kLargestScale ? std::optional(scale) : std::nullopt;
    }

    bool AddSprite(std::string_view value) {
        constexpr std::string_view kTint = " color=";
        const std::size_t tintAt = value.find(kTint);
        const std::optional<int> number = ParseInt(value.substr(0, tintAt));
        // White by default, not the colour of an open tag, but still with the style's alpha.
        const std::optional<Color> tint =
            ColorOf(tintAt == value.npos ? "FFFFFF" : value.substr(tintAt + kTint.size()));
        if (!number || !tint) return false;
        // A negative number would read as a character in `Symbol`, so its tag is swallowed and
        // adds nothing.
        if (*number >= 0) _symbols.push_back({0, *number, _scale.values.back(), _style.weight, *tint});
        return true;
    }

    // Must stay the first member, as the stacks below start from its values.
    const TextStyle& _style;
    Nested<Color> _color{{_style.color}};
    Nested<float> _scale{{1}};
    Nested<FontWeight> _weight{{_style.weight}};
    std::vector<Symbol> _symbols;
};

}  // namespace

std::vector<Symbol> ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

}  // namespace Engine

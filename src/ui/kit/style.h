#pragma once

#include <string>
#include <variant>

#include "core/texts/in_game_text.h"
#include "engine/text/text_layout.h"

namespace Quarn::UI::Kit {

using Presets::InGameText;

inline constexpr Engine::Color kInk = Engine::Color::Hex(0x1b2238);
inline constexpr Engine::Color kWhite;
/// Running text and captions on a panel.
inline constexpr Engine::Color kPale = Engine::Color::Hex(0xcfdcff);
inline constexpr Engine::Color kMuted = Engine::Color::Hex(0x8d9cc4);
inline constexpr Engine::Color kBrass = Engine::Color::Hex(0xffd873);
inline constexpr Engine::Color kTeal = Engine::Color::Hex(0x4fdcc8);
inline constexpr Engine::Color kGo = Engine::Color::Hex(0x9be85a);
inline constexpr Engine::Color kStop = Engine::Color::Hex(0xff8a6b);

/// The paint of a button, bar, banner or ribbon. `Go` confirms or buys, `Stop` leaves or refuses, `Blue` watches an
/// advert, and `Steel` is the lesser choice. An element that is not drawn in a hue takes its usual one.
enum class Hue { Go, Stop, Brass, Teal, Steel, Blue, Purple, Locked };

/// A text's look: `kLabel.Left().In(kBrass)`. A text that is too long shrinks, to half its size at most.
struct Font {
    float size = 40;
    Engine::Color color;
    bool outlined = true;
    bool wraps = false;
    Engine::HorizontalAlign horizontal = Engine::HorizontalAlign::Centre;
    Engine::VerticalAlign vertical = Engine::VerticalAlign::Middle;

private:
    // Defined before its callers, so that every compiler can evaluate them as constants.
    template <class T>
    constexpr Font With(T Font::* field, T value) const {
        Font changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    constexpr Font Sized(float newSize) const { return With(&Font::size, newSize); }
    constexpr Font In(Engine::Color newColor) const { return With(&Font::color, newColor); }
    constexpr Font Left() const { return With(&Font::horizontal, Engine::HorizontalAlign::Left); }
    constexpr Font Right() const { return With(&Font::horizontal, Engine::HorizontalAlign::Right); }
    constexpr Font Top() const { return With(&Font::vertical, Engine::VerticalAlign::Top); }
    constexpr Font Wrapped() const { return With(&Font::wraps, true); }
    constexpr Font Outlined(bool on = true) const { return With(&Font::outlined, on); }

    Engine::TextStyle Style() const {
        return {.size = size,
                .minSize = size / 2,
                .color = color,
                .outline = outlined ? 0.13f : 0,
                .horizontal = horizontal,
                .vertical = vertical,
                .wrap = wraps};
    }
};

// White and outlined: they read on anything.
inline constexpr Font kHuge{88};
inline constexpr Font kTitle{56};
inline constexpr Font kHeading{48};
inline constexpr Font kLabel{40};
inline constexpr Font kSmall{30};
// Pale and plain: for a panel.
inline constexpr Font kBody{.size = 42, .color = kPale, .outlined = false, .wraps = true};
inline constexpr Font kCaption{34, kPale, false};

/// A fixed text of the code, as `Translate` takes it. Like a tag, it is looked up each time its text is switched on, so
/// that a window built before the player changed language still speaks the new one.
struct CodeText {
    std::string text;
};

/// What a text says at first: a string as it stands, or a tag or code text, which is looked up each time the text is
/// switched on. So give no tag to a text that code will write.
struct Words {
    Words() = default;
    Words(const char* text) : value(text) {}
    Words(std::string text) : value(std::move(text)) {}
    Words(InGameText tag) : value(tag) {}
    Words(CodeText text) : value(std::move(text)) {}

    std::variant<std::string, InGameText, CodeText> value;
};

}  // namespace Quarn::UI::Kit

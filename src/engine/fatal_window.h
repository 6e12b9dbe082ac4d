#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/text/text_layout.h"

namespace Engine {

class Painter;

/// What the player sees when the game cannot go on: the message on a panel in the game's own look, under a title and
/// over a button that ends the game, both in the player's language. It is laid out for any screen, and the message
/// wraps, and shrinks where it is long, to stay inside its panel. Needs the game's fonts: building it without them
/// throws.
class FatalWindow {
public:
    /// `language` is a code such as "en" or "zh"; one that it has no words for gets the English ones.
    FatalWindow(std::string message, std::string_view language);

    const std::string& Title() const { return _title; }
    const std::string& Message() const { return _message; }
    const std::string& ButtonText() const { return _button; }

    /// Paints the whole target, which is `screen` pixels large.
    void Draw(Painter& painter, Vec2 screen) const;
    /// In pixels from the lower left corner of a screen of that size.
    Rect ButtonArea(Vec2 screen) const;
    /// False when the message would not fit its panel even at its smallest.
    bool MessageFits() const { return !_messageLayout.Overflows(); }

private:
    std::string _message;
    std::string _title;
    std::string _button;
    TextLayout _titleLayout;
    TextLayout _messageLayout;
    TextLayout _buttonLayout;
    Rect _ribbon;
};

}  // namespace Engine

/*
 * Edits one line of UTF-8 text and works out which stretch of it a field can show. Apply sends
 * typed text to Insert and keys to ApplyKey, which steps over whole characters with Before and
 * After, as the caret is a byte offset. ViewIn measures what Shown returns, so masked text is laid
 * out by its stars and not by its letters.
 */
#include "engine/ui/line_editor.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Engine {
namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx: é is c3 a9, where c3 starts a
// character and a9 does not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

}  // namespace

// A copy, so the editor may be given its own text.
void LineEditor::SetText(std::string text) {  // NOLINT(performance-unnecessary-value-param)
    _text.clear();
    _caret = 0;
    Insert(text);
}

void LineEditor::SetLimit(int limit) {
    _limit = limit;
    // Putting the text through Insert again cuts it to the new limit, and leaves the caret at the
    // end.
    SetText(_text);
}

bool LineEditor::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    const std::size_t length = _text.size();
    if (event.kind == Text) Insert(event.text);
    if (event.kind == KeyDown || event.kind == KeyRepeat) ApplyKey(event.key);
    // One event either adds or removes, so an equal length means that the text is the same.
    return _text.size() != length;
}

void LineEditor::Insert(std::string_view text) {
    int count = CountCharacters(_text);
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Stops at the first byte of the character that is too many, so none is cut in half. With
        // a limit of 3, adding cd to ab keeps the c.
        if (StartsCharacter(byte) && ++count > _limit && _limit > 0) return;
        _text.insert(_caret++, 1, byte);
    }
}

void LineEditor::ApplyKey(Key key) {
    switch (key) {
        case Key::Left: _caret = Before(_caret); break;
        case Key::Right: _caret = After(_caret); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _text.size(); break;
        case Key::Delete: _text.erase(_caret, After(_caret) - _caret); break;
        case Key::Backspace: {
            const std::size_t end = std::exchange(_caret, Before(_caret));
            _text.erase(_caret, end - _caret);
            break;
        }
        default: break;
    }
}

std::size_t LineEditor::Before(std::size_t place) const {
    while (place > 0) {
        --place;
        if (StartsCharacter(_text[place])) break;
    }
    return place;
}

std::size_t LineEditor::After(std::size_t place) const {
    // At the end it reads the string's closing null, which counts as a start and stops the walk.
    while (place < _text.size()) {
        ++place;
        if (StartsCharacter(_text[place])) break;
    }
    return place;
}

std::string LineEditor::Shown(std::size_t from, std::size_t to) const {
    const std::string part = _text.substr(from, to - from);
    return _masked ? std::string(static_cast<std::size_t>(CountCharacters(part)), '*') : part;
}

LineEditor::View LineEditor::ViewIn(float width, const TextStyle& style) const {
    // Measured with a mark behind it, since blanks at the end of a line take no room.
    const float mark = TextLayout::Measure("|", style).x;
    const auto widthOf = [&](std::size_t from, std::size_t to) {
        return TextLayout::Measure(Shown(from, to) + "|", style).x - mark;
    };
    std::size_t from = 0;
    std::size_t to = _text.size();
    if (widthOf(from, to) > width) {
        // When the text is too long, the stretch grows from the caret, leftward first, then
        // rightward into what room is left. With the caret at the end, the end of the text shows.
        from = to = _caret;
        while (from > 0 && widthOf(Before(from), to) <= width) from = Before(from);
        while (to < _text.size() && widthOf(from, After(to)) <= width) to = After(to);
    }
    const float spare = width - widthOf(from, to);
    const float start = spare * static_cast<float>(style.horizontal) / static_cast<float>(HorizontalAlign::Right);
    return {Shown(from, to), start + widthOf(from, _caret)};
}

bool LineEditor::IsCaretLit() {
    return std::fmod(Time::Real(), 1.0) < 0.6;
}

}  // namespace Engine

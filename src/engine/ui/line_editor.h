#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// One line of text with a caret: the editing that text fields and immediate-mode fields share.
class LineEditor {
public:
    /// The part around the caret that fits a field, and where the caret stands from the field's left edge.
    struct View {
        std::string text;
        float caretX = 0;
    };

    const std::string& GetText() const { return _text; }
    /// Cut to the limit. The caret goes to the end.
    void SetText(std::string text);
    /// In characters; 0 for none.
    void SetLimit(int limit);
    void SetMasked(bool masked) { _masked = masked; }

    /// Takes typed text and the keys that edit or move the caret. Returns whether the text changed.
    bool Apply(const InputEvent& event);
    View ViewIn(float width, const TextStyle& style) const;
    /// Whether a blinking caret is lit just now.
    static bool IsCaretLit();

private:
    void Insert(std::string_view text);
    void ApplyKey(Key key);
    std::size_t Before(std::size_t place) const;
    std::size_t After(std::size_t place) const;
    std::string Shown(std::size_t from, std::size_t to) const;

    std::string _text;
    /// In bytes, always between two characters.
    std::size_t _caret = 0;
    int _limit = 0;
    bool _masked = false;
};

}  // namespace Engine

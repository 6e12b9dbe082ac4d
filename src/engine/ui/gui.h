#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/reactive/event.h"
#include "engine/ui/line_editor.h"

namespace Engine {

/// A rectangle of the immediate mode, which counts from the top left corner, y down.
struct GuiArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const GuiArea&) const = default;
};

/// Immediate-mode labels, boxes, buttons and fields, on top of everything else. A callback describes them anew in each
/// frame, and learns there what the player did:
///
///     Keep(Gui::EachFrame([this](Gui& gui) {
///         if (gui.Button({10, 10, 200, 40}, "Close", kBlue)) Close();
///     }));
///
/// They do not stop pointers from reaching the canvases. `TextLayout::Measure` gives the size of a text.
class Gui {
public:
    /// One thing that was described in the last frame.
    struct Item {
        /// On the screen, in pixels with y up.
        Rect bounds;
        Rect clip;
        float scale = 1;
        Color color = Color::Clear();
        Sprite sprite;
        std::string text;
        TextStyle style;
        /// What a button or a field is known by: its text, its sprite's name or its name. Empty for the rest.
        std::string control;
    };

    /// Runs `describe` once a frame, drawn or not, for as long as the token is kept. A higher `order` is on top.
    static Subscription EachFrame(std::function<void(Gui&)> describe, int order = 0);
    /// Use `PerRun<Gui>()`.
    Gui();

    /// What follows in this callback is scaled, and then moved by `offset` pixels from the top left of the screen.
    void SetTransform(Vec2 offset, float scale);

    void Box(const GuiArea& area, Color color);
    /// Sliced if the sprite has a border.
    void Picture(const GuiArea& area, const Sprite& sprite, Color color = {});
    /// Centred in the area, and not distorted.
    void FittedPicture(const GuiArea& area, const Sprite& sprite, Color color = {});
    void Label(const GuiArea& area, std::string text, const TextStyle& style);

    /// True in the frame in which it is clicked. The text shrinks to fit.
    bool Button(const GuiArea& area, const std::string& text, Color face, TextStyle style = {.size = 16});
    bool Button(const GuiArea& area, const Sprite& icon, Color face);

    /// Edits `text`. A press gives it the focus. When the caller changes the text, the caret goes to its end.
    void Field(const std::string& name, const GuiArea& area, std::string& text, Color face, TextStyle style,
               bool masked = false);
    bool IsFocused(const std::string& name) const { return _focus == name; }
    void Focus(const std::string& name);
    void MoveCaretToEnd() { _editor.SetText(_editor.GetText()); }

    /// Until `EndScroll`, areas count from the top left of a content that is `contentHeight` high and shows through
    /// `area`, with a bar `kScrollBarWidth` wide on its right. The wheel and dragging change `scroll`, the distance
    /// from the top, which is also clamped here. Scroll areas do not nest.
    void BeginScroll(const GuiArea& area, float contentHeight, float& scroll);
    void EndScroll();
    static constexpr float kScrollBarWidth = 14;

    const std::vector<Item>& Items() const { return _items; }

private:
    /// A text as it was last set, kept while it does not change.
    struct SetText {
        std::string text;
        TextStyle style;
        Vec2 size;
        TextLayout lines;
    };

    void Describe();
    void Paint(Painter& painter);
    Rect ToScreen(const GuiArea& area) const;
    Item& Add(const GuiArea& area);
    bool IsUnder(Vec2 point, const Rect& bounds) const { return bounds.Contains(point) && _clip.Contains(point); }
    bool Face(const GuiArea& area, std::string control, Color face);

    std::map<int, Event<Gui&>> _describers;
    std::vector<Item> _items;
    std::vector<SetText> _setTexts;
    Vec2 _offset;
    float _scale = 1;
    Rect _clip;
    Vec2 _offsetOutsideScroll;

    Vec2 _pressPosition;
    Vec2 _lastPosition;
    /// The button that the pointer went down on.
    std::optional<Rect> _pressed;
    std::string _focus;
    bool _focusSeen = false;
    LineEditor _editor;
    Subscription _typing;
    Subscriptions _engine;
};

}  // namespace Engine

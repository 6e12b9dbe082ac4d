/*
 * Turns the callbacks' descriptions into a list of items once a frame, and paints that list later
 * as an overlay. Input is handled while describing: Face, Field and BeginScroll compare the
 * pointer with screen rectangles at once and report back to the caller. What has to outlast a
 * frame, such as the pressed rectangle, the focus and the editor, lives in the Gui, since the
 * items are thrown away at the start of the next description.
 */
#include "engine/ui/gui.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/draw/display.h"
#include "engine/draw/painter.h"
#include "engine/runtime.h"
#include "engine/ui/pointers.h"

namespace Engine {
namespace {

// Places the whole overlay against others, such as the canvases at 0. The order given to EachFrame
// sorts callbacks within it.
constexpr int kOverlayOrder = 1000;
constexpr float kPadding = 4;
constexpr float kWheelStep = 60;
constexpr float kMinThumbLength = 20;
constexpr Color kScrollTrack{0, 0, 0, 0.35f};
constexpr Color kScrollThumb{1, 1, 1, 0.45f};

GuiArea Inset(const GuiArea& area, float x, float y) {
    return {area.x + x, area.y + y, area.width - 2 * x, area.height - 2 * y};
}

Color Lit(Color face) {
    return Lerp(face, Color::White().WithAlpha(face.a), 0.15f);
}

}  // namespace

Subscription Gui::EachFrame(std::function<void(Gui&)> describe, int order) {
    return PerRun<Gui>()._describers[order].Subscribe([describe = std::move(describe)](Gui& gui) {
        // Reset before each callback, so that a scale or an open scroll area does not leak into
        // the next one.
        gui.SetTransform({}, 1);
        gui._clip = {{}, Display::Size()};
        Log::Guard([&] { describe(gui); });
    });
}

Gui::Gui() {
    Input::Events();
    _engine += Runtime::Current().On(Phase::Effects, [this] { Describe(); });
    _engine += Display::AddOverlay(kOverlayOrder, [this](Painter& painter) { Paint(painter); });
}

void Gui::Describe() {
    _items.clear();
    _focusSeen = false;
    // Setting both positions makes the first drag step zero, wherever the pointer was in the frame
    // before.
    if (Input::WasPointerPressed()) _pressPosition = _lastPosition = Input::PointerPosition();
    for (auto& [order, describers] : _describers) describers.Raise(*this);
    // The focused field was not described in this frame, so it loses the focus and typing ends.
    if (!_focusSeen) Focus({});
    // Comes after the callbacks, because Face needs the pressed rectangle in the frame of the
    // release to see a click.
    if (!Input::IsPointerHeld()) _pressed.reset();
    _lastPosition = Input::PointerPosition();
}

void Gui::SetTransform(Vec2 offset, float scale) {
    _offset = offset;
    _scale = scale;
}

// Flips y. On a screen 600 high, with scale 2 and no offset, {10, 10, 200, 40} has its top left at
// (20, 580) and spans (20, 500) to (420, 580).
Rect Gui::ToScreen(const GuiArea& area) const {
    const Vec2 topLeft(_offset.x + area.x * _scale, Display::Size().y - _offset.y - area.y * _scale);
    return {topLeft - Vec2(0, area.height * _scale), topLeft + Vec2(area.width * _scale, 0)};
}

// The reference holds until the next Add, which may move the items.
Gui::Item& Gui::Add(const GuiArea& area) {
    return _items.emplace_back(Item{.bounds = ToScreen(area), .clip = _clip, .scale = _scale});
}

void Gui::Box(const GuiArea& area, Color color) {
    Add(area).color = color;
}

void Gui::Picture(const GuiArea& area, const Sprite& sprite, Color color) {
    Box(area, color);
    _items.back().sprite = sprite;
}

void Gui::FittedPicture(const GuiArea& area, const Sprite& sprite, Color color) {
    if (!sprite) return;
    const Vec2 room(area.width, area.height);
    // A 20 by 20 sprite in an area of 100 by 50 is scaled by 2.5 to 50 by 50, which leaves margins
    // of 25 and 0.
    const Vec2 margin = (room - sprite.Size() * std::min(room.x / sprite.Size().x, room.y / sprite.Size().y)) / 2.0f;
    Picture(Inset(area, margin.x, margin.y), sprite, color);
}

void Gui::Label(const GuiArea& area, std::string text, const TextStyle& style) {
    Item& item = Add(area);
    item.text = std::move(text);
    item.style = style;
}

// Knows a control between frames by its screen rectangle alone, so one that moves or changes size
// between press and release is not clicked. Hovering lights the face; holding it down takes the
// light away again.
bool Gui::Face(const GuiArea& area, std::string control, Color face) {
    const Rect bounds = ToScreen(area);
    const bool over = IsUnder(Input::PointerPosition(), bounds);
    if (over && Input::WasPointerPressed()) _pressed = bounds;
    Box(area, over && _pressed != bounds ? Lit(face) : face);
    _items.back().control = std::move(control);
    const bool clicked = over && _pressed == bounds && Input::WasPointerReleased();
    if (clicked) _pressed.reset();
    return clicked;
}

bool Gui::Button(const GuiArea& area, const std::string& text, Color face, TextStyle style) {
    const bool clicked = Face(area, text, face);
    if (style.minSize <= 0) style.minSize = style.size / 2;
    Label(Inset(area, kPadding, 0), text, style);
    return clicked;
}

bool Gui::Button(const GuiArea& area, const Sprite& icon, Color face) {
    const bool clicked = Face(area, icon.Name(), face);
    FittedPicture(Inset(area, kPadding, kPadding), icon);
    return clicked;
}

void Gui::Focus(const std::string& name) {
    _focusSeen = true;
    // Acts on a change of name only, so focusing the same field repeatedly does not restart
    // typing.
    if (std::exchange(_focus, name) != name) _typing = name.empty() ? Subscription() : Input::BeginTyping();
}

void Gui::Field(const std::string& name, const GuiArea& area, std::string& text, Color face, TextStyle style,
                bool masked) {
    Face(area, name, IsFocused(name) ? Lit(face) : face);
    if (Input::WasPointerPressed() && IsUnder(_pressPosition, ToScreen(area))) Focus(name);
    const bool focused = IsFocused(name);
    // The shared editor belongs to the focused field. Others get a temporary one, just to lay out
    // their text.
    LineEditor resting;
    LineEditor& editor = focused ? _editor : resting;
    // Compared first, because setting the text moves the caret to the end, which would otherwise
    // happen in each frame.
    if (editor.GetText() != text) editor.SetText(text);
    editor.SetMasked(masked);
    if (focused) {
        _focusSeen = true;
        for (const InputEvent& event : Input::Events()) {
            if (editor.Apply(event)) text = editor.GetText();
        }
    }
    // Done before both ViewIn and Label, which need the same style for the caret to fit the text.
    style.rich = style.wrap = false;
    const GuiArea line = Inset(area, kPadding, 0);
    const LineEditor::View view = editor.ViewIn(line.width, style);
    Label(line, view.text, style);
    if (focused && LineEditor::IsCaretLit()) {
        Box({line.x + view.caretX, line.y + kPadding, 2, line.height - 2 * kPadding}, style.color);
    }
}

void Gui::BeginScroll(const GuiArea& area, float contentHeight, float& scroll) {
    const Rect bounds = ToScreen(area);
    const GuiArea track{area.x + area.width - kScrollBarWidth, area.y, kScrollBarWidth, area.height};
    const float range = std::max(contentHeight - area.height, 0.0f);
    // The thumb is to the bar as the area is to the content: 100 high with a content of 400 gives
    // 25. A content of 1000 would give 10, which is raised to 20.
    const float thumb = Clamp(area.height * area.height / (area.height + range), kMinThumbLength, area.height);
    const Vec2 pointer = Input::PointerPosition();
    if (bounds.Contains(pointer)) scroll -= Input::Wheel().y * kWheelStep;
    // Tests where the press began, so the drag goes on when the pointer leaves the track. The
    // thumb's middle follows the pointer.
    if (Input::IsPointerHeld() && ToScreen(track).Contains(_pressPosition)) {
        scroll = range * InverseLerp(thumb / 2, area.height - thumb / 2, (bounds.max.y - pointer.y) / _scale);
    } else if (Input::IsPointerHeld() && bounds.Contains(_pressPosition)) {
        // Past the threshold the press becomes a drag and the button under it is no longer
        // clicked. Until then a pressed button holds the content still.
        if (glm::distance(pointer, _pressPosition) >= Pointers::kDragThreshold) _pressed.reset();
        if (!_pressed) scroll += (pointer.y - _lastPosition.y) / _scale;
    }
    scroll = Clamp(scroll, 0.0f, range);

    Box(track, kScrollTrack);
    Box({track.x, track.y + (area.height - thumb) * InverseLerp(0, range, scroll), track.width, thumb}, kScrollThumb);
    // The bar is added before this, so the content's clip does not cut it. The clip itself must be
    // computed before the offset moves to the content.
    _clip = ToScreen({area.x, area.y, area.width - kScrollBarWidth, area.height});
    _offsetOutsideScroll = _offset;
    _offset += Vec2(area.x, area.y - scroll) * _scale;
}

void Gui::EndScroll() {
    _offset = _offsetOutsideScroll;
    // Returns to the whole screen and not to an earlier clip, one reason why scroll areas cannot
    // nest.
    _clip = {{}, Display::Size()};
}

void Gui::Paint(Painter& painter) {
    // Matched to the items by index. When an item is inserted, the texts after it shift and are
    // laid out again if they differ.
    _setTexts.resize(_items.size());
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (!item.bounds.Overlaps(item.clip)) continue;
        // The clip is in screen pixels, so it is pushed without a transform; the item's own offset
        // and scale follow.
        painter.SetTransform(glm::mat4(1));
        painter.PushClip(item.clip);
        painter.SetTransform(
            glm::scale(glm::translate(glm::mat4(1), Vec3(item.bounds.min, 0)), Vec3(item.scale, item.scale, 1)));
        const Rect box{{}, item.bounds.Size() / item.scale};
        if (item.color.a > 0) {
            item.sprite.HasBorder() ? painter.DrawSliced(item.sprite, box, item.color)
                                    : painter.DrawSprite(item.sprite, box, item.color);
        }
        if (!item.text.empty()) {
            SetText& set = _setTexts[i];
            if (set.text != item.text || set.style != item.style || set.size != box.max) {
                set = {item.text, item.style, box.max, TextLayout(item.text, item.style, box)};
            }
            set.lines.Draw(painter);
        }
        painter.PopClip();
    }
}

}  // namespace Engine

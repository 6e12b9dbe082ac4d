/*
 * Draws the console and its fast-option panel anew in each pass, and acts on a click or key at the
 * point where the control is described. Both panels first set `_drawing` and hand the same
 * transform to the immediate mode, because `OnScreen` relies on it to tell which button lies under
 * the pointer. Styles, sprites and the option list are fetched on first use and then kept. The
 * order of the calls matters: what is drawn later in a pass already shows the effect of an earlier
 * click.
 */
#include "core/texts/translate.h"
#include "debug/console/console_gui.h"
#include "engine/draw/display.h"
#include "engine/input/input.h"

// How the console looks: the console itself and the fast-option panel, in design units from the top left.

namespace Corvane {

using namespace Engine;
using Quarn::Translate;

namespace {

constexpr float kHeaderHeight = 50;
constexpr float kInset = 5;
constexpr GuiArea kCloseButton{555, 5, 40, 40};
constexpr GuiArea kClearButton{5, 5, 80, 40};
// The column is spaced by 4 units: the header ends at 50, this panel runs from 54 to 416, the
// field from 420 to 456 and the buttons from 460 to 496, out of 500.
constexpr GuiArea kMessagePanel{4, 54, 592, 362};
constexpr GuiArea kMessageText{8, 54, 584, 362};
constexpr GuiArea kInputField{4, 420, 592, 36};
constexpr GuiArea kEnterButton{356, 460, 240, 36};
constexpr float kButtonRowY = 460;
constexpr float kButtonRowHeight = 36;
constexpr float kButtonGap = 2;
constexpr float kFastOptionRowHeight = 40;
constexpr float kFastOptionGap = 4;
constexpr float kFastOptionTail = 80;
/// The skin's own text size for buttons and labels, in design units.
constexpr float kButtonTextSize = 22;

// Indexed by the value of `TextureNames`, so the order here has to follow that enum.
const std::string kTextureSprites[] = {"ui/debug/square", "ui/debug/square_lit", "ui/debug/close", "ui/debug/bin"};

/// A face under the pointer, lighter as the immediate mode's own buttons are.
Color Lit(Color face) {
    // Moves each channel 15% of the way to white and keeps the alpha: a channel of 0.2 becomes
    // 0.32.
    return Lerp(face, Color::White().WithAlpha(face.a), 0.15f);
}

TextStyle Plain(float size, HorizontalAlign horizontal = HorizontalAlign::Centre) {
    TextStyle style{.size = size, .minSize = size / 2, .color = Color::White(), .horizontal = horizontal};
    // Typed text and titles are shown literally, tags included. The message style is not made
    // here, since its text relies on colour tags.
    style.rich = false;
    return style;
}

}  // namespace

const ConsoleGUIBase::Styles& ConsoleGUIBase::GetStyles() {
    if (!_styles) {
        Styles& styles = _styles.emplace();
        styles.consoleTxt = {.size = 28,
                             .weight = FontWeight::Regular,
                             .color = Color::White(),
                             .horizontal = HorizontalAlign::Left,
                             .vertical = VerticalAlign::Top,
                             .wrap = true};
        styles.inputField = Plain(30, HorizontalAlign::Left);
        styles.inputField.weight = FontWeight::Regular;
        styles.button = Plain(kButtonTextSize);
        styles.leftButton = Plain(32, HorizontalAlign::Left);
        styles.labelCenter = Plain(kButtonTextSize);
    }
    return *_styles;
}

const Sprite& ConsoleGUIBase::Logo() {
    // The result is kept even when it is an empty sprite, so a console without a logo does not
    // search again in each frame.
    if (!_logo) _logo = Sprite::Find(LogoSprite());
    return *_logo;
}

const Sprite& ConsoleGUIBase::GetTex(TextureNames name) {
    auto found = _textures.find(name);
    if (found == _textures.end()) {
        found = _textures.emplace(name, Sprite::Find(kTextureSprites[static_cast<int>(name)])).first;
    }
    return found->second;
}

// Goes from design units, with y pointing down, to screen pixels, with y pointing up, and returns
// the lower left and upper right corners. On an 800 by 600 screen the scale is 1 and the offset
// (100, 50), so the close button covers x 655 to 695 and y 505 to 545.
Rect ConsoleGUIBase::OnScreen(const GuiArea& area) const {
    const Vec2 offset = _drawing.offset + _scrolled * _drawing.scale;
    const Vec2 topLeft(offset.x + area.x * _drawing.scale, Display::Size().y - offset.y - area.y * _drawing.scale);
    return {topLeft - Vec2(0, area.height * _drawing.scale), topLeft + Vec2(area.width * _drawing.scale, 0)};
}

void ConsoleGUIBase::DrawSquareBg(Gui& gui, const GuiArea& rect, Color colour) {
    gui.Picture(rect, GetTex(TextureNames::Square), colour);
}

bool ConsoleGUIBase::DrawButton(Gui& gui, const GuiArea& rect, const std::string& title, Color tint) {
    return DrawButton(gui, rect, title, tint, GetStyles().button);
}

bool ConsoleGUIBase::DrawButton(Gui& gui, const GuiArea& rect, const std::string& title, Color tint,
                                const TextStyle& style) {
    // The face is drawn here and the button over it is clear, so the look under the pointer has to
    // be worked out here as well.
    const bool lit = OnScreen(rect).Contains(Input::PointerPosition());
    gui.Picture(rect, GetTex(lit ? TextureNames::Square2 : TextureNames::Square), lit ? Lit(tint) : tint);
    return gui.Button(rect, title, Color::Clear(), style);
}

bool ConsoleGUIBase::DrawButton(Gui& gui, const GuiArea& rect, TextureNames icon, Color tint) {
    const bool lit = OnScreen(rect).Contains(Input::PointerPosition());
    gui.Picture(rect, GetTex(lit ? TextureNames::Square2 : TextureNames::Square), lit ? Lit(tint) : tint);
    return gui.Button(rect, GetTex(icon), Color::Clear());
}

void ConsoleGUIBase::DrawConsole(Gui& gui) {
    _drawing = CalculateMatrix4X4(_consoleWidth, _consoleHeight);
    // Nothing is scrolled at this point; a shift left over would misplace the test for the
    // pointer.
    _scrolled = {};
    gui.SetTransform(_drawing.offset, _drawing.scale);
    const Styles& styles = GetStyles();

    DrawSquareBg(gui, {0, 0, _consoleWidth, _consoleHeight}, COLOR_BG_BOTTOM);
    DrawSquareBg(gui, {0, 0, _consoleWidth, kHeaderHeight}, COLOR_BG);
    if (Logo()) {
        gui.FittedPicture({kInset, kInset, _consoleWidth - 2 * kInset, kHeaderHeight - 2 * kInset}, Logo());
    } else {
        gui.Label({0, 0, _consoleWidth, kHeaderHeight}, Translate("控制台"), styles.labelCenter);
    }
    // Leaves the rest of the console undrawn in this pass; `Describe` still resets the transform.
    if (DrawButton(gui, kCloseButton, TextureNames::Close, COLOR_BG)) return Close();
    if (DrawButton(gui, kClearButton, Translate("清空控制台"), COLOR_BTN)) ClearConsoleMessages();

    DrawSquareBg(gui, kMessagePanel, CONSOLE_COLOR_BG);
    const float textWidth = kMessageText.width - Gui::kScrollBarWidth;
    // Measured at the width the label gets below, without the scroll bar; with another width the
    // lines would wrap differently and the height would be wrong.
    if (_sbHeight <= 0) _sbHeight = TextLayout::Measure(_sb, styles.consoleTxt, textWidth).y;
    if (_triggerMessageChanged) {
        // Jumps to the end after a change: a text 1000 high scrolls to 1000 - 362 = 638, and one
        // that fits stays at 0. The flag is then lowered, so the tester can scroll back freely.
        _scroll = {0, std::max(0.0f, _sbHeight - kMessageText.height)};
        _triggerMessageChanged = false;
    }
    gui.BeginScroll(kMessageText, _sbHeight, _scroll.y);
    gui.Label({0, 0, textWidth, _sbHeight}, _sb, styles.consoleTxt);
    gui.EndScroll();

    if (gui.IsFocused(CONTROL_NAME_INPUT)) {
        if (GetKeyDown(Key::Enter)) MessageInput(_inputTxt);
        if (GetKeyDown(Key::Up)) PreviewLastHistory();
        if (GetKeyDown(Key::Down)) PreviewNextHistory();
    }

    if (DrawButton(gui, kEnterButton, "Enter", COLOR_BTN_SPECIAL)) MessageInput(_inputTxt);
    // The 6 stands for three gaps of 2, the last one before Enter. That leaves 346 / 3, about
    // 115.3, for each button, and the third ends at 354, just short of Enter at 356.
    const float width = (_consoleWidth - 2 * 4 - kEnterButton.width - 6) / 3;
    const auto rowButton = [&](int place) {
        return GuiArea{4 + place * (width + kButtonGap), kButtonRowY, width, kButtonRowHeight};
    };
    if (DrawButton(gui, rowButton(0), Translate("下一条记录▼"), COLOR_BG)) PreviewNextHistory();
    if (DrawButton(gui, rowButton(1), Translate("上一条记录▲"), COLOR_BG)) PreviewLastHistory();
    if (DrawButton(gui, rowButton(2), Translate("快捷指令★"), COLOR_BG)) OpenFastOption();

    // Comes after the keys and buttons, so a recalled or cleared line shows in this same pass. The
    // last argument masks the text until the login.
    gui.Field(CONTROL_NAME_INPUT, kInputField, _inputTxt, CONSOLE_COLOR_BG, styles.inputField, !_isPass);
    // The request is used up even when the field has no focus, so it cannot move the caret at some
    // later time.
    if (std::exchange(_triggerMoveCursorLineEnd, false) && gui.IsFocused(CONTROL_NAME_INPUT)) gui.MoveCaretToEnd();
}

void ConsoleGUIBase::DrawFastOptions(Gui& gui) {
    _drawing = CalculateMatrix4X4(_fastInputWidth, _fastInputHeight);
    _scrolled = {};
    gui.SetTransform(_drawing.offset, _drawing.scale);
    const Styles& styles = GetStyles();
    // Asked for once, so a console whose options change later would go on showing the first list.
    if (!_fastOptions) _fastOptions = GetFastOptions();

    DrawSquareBg(gui, {0, 0, _fastInputWidth, _fastInputHeight}, COLOR_BG_BOTTOM);
    const float titleWidth = _fastInputWidth - kFastOptionRowHeight;
    // The title looks like a button, as the rows below do, and does nothing.
    DrawButton(gui, {0, 0, titleWidth, kFastOptionRowHeight}, Translate("快捷指令"), COLOR_BG, styles.leftButton);
    if (DrawButton(gui, {titleWidth, 0, kFastOptionRowHeight, kFastOptionRowHeight}, TextureNames::Close,
                   COLOR_BTN_RED)) {
        return CloseFastOption();
    }

    const GuiArea list{0, kFastOptionRowHeight, _fastInputWidth, _fastInputHeight - kFastOptionRowHeight};
    const float pitch = kFastOptionRowHeight + kFastOptionGap;
    // Two options take 2 * 44 + 80 = 168 units, well within the 760 of the list.
    const float height = static_cast<float>(_fastOptions->size()) * pitch + kFastOptionTail;
    gui.BeginScroll(list, height, _fastOptionScroll.y);
    // Rows are placed relative to the scrolled content, and `OnScreen` needs this shift to find
    // them: scrolled by 30, the first row starts at 40 - 30 = 10 in the panel.
    _scrolled = {list.x, list.y - _fastOptionScroll.y};
    const float rowWidth = list.width - Gui::kScrollBarWidth;
    for (std::size_t i = 0; i < _fastOptions->size(); ++i) {
        const std::string& option = (*_fastOptions)[i];
        if (DrawButton(gui, {0, static_cast<float>(i) * pitch, rowWidth, kFastOptionRowHeight}, option, COLOR_BTN,
                       styles.leftButton)) {
            // The option waits in the field for the tester to submit it.
            _inputTxt = option;
            _triggerMoveCursorLineEnd = true;
            // Just lowers a flag: the loop runs on, `EndScroll` still closes the view, and the
            // console is back in the next pass.
            CloseFastOption();
        }
    }
    gui.EndScroll();
    _scrolled = {};
}

}  // namespace Corvane

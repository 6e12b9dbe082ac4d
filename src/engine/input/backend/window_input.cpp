/*
 * Translates SDL's window events into the engine's own input events. Forward() picks a helper by
 * event type; the helpers drop what the game does not use, turn positions to count from the bottom
 * left, and hand the result to Input::Post(), which queues it. Nothing is remembered here between
 * events: whether a press or release makes sense is decided when the queue is read.
 */
#include "engine/input/backend/window_input.h"

#include <map>
#include <optional>

#include <SDL_keyboard.h>

#include "engine/draw/backend/window_events.h"
#include "engine/draw/display.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

// Letters rely on both enums listing A to Z without a gap, with Key::A at 0: the scancode of C is
// 2 past that of A and becomes Key::C. A key that is neither a letter nor in the table gives
// nothing, and PostKey() then posts nothing.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    static const std::map<SDL_Scancode, Key> kNamed{
        {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_HOME, Key::Home},      {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_LSHIFT, Key::Shift},   {SDL_SCANCODE_RSHIFT, Key::Shift},
        {SDL_SCANCODE_LCTRL, Key::Control},  {SDL_SCANCODE_RCTRL, Key::Control},
    };
    const auto found = kNamed.find(code);
    return found == kNamed.end() ? std::nullopt : std::optional(found->second);
}

/// The system also reports each touch as a mouse, and may do the reverse.
void PostMouse(Kind kind, Uint32 device, int x, int y) {
    if (device == SDL_TOUCH_MOUSEID) return;
    // SDL counts rows from the top. On a display 720 high, row 0 becomes 719 and row 719 becomes
    // 0.
    Input::Post({.kind = kind, .position = Vec2(x, Display::Size().y - 1 - static_cast<float>(y))});
}

void PostFinger(Kind kind, const SDL_TouchFingerEvent& finger) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Keeping 24 bits makes the id fit an int and never negative, so a finger cannot be taken for
    // the mouse, whose id is -1.
    constexpr SDL_FingerID kIdMask = 0xffffff;
    // SDL gives finger positions as shares of the window: (0.25, 0.25) on 1280 by 720 becomes
    // (320, 540).
    Input::Post({.kind = kind,
                 .pointer = static_cast<int>(finger.fingerId & kIdMask),
                 .position = Vec2(finger.x, 1 - finger.y) * Display::Size()});
}

void PostKey(Kind kind, const SDL_KeyboardEvent& event) {
    if (const auto key = KeyOf(event.keysym.scancode)) Input::Post({.kind = kind, .key = *key});
}

void Forward(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return PostMouse(Kind::PointerMove, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return PostMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                             event.button.which, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a notch that trackpads report. SDL counts x
            // as positive to the right, so here it is positive to the left.
            return Input::Post({.kind = Kind::Wheel, .wheel = {-event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return PostFinger(Kind::PointerDown, event.tfinger);
        case SDL_FINGERMOTION: return PostFinger(Kind::PointerMove, event.tfinger);
        case SDL_FINGERUP: return PostFinger(Kind::PointerUp, event.tfinger);
        case SDL_KEYDOWN: return PostKey(event.key.repeat ? Kind::KeyRepeat : Kind::KeyDown, event.key);
        case SDL_KEYUP: return PostKey(Kind::KeyUp, event.key);
        case SDL_TEXTINPUT: return Input::Post({.kind = Kind::Text, .text = event.text.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post({.kind = Kind::FocusLost});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Post({.kind = Kind::FocusGained});
            return;
        default: return;
    }
}

}  // namespace

Subscription ForwardWindowInput() {
    return PerRun<WindowEvents>().Received.Subscribe(Forward);
}

void SetWindowTextInput(bool on) {
    // Input asks for this at the start of every frame, so SDL is called only when the state has to
    // change, and not at all without an open display.
    if (!Display::IsOpen() || on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace Engine

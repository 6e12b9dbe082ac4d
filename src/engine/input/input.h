#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/key.h"
#include "engine/reactive/subscription.h"

namespace Engine {

/// The pointer id of the mouse's primary button. Fingers count from 0.
inline constexpr int kMousePointer = -1;

/// One thing that the player did. Positions are screen pixels from the bottom left.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        /// The pointer ends without the player having let go.
        PointerCancel,
        Wheel,
        KeyDown,
        /// A held key repeats, for editing text.
        KeyRepeat,
        KeyUp,
        Text,
        FocusLost,
        FocusGained,
    };

    Kind kind = Kind::PointerMove;
    int pointer = kMousePointer;
    Vec2 position;
    /// In notches; y is positive away from the player.
    Vec2 wheel;
    Key key = Key::Space;
    std::string text;
};

/// The mouse while its button is down, or a finger. It is still listed in the frame in which it ends.
struct Touch {
    int pointer = kMousePointer;
    Vec2 position;
    bool began = false;
    bool ended = false;
};

}  // namespace Engine

/// The mouse, the touches and the keys as of this frame. Controls do not ask here: see engine/ui/pointer_events.h.
namespace Engine::Input {

/// Queues an event for the next `Phase::Input`. The window's events and those of tests both come in this way. Losing
/// the focus ends every pointer and releases every key.
void Post(InputEvent event);
/// This frame's events, in order.
const std::vector<InputEvent>& Events();

/// Oldest first.
const std::vector<Touch>& Touches();
/// While off, a pointer that comes down beside another is ignored.
void SetMultiTouch(bool on);

/// The primary pointer is the mouse, or the finger that came down first.
Vec2 PointerPosition();
bool WasPointerPressed();
bool IsPointerHeld();
bool WasPointerReleased();
Vec2 Wheel();

bool WasPressed(Key key);
bool IsHeld(Key key);
bool WasReleased(Key key);
inline bool WasBackPressed() {
    return WasPressed(Key::Escape);
}
/// For the rest of the frame the key does not read as pressed.
void Consume(Key key);

/// A text field holds this while it takes the keyboard. Keys that are bound to controls rest meanwhile.
Subscription BeginTyping();
bool IsTyping();

}  // namespace Engine::Input

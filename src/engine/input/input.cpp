/*
 * Turns the queue of posted events into the state of mouse, touches and keys that the rest of the
 * game reads during a frame. Post() only stores; at Phase::Input BeginFrame() clears what held for
 * the last frame and runs the queue through Handle(), where Take() updates the state and decides
 * whether the event is listed. Everything lives in one State per run, so the answers stay the same
 * between two input phases, except where Consume() hides a press.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "engine/input/backend/window_input.h"
#include "engine/runtime.h"

namespace Engine::Input {
namespace {

using Kind = InputEvent::Kind;
using Keys = std::bitset<static_cast<std::size_t>(Key::Control) + 1>;

// `Keys` has room up to Key::Control, which therefore has to stay the last key in the enum.
std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

struct State {
    /// What holds for one frame only.
    struct Frame {
        std::vector<InputEvent> events;
        Keys pressed;
        Keys released;
        bool pointerPressed = false;
        bool pointerReleased = false;
        Vec2 wheel;
    };

    void BeginFrame();
    /// False for an event that means nothing in the present state.
    bool Take(InputEvent& event);
    bool TakePointer(const InputEvent& event);
    void Handle(InputEvent event);
    void ReleaseEverything();

    std::vector<InputEvent> queue;
    Frame frame;
    Keys held;
    std::vector<Touch> touches;
    std::optional<int> primary;
    Vec2 position;
    bool multiTouch = true;
    /// Shared with each typing token.
    std::shared_ptr<bool> typists = std::make_shared<bool>();
    Subscription window = ForwardWindowInput();
    Subscription phase = Runtime::Current().On(Phase::Input, [this] { BeginFrame(); });
};

void State::BeginFrame() {
    frame = {};
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches) touch.began = false;
    SetWindowTextInput(IsTyping());
    // The queue is emptied before the walk, so an event posted while another is handled waits for
    // the next frame and does not alter the list being walked.
    for (InputEvent& event : std::exchange(queue, {})) Handle(std::move(event));
}

void State::Handle(InputEvent event) {
    if (Take(event)) frame.events.push_back(std::move(event));
}

bool State::Take(InputEvent& event) {
    const std::size_t key = Bit(event.key);
    switch (event.kind) {
        case Kind::KeyDown:
            // Both Shift keys are one Key, so the second to go down is dropped here and the first
            // to come up releases it. A tap within one frame still sets both `pressed` and
            // `released`, though `held` ends up false.
            if (held[key]) return false;
            held[key] = frame.pressed[key] = true;
            return true;
        // After the focus is lost nothing is held, so repeats are dropped until the key goes down
        // anew.
        case Kind::KeyRepeat: return held[key];
        case Kind::KeyUp:
            if (!held[key]) return false;
            held[key] = false;
            frame.released[key] = true;
            return true;
        case Kind::Text: return true;
        case Kind::Wheel:
            event.position = position;
            frame.wheel += event.wheel;
            return true;
        case Kind::FocusLost:
            // Listed before the releases, so that they can be told from the player's own.
            frame.events.push_back(event);
            ReleaseEverything();
            Runtime::Current().SetFocused(false);
            // Already listed above; true would list it a second time, after the releases.
            return false;
        case Kind::FocusGained: Runtime::Current().SetFocused(true); return true;
        default: return TakePointer(event);
    }
}

bool State::TakePointer(const InputEvent& event) {
    const auto touch =
        std::ranges::find_if(touches, [&](const Touch& each) { return each.pointer == event.pointer && !each.ended; });
    if (event.kind == Kind::PointerDown) {
        // The primary pointer is one that comes down while no other is down. If fingers 0 and 1
        // are down and 0 lifts, finger 1 does not take over: there is no primary until all have
        // ended and a new one comes down.
        const bool alone = std::ranges::all_of(touches, &Touch::ended);
        if (touch != touches.end() || !(alone || multiTouch)) return false;
        touches.push_back({event.pointer, event.position, true, false});
        if (alone) {
            primary = event.pointer;
            position = event.position;
            frame.pointerPressed = true;
        }
        return true;
    }
    // Without a live touch only the mouse counts, as it moves with its button up. A stray finger
    // move, or the end of a press that was refused, is dropped.
    if (touch == touches.end()) {
        const bool hovers = event.kind == Kind::PointerMove && event.pointer == kMousePointer;
        if (hovers && !primary) position = event.position;
        return hovers;
    }
    touch->position = event.position;
    touch->ended = event.kind != Kind::PointerMove;
    if (primary != event.pointer) return true;
    position = event.position;
    if (touch->ended) {
        primary.reset();
        frame.pointerReleased = true;
    }
    return true;
}

// Goes through Handle() so that each end is listed like the player's own. Take() drops the keys
// that are not held and the touches that have already ended. Cancelling marks a touch without
// removing it, so the loop over `touches` stays valid.
void State::ReleaseEverything() {
    for (const Touch& touch : touches) {
        Handle({.kind = Kind::PointerCancel, .pointer = touch.pointer, .position = touch.position});
    }
    for (std::size_t key = 0; key < held.size(); ++key) Handle({.kind = Kind::KeyUp, .key = static_cast<Key>(key)});
}

State& Now() {
    return PerRun<State>();
}

}  // namespace

void Post(InputEvent event) {
    Now().queue.push_back(std::move(event));
}
const std::vector<InputEvent>& Events() {
    return Now().frame.events;
}

const std::vector<Touch>& Touches() {
    return Now().touches;
}
void SetMultiTouch(bool on) {
    Now().multiTouch = on;
}

Vec2 PointerPosition() {
    return Now().position;
}
bool WasPointerPressed() {
    return Now().frame.pointerPressed;
}
bool IsPointerHeld() {
    return Now().primary.has_value();
}
bool WasPointerReleased() {
    return Now().frame.pointerReleased;
}
Vec2 Wheel() {
    return Now().frame.wheel;
}

bool WasPressed(Key key) {
    return Now().frame.pressed[Bit(key)];
}
bool IsHeld(Key key) {
    return Now().held[Bit(key)];
}
bool WasReleased(Key key) {
    return Now().frame.released[Bit(key)];
}
// The key still counts as held, and its event stays in Events().
void Consume(Key key) {
    Now().frame.pressed[Bit(key)] = false;
}

Subscription BeginTyping() {
    return Subscription([typist = Now().typists] {});
}
bool IsTyping() {
    // Each typing token holds a copy of the pointer and the state holds one itself, so two open
    // tokens make a count of 3 and none leaves 1. The bool is not read.
    return Now().typists.use_count() > 1;
}

}  // namespace Engine::Input

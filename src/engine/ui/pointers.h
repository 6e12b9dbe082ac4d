#pragma once

#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/running.h"

namespace Engine {

class Graphic;

/// A hit target under a point.
struct PointerHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    /// Its place in the drawing order of the whole interface: higher is on top.
    int depth = 0;
};

}  // namespace Engine

/// Hit-testing, and the handing on of pointer events:
///
///     Pointers::Bubble(target, &PointerDownHandler::OnPointerDown, event);
namespace Engine::Pointers {

/// Pixels that a pressed pointer moves before it drags.
inline constexpr float kDragThreshold = 10;

/// Every hit target under the screen point, topmost first.
std::vector<PointerHit> CastAll(Vec2 point);
/// The object of the topmost, or null.
Object* TopAt(Vec2 point);
/// The object that a press on `hit` goes to: the first upward that takes a down, or else a click. Null when there is
/// none, or when `hit` is faded out: it still stops the pointer, but what cannot be seen cannot be pressed.
Object* PressTarget(Object* hit);
/// Whether the groups above the object, multiplied, leave it all but invisible.
bool IsFadedOut(const Object& object);
/// A screen point at which a press lands on `control` or inside it, its middle if possible. None when it is hidden,
/// faded out, covered or off the screen.
std::optional<Vec2> FindOpenPoint(Object& control);

/// Tells every pointer held down now that `cover` has come up over it: its release clicks nothing inside `cover`, as
/// the press was meant for what lay below. A window that opens under a held finger calls this; a bubble that grows
/// over the finger does not, and the tap still goes to what it came down on. The press itself, its up and its drag go
/// on as before.
void CoverHeldPresses(Object& cover);

/// The first object from `start` upward with a running `Handler`, or null.
template <class Handler>
Object* FindHandler(Object* start) {
    while (start && !FindRunning<Handler>(*start)) start = start->Parent();
    return start;
}

/// Hands the event to the running handlers of `target` alone. Null is allowed.
template <class Handler>
void Send(Object* target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    ForEachRunning<Handler>(*target, [&](Handler& handler) { Log::Guard([&] { (handler.*method)(event); }); });
}

/// Hands the event to the first object from `start` upward that takes it, and returns that object.
template <class Handler>
Object* Bubble(Object* start, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    Object* target = FindHandler<Handler>(start);
    Send(target, method, event);
    return target;
}

}  // namespace Engine::Pointers

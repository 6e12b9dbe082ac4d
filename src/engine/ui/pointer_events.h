#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace Engine {

/// The mouse, a finger or a bound key, as a handler sees it. Positions are screen pixels, y up.
struct PointerEvent {
    int pointer = kMousePointer;
    Vec2 position;
    /// Since the last event of this pointer.
    Vec2 delta;
    Vec2 pressPosition;
    /// In notches; y is positive away from the player.
    Vec2 wheel;
    /// The topmost hit target under the pointer, if any.
    Ref<Object> over;
    bool dragging = false;
    /// The release is not the player's: the window lost the focus.
    bool cancelled = false;
};

// A component takes pointer events by deriving from these. An event goes to the first object, from the graphic that
// was hit upward, that has a running component of the kind.
//
// The object that took the press keeps the pointer wherever it goes. On release the order is up, click, end of drag.
// When a drag begins on another object than the pressed one (a list around a button), the pressed one gets its up at
// that moment, and no click.

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, so that object needs a down or a click handler too.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released over the same object.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Enter and exit reach the object under the pointer and all its ancestors.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Decides which object a drag belongs to. The three kinds below go to that same object.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Without the threshold the drag begins with the first movement.
    virtual bool WaitsForDragThreshold() const { return true; }
};

/// At the press, before it is known whether a drag follows.
struct PotentialDragHandler {
    virtual ~PotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& event) = 0;
};

struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

struct WheelHandler {
    virtual ~WheelHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace Engine

/*
 * Turns a press or drag along the track into a value from 0 to 1, and places the handle from its
 * size and that value.
 */
#include "engine/ui/scroll_bar.h"

namespace Engine {

void ScrollBar::SetValue(float value) {
    if (_value == value) return;
    SetValueSilently(value);
    ValueChanged.Raise(value);
}

void ScrollBar::SetValueSilently(float value) {
    _value = value;
    Show();
}

void ScrollBar::SetHandleSize(float fraction) {
    _handleSize = Clamp01(fraction);
    Show();
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    TrackControl::OnPointerDown(event);
    _grip = FractionAt(event, Handle()) - HandleStart();
    if (_grip >= 0 && _grip <= _handleSize) return;
    // The handle is now held by its middle: with a size of 0.2, a press at 0.5 gives (0.5 - 0.1) /
    // 0.8 = 0.5.
    _grip = _handleSize / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    if (!IsInteractable() || _handleSize >= 1) return;
    SetValue(Clamp01((FractionAt(event, Handle()) - _grip) / (1 - _handleSize)));
}

void ScrollBar::Show() {
    if (Handle()) Span(*Handle(), HandleStart(), HandleStart() + _handleSize);
}

}  // namespace Engine

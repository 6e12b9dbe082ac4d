/*
 * Maps a pointer position to a fraction of a track, and fractions back to anchors. Both directions
 * of the mapping handle reversal themselves, so sliders and scroll bars can reckon from the start
 * of the value. A press or drag on an interactable slider goes through FractionAt and
 * SetNormalizedValue to SetValue, which clamps, shows the result and raises the event only on a
 * change.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace Engine {

void TrackControl::SetHandle(UiRect* handle) {
    _handle = handle;
    Show();
}

Axis TrackControl::Along() const {
    return _direction == SlideDirection::LeftToRight || _direction == SlideDirection::RightToLeft ? kHorizontal
                                                                                                  : kVertical;
}

bool TrackControl::IsReversed() const {
    return _direction == SlideDirection::RightToLeft || _direction == SlideDirection::TopToBottom;
}

float TrackControl::FractionAt(const PointerEvent& event, const UiRect* part) const {
    // Without a part, or with one that has no parent, the control's own rectangle is the track.
    const UiRect& track = part && part->Owner().Parent() ? RectOf(*part->Owner().Parent()) : Box();
    const float length = track.Size()[Along()];
    if (length <= 0) return 0;
    const float fraction = (track.ScreenToLocal(event.position) - track.LocalRect().min)[Along()] / length;
    return IsReversed() ? 1 - fraction : fraction;
}

void TrackControl::Span(UiRect& part, float from, float to) const {
    Vec2 min(0), max(1);
    // Reversal also swaps the two ends, which keeps min below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    min[Along()] = IsReversed() ? 1 - to : from;
    max[Along()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

void Slider::OnAttach() {
    TrackControl::OnAttach();
    SetUsesTints(false);
}

void Slider::SetFill(UiRect* fill) {
    _fill = fill;
    Show();
}

void Slider::SetValue(float value) {
    value = Clamp(value, _min, _max);
    const bool changed = std::exchange(_value, value) != value;
    // Needed even for an unchanged value, as SetRange may have moved its fraction: 5 drops from
    // 0.5 to 0.25 when the range 0..10 becomes 0..20.
    Show();
    if (changed) ValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    TrackControl::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetNormalizedValue(FractionAt(event, Handle() ? Handle() : Fill()));
}

void Slider::Show() {
    const float fraction = NormalizedValue();
    if (Handle()) Span(*Handle(), fraction, fraction);
    if (!_fill) return;
    Image* image = _fill->Owner().Get<Image>();
    image && image->Mode() == ImageMode::Filled ? image->SetFillAmount(fraction) : Span(*_fill, 0, fraction);
}

}  // namespace Engine

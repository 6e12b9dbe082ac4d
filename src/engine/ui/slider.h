#pragma once

#include "engine/ui/selectable.h"

namespace Engine {

/// The way in which a value grows on the screen.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What a slider and a scroll bar have in common: a pointer sets a value along a track. The track of a fill or a handle
/// is the rectangle of its parent, and the control drives their anchors.
class TrackControl : public Selectable, public DragHandler {
public:
    UiRect* Handle() const { return _handle; }
    void SetHandle(UiRect* handle);

    bool WaitsForDragThreshold() const override { return false; }

    /// Also when code sets another value.
    Event<float> ValueChanged;

protected:
    explicit TrackControl(SlideDirection direction) : _direction(direction) {}

    virtual void Show() = 0;
    /// How far along the track of `part` the pointer is: 0 at its start, 1 at its end, and beyond them outside.
    float FractionAt(const PointerEvent& event, const UiRect* part) const;
    /// Anchors `part` between two fractions of its track, and to the track's whole breadth.
    void Span(UiRect& part, float from, float to) const;

private:
    Axis Along() const;
    bool IsReversed() const;

    SlideDirection _direction;
    Ref<UiRect> _handle;
};

/// A value in a range, shown by a fill, a handle or both. For a progress bar, give it no hit target or make it not
/// interactable; it has no tints unless `SetUsesTints` turns them on.
class Slider : public TrackControl {
public:
    explicit Slider(SlideDirection direction = SlideDirection::LeftToRight) : TrackControl(direction) {}

    /// A filled `Image` gets its fill amount set. Any other rectangle is stretched over the filled part of the track.
    UiRect* Fill() const { return _fill; }
    void SetFill(UiRect* fill);

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnAttach() override;

private:
    void Show() override;

    Ref<UiRect> _fill;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace Engine

#pragma once

#include "engine/ui/slider.h"

namespace Engine {

/// A handle that covers a part of its track. Give the handle offsets of zero: `UiRect::Stretch` does.
class ScrollBar : public TrackControl {
public:
    explicit ScrollBar(SlideDirection direction = SlideDirection::BottomToTop) : TrackControl(direction) {}

    /// 0..1 from one end to the other. Code may set more or less, as an overstretched list does.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The part of the track that the handle covers.
    float HandleSize() const { return _handleSize; }
    void SetHandleSize(float fraction);

    /// A press beside the handle brings the handle there.
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Show() override;
    float HandleStart() const { return Clamp01(_value) * (1 - _handleSize); }

    float _value = 0;
    float _handleSize = 0.2f;
    /// From the start of the handle to where it is held, as a fraction of the track.
    float _grip = 0;
};

}  // namespace Engine

#pragma once

#include "engine/ui/image.h"

namespace Quarn::UI {

/// A value in a range, shown by a filled image. It takes no input. The minimum may lie above the maximum.
class CustomSliderUI : public Engine::Component {
public:
    explicit CustomSliderUI(Engine::Image& fill) : _fillRect(fill) {}

    Engine::Image& FillRect() const { return *_fillRect; }

    virtual float Value() const { return Rounded(_value); }
    /// Clamped to the range.
    virtual void SetValue(float value);
    /// 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) {
        SetValue(_minValue + Engine::Clamp01(fraction) * (_maxValue - _minValue));
    }

    // These three clamp the value anew.
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    /// Halves round to the even number.
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

private:
    float Rounded(float value) const;

    Engine::Ref<Engine::Image> _fillRect;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

namespace CustomSliderUIHelper {

/// Lays the shine over the last `value` units of the filled part. The shine's parent is as wide as the fill.
void SnapToValue(const CustomSliderUI& slider, Engine::UiRect& customSliderShine, int value);

}  // namespace CustomSliderUIHelper

}  // namespace Quarn::UI

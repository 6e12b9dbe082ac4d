/*
 * Keeps a value within its limits and draws it as the filled share of an image; each change of a
 * limit or of rounding passes the stored value through SetValue again.
 */
#include "ui/widgets/custom_slider_ui.h"

#include <cmath>
#include <limits>

namespace Quarn::UI {

using namespace Engine;

namespace {

// The tolerance grows with the limits: around 100 it is 0.0001. For 0 and 0 the tiny second term
// still makes the range empty, which spares NormalizedValue a division by zero.
bool IsEmptyRange(float min, float max) {
    return std::abs(max - min) <
           std::max(1e-6f * std::max(std::abs(min), std::abs(max)), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void CustomSliderUI::SetValue(float value) {
    // Not std::clamp: at the end of the star road the range is upside down.
    _value = Rounded(value < _minValue ? _minValue : std::min(value, _maxValue));
    if (_fillRect && _fillRect->Mode() == ImageMode::Filled) _fillRect->SetFillAmount(NormalizedValue());
}

float CustomSliderUI::NormalizedValue() const {
    return IsEmptyRange(_minValue, _maxValue) ? 0 : Clamp01((Value() - _minValue) / (_maxValue - _minValue));
}

void CustomSliderUI::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void CustomSliderUI::SetMaxValue(float value) {
    // The old value is not remembered: 8 cut to a maximum of 5 stays 5 when the maximum rises
    // again, so set the limits before the value.
    _maxValue = value;
    SetValue(_value);
}

void CustomSliderUI::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

float CustomSliderUI::Rounded(float value) const {
    return _wholeNumbers ? std::nearbyint(value) : value;
}

// Places the shine over the last part of the fill. With a width of 200, a range of 0 to 10, the
// slider at 4 and a value of 3, the inset is 0.6 * 200 = 120 and the size 60.
void CustomSliderUIHelper::SnapToValue(const CustomSliderUI& slider, UiRect& customSliderShine, int value) {
    const float width = slider.FillRect().Box().Width();
    const float range = slider.MaxValue() - slider.MinValue();
    customSliderShine.Dock(Edge::Right, (1 - slider.NormalizedValue()) * width,
                           range > 0 ? width * static_cast<float>(value) / range : 0);
}

}  // namespace Quarn::UI

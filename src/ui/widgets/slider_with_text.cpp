/*
 * Fills a bar and writes its count, at once or over time. Both ways take the bar's position from
 * `Fraction` and choose between the same two patterns: with the maximum, or with the count alone
 * when no maximum is positive. The animated way returns its tween, so a caller can wait for it.
 */
#include "ui/widgets/slider_with_text.h"

#include <algorithm>

#include "core/texts/text_presets.h"
#include "engine/ui/ui_tweens.h"
#include "ui/motion/text_field_animation_ui.h"

namespace Quarn::UI {

using namespace Engine;

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

// Capped at the top only: 3 of 10 gives 0.3 and 15 of 10 gives 1. A maximum of 0 gives 1 without
// dividing.
float Fraction(int value, int maxValue) {
    return maxValue > 0 ? static_cast<float>(std::min(value, maxValue)) / static_cast<float>(maxValue) : 1;
}

}  // namespace

BaseSliderWithText::BaseSliderWithText(Slider& slider, TextFieldAnimationUI& text, InGameText format)
    : _uiTargetSlider(slider), _uiTextUserProgress(text), _uiTextUserProgressFormat(format) {}

std::string BaseSliderWithText::FormattedProgressText() const {
    // The progress pattern goes into the format's single place, which turns one place into two.
    return GetLocalization(_uiTextUserProgressFormat, GetLocalization(InGameText::PROGRESS_FORMAT));
}

std::string BaseSliderWithText::FormattedFullProgressText() const {
    return GetLocalization(_uiTextUserProgressFormat);
}

void BaseSliderWithText::SetValue(int currentValue, int maxValue) {
    _uiTargetSlider->SetValue(Fraction(currentValue, maxValue));
    _uiTextUserProgress->SetText(
        Format(maxValue > 0 ? FormattedProgressText() : FormattedFullProgressText(), currentValue, maxValue));
}

Tween AnimatedSliderWithText::SetAnimatedValue(int currentValue, int addingValue, int maxValue) {
    // The text gets the same time as the bar's slide, to keep the two in step.
    _uiTextUserProgress->TextAnimationTime = AnimationTime;
    const Tween count =
        _uiTextUserProgress->AnimateText(maxValue > 0 ? FormattedProgressText() : FormattedFullProgressText(),
                                         static_cast<float>(addingValue), {currentValue, maxValue});
    if (maxValue <= 0)
        return Tween::Sequence(*this).AppendCallback([this] { _uiTargetSlider->SetValue(1); }).Join(count);
    // The bar ends at the sum: 3 with 4 added, of 10, slides to 0.7.
    return Tween::Sequence(*this)
        .Append(count)
        .Join(Tweens::Slide(*_uiTargetSlider, Fraction(currentValue + addingValue, maxValue), AnimationTime))
        .Join(_uiTextUserProgress->PlayAnimateTextAudio(addingValue));
}

}  // namespace Quarn::UI

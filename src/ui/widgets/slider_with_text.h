#pragma once

#include <string>

#include "core/texts/in_game_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

namespace Quarn::UI {

class TextFieldAnimationUI;

/// A progress bar with its "3/10". The slider's range is 0..1.
class BaseSliderWithText : public Engine::Component {
public:
    /// `format` has one place, for the count.
    BaseSliderWithText(Engine::Slider& slider, TextFieldAnimationUI& text, Presets::InGameText format);

    /// A pattern with places for the count and the maximum.
    virtual std::string FormattedProgressText() const;
    /// A pattern with a place for the count alone.
    virtual std::string FormattedFullProgressText() const;
    /// Without a positive maximum the bar is full.
    virtual void SetValue(int currentValue, int maxValue);

protected:
    Engine::Ref<Engine::Slider> _uiTargetSlider;
    Engine::Ref<TextFieldAnimationUI> _uiTextUserProgress;
    Presets::InGameText _uiTextUserProgressFormat;
};

class AnimatedSliderWithText : public BaseSliderWithText {
public:
    using BaseSliderWithText::BaseSliderWithText;

    /// The bar grows while the text counts up.
    virtual Engine::Tween SetAnimatedValue(int currentValue, int addingValue, int maxValue);

    float AnimationTime = 0.5f;
};

}  // namespace Quarn::UI

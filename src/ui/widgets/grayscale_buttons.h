#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::UI {

/// A button with a grey look for "not now". The look is all that changes: it can still be clicked.
class CustomButtonWithGrayscale : public CustomButton {
public:
    explicit CustomButtonWithGrayscale(Engine::Image& background) : _uiImageButtonBackground(background) {}

    virtual void SetInteractableState(bool isInteractable);
    Engine::Image& Background() const { return *_uiImageButtonBackground; }

    /// False while it is grey.
    bool IsVisualActive = true;
    /// Optional: shown only while the button is grey.
    Engine::Ref<Engine::Image> ExtraGrayscale;
    /// Optional: what stands on the button and turns grey with it.
    Engine::Ref<Engine::Graphic> GrayscaleContent;

private:
    Engine::Ref<Engine::Image> _uiImageButtonBackground;
};

/// Its background shrinks under the finger, and springs back.
class AnimatedButtonWithGrayscale : public CustomButtonWithGrayscale {
public:
    using CustomButtonWithGrayscale::CustomButtonWithGrayscale;

    /// A grey button does not move.
    void SetInteractableState(bool isInteractable) override;
    void SetAnimate(bool animate) { _needAnimate = animate; }
    /// Moves on real time.
    void SetIndependentUpdate(bool isIndependent) { _isIndependentUpdate = isIndependent; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    Engine::Ease ScaleDownEase = Engine::Ease::OutQuad;
    Engine::Ease ScaleUpEase = Engine::Ease::OutQuad;
    Engine::Ease ScaleToDefaultEase = Engine::Ease::InQuad;
    float ScaleDownTime = 0.25f;
    float ScaleUpTime = 0.3f;
    float ScalePressSize = 0.8f;
    float ScaleUnPressSize = 1.2f;
    Engine::Vec3 ScaleBaseSize{1};

protected:
    void OnEnable() override;

private:
    bool _needAnimate = true;
    bool _isIndependentUpdate = false;
    Engine::Tween _press;
    Engine::Tween _release;
};

/// An animated button that shows a price.
class ApplyAnimatedButtonWithGrayscale : public AnimatedButtonWithGrayscale {
public:
    ApplyAnimatedButtonWithGrayscale(Engine::Image& background, Engine::Text& price)
        : AnimatedButtonWithGrayscale(background), _uiTextNeededCoins(price) {}

    void SetTextNeededCoins(std::string text) { _uiTextNeededCoins->SetText(std::move(text)); }
    /// A price that is too high turns red, and the button does not move. It does not turn grey.
    void SetIsEnoughCoinsState(bool isEnough);

    Engine::Color TextNormalCoinsColor;
    Engine::Color TextNotEnoughCoinsColor{1, 0, 0, 1};

protected:
    Engine::Ref<Engine::Text> _uiTextNeededCoins;
};

}  // namespace Quarn::UI

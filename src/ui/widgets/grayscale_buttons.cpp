/*
 * Turns a button grey and back, and scales its background while it is pressed. The grey state also
 * sets the animation flag, which decides at each press and release whether a tween starts. Both
 * tweens scale the same object, so each handler ends the other's tween before it starts its own.
 */
#include "ui/widgets/grayscale_buttons.h"

#include "engine/tween/tweens.h"

namespace Quarn::UI {

using namespace Engine;

void CustomButtonWithGrayscale::SetInteractableState(bool isInteractable) {
    IsVisualActive = isInteractable;
    const Material material = isInteractable ? Material() : GrayMaterial();
    Background().SetMaterial(material);
    if (GrayscaleContent) GrayscaleContent->SetMaterial(material);
    if (ExtraGrayscale) ExtraGrayscale->Owner().SetActive(!isInteractable);
}

void AnimatedButtonWithGrayscale::SetInteractableState(bool isInteractable) {
    // `SetAnimate` writes the same flag, so whichever is called later wins.
    _needAnimate = isInteractable;
    CustomButtonWithGrayscale::SetInteractableState(isInteractable);
}

void AnimatedButtonWithGrayscale::OnEnable() {
    // A button that was disabled while held would otherwise come back shrunk.
    _press.Kill();
    Background().Owner().SetLocalScale(ScaleBaseSize);
    CustomButton::OnEnable();
}

void AnimatedButtonWithGrayscale::OnPointerDown(const PointerEvent& event) {
    _release.Kill(true);
    if (_needAnimate) {
        _press = Tweens::Scale(Background().Owner(), ScalePressSize, ScaleDownTime)
                     .SetEase(ScaleDownEase)
                     .SetUnscaled(_isIndependentUpdate);
    }
    CustomButton::OnPointerDown(event);
}

void AnimatedButtonWithGrayscale::OnPointerUp(const PointerEvent& event) {
    Object& background = Background().Owner();
    _press.Kill();
    if (_needAnimate) {
        // With the default sizes and times it grows to 1.2 in 0.15 s, then settles at 1 in another
        // 0.15 s.
        _release = Tween::Sequence(*this)
                       .SetUnscaled(_isIndependentUpdate)
                       .Append(Tweens::Scale(background, ScaleUnPressSize, ScaleUpTime / 2).SetEase(ScaleUpEase))
                       .Append(Tweens::Scale(background, ScaleBaseSize, ScaleUpTime / 2).SetEase(ScaleToDefaultEase));
    } else if (!_release.IsPlaying()) {
        // It may have turned grey while it was held.
        background.SetLocalScale(ScaleBaseSize);
    }
    CustomButton::OnPointerUp(event);
}

void ApplyAnimatedButtonWithGrayscale::SetIsEnoughCoinsState(bool isEnough) {
    SetAnimate(isEnough);
    _uiTextNeededCoins->SetColor(isEnough ? TextNormalCoinsColor : TextNotEnoughCoinsColor);
}

}  // namespace Quarn::UI

/*
 * Slides the container between its resting anchored position and a point one panel width to the
 * right. Each start kills the motion before it, whose finish event then never comes. Opening jumps
 * to the outside point first, while closing leaves from wherever the panel is.
 */
#include "ui/animations/ui_setting_window_animation.h"

#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;

void UiSettingWindowAnimation::StartOpenAnimation() {
    _mainAnimation.Kill();
    ContainerToAnimate->SetAnchoredPosition(OutsidePosition());
    _mainAnimation = Tweens::AnchoredMove(*ContainerToAnimate, _defaultAnchorPosition, OpenAnimationTime)
                         .SetEase(Ease::OutQuint)
                         .SetUnscaled()
                         .OnComplete([this] { RaiseOpenAnimation(); });
}

void UiSettingWindowAnimation::StartCloseAnimation() {
    _mainAnimation.Kill();
    _mainAnimation = Tweens::AnchoredMove(*ContainerToAnimate, OutsidePosition(), CloseAnimationTime)
                         .SetUnscaled()
                         .OnComplete([this] {
                             RaiseCloseAnimation();
                             ContainerToAnimate->Owner().SetLocalScale(1);
                         });
}

void UiSettingWindowAnimation::SkipToOpen() {
    _mainAnimation.Kill();
    ContainerToAnimate->SetAnchoredPosition(_defaultAnchorPosition);
}

Vec2 UiSettingWindowAnimation::OutsidePosition() const {
    // The width is read at each call, so a resized panel still travels its full width: resting at
    // x = -20 and 400 wide, it goes to 380.
    return {_defaultAnchorPosition.x + ContainerToAnimate->Width(), ContainerToAnimate->AnchoredPosition().y};
}

}  // namespace Quarn::UI

/*
 * Scales, fades and shifts a container in one sequence, one way to open and the other way to
 * close. Each start kills the running motion first and keeps the new one in `_mainAnimation`,
 * whose completion raises the matching event. Opening writes its start values before it animates,
 * while closing leaves from whatever state the bubble is in.
 */
#include "ui/animations/ui_bubble_window_animation.h"

#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;

void UIBubbleWindowAnimation::StartOpenAnimation() {
    KillAnimation();
    WindowCanvas->SetAlpha(InitAlpha);
    ContainerToAnimate->Owner().SetLocalScale(Vec3(InitScale, 0));
    const Vec3 offset(ScaleMoveCompensationVector * InitScale, 0);
    if (IsLocalMove) {
        Owner().SetLocalPosition(offset);
    } else {
        Owner().SetPosition(Owner().Position() - offset);
    }
    _mainAnimation = Animate(Vec3(1), 1, 1, OpenAnimationTime, OpenEase).OnComplete([this] { RaiseOpenAnimation(); });
}

void UIBubbleWindowAnimation::StartCloseAnimation() {
    KillAnimation();
    _mainAnimation = Animate(Vec3(InitScale, 0), InitAlpha, -1, CloseAnimationTime, CloseEase).OnComplete([this] {
        RaiseCloseAnimation();
    });
}

void UIBubbleWindowAnimation::SkipToOpen() {
    KillAnimation();
    Reset();
}

void UIBubbleWindowAnimation::Reset() {
    WindowCanvas->SetAlpha(1);
    ContainerToAnimate->Owner().SetLocalScale(1);
}

Tween UIBubbleWindowAnimation::Animate(Vec3 scale, float alpha, float direction, float duration, Ease ease) {
    Object& container = ContainerToAnimate->Owner();
    // Scaling moves the arrow's point by the vector times the change in scale, and this shift
    // cancels that. For a vector of (40, 100) and an `InitScale` of 0.5 it is (20, 50) on opening
    // and (-20, -50) on closing.
    const Vec2 shift = ScaleMoveCompensationVector * (1.0f - InitScale) * direction;
    const Tween move =
        IsLocalMove ? Tweens::LocalMove(container, shift, duration) : Tweens::Move(container, shift, duration);
    // All three parts share one duration and ease; a different ease on the move would let the
    // point drift midway.
    return Tween::Sequence(*this)
        .SetUnscaled(IgnoreTimeScale)
        .Append(Tweens::Scale(container, scale, duration).SetEase(Springy(ease)))
        .Join(Tweens::Fade(*WindowCanvas, alpha, duration).SetEase(Springy(ease)))
        .Join(move.SetRelative().SetEase(Springy(ease)));
}

}  // namespace Quarn::UI

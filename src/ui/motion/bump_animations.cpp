/*
 * Builds scale and rotation sequences for interface elements. The two bumps run on request through
 * `Play`, while the flag starts by itself when enabled.
 */
#include "ui/motion/bump_animations.h"

#include "engine/tween/tweens.h"

namespace Quarn::UI {

using namespace Engine;

Tween ScaleBumpAnimationUI::DoSizeAnimation(Ease easingFirst, Ease easingSecond, int loops) {
    Object& target = _uiContainerToScale->Owner();
    // With the default time, one loop takes 0.15 s up and 0.15 s down, 0.3 s in all.
    return _scaleAnim = Tween::Sequence(*this)
                            .Append(Tweens::Scale(target, MaxScale, AnimationTime).SetEase(easingFirst))
                            .Append(Tweens::Scale(target, 1.0f, AnimationTime).SetEase(easingSecond))
                            .SetLoops(loops);
}

void ScaleBumpAnimationUI::Play() {
    // `DoSizeAnimation` only replaces the handle, so without this the old sequence could go on
    // changing the same scale.
    Kill();
    DoSizeAnimation(Ease::InQuad, Ease::OutBack, 1);
}

Tween ScaleAndRotateBumpAnimationUI::DoSizeAnimation(Ease easingFirst, Ease easingSecond) {
    Object& target = _uiContainerToScale->Owner();
    // The four steps run one after another, 0.6 s with the default times.
    return _scaleAnim = Tween::Sequence(*this)
                            .Append(Tweens::Scale(target, ScaleStart, ScaleAnimationTime).SetEase(easingFirst))
                            .Append(Tweens::Rotate(target, RotateStart, RotateAnimationTime).SetEase(easingFirst))
                            .Append(Tweens::Rotate(target, RotateEnd, RotateAnimationTime).SetEase(easingSecond))
                            .Append(Tweens::Scale(target, ScaleEnd, ScaleAnimationTime).SetEase(easingSecond));
}

void ScaleAndRotateBumpAnimationUI::Play() {
    Kill();
    DoSizeAnimation(Ease::InQuad, Ease::OutBack);
}

void FlagNewAnimation::OnEnable() {
    constexpr Vec2 kFurledScale{0, 1.3f};
    constexpr float kDelay = 1.5f, kWidenTime = 0.25f, kFlattenTime = 0.1f;
    Owner().SetLocalScale(kFurledScale);
    // The flag has no width during the 1.5 s delay. Both scales then start together: the height
    // settles at 1.6 s, the width at 1.75 s.
    _sequence = Tween::Sequence(*this)
                    .AppendInterval(kDelay)
                    .Append(Tweens::ScaleX(Owner(), 1, kWidenTime).SetEase(Ease::OutBack))
                    .Join(Tweens::ScaleY(Owner(), 1, kFlattenTime).SetEase(Ease::OutExpo));
}

}  // namespace Quarn::UI

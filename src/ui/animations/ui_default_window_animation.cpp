/*
 * Plays an opening and a closing sequence that are built once, kept and restarted. Both starts
 * pause the motion in `_mainAnimation`, then restart their own sequence and store it there. The
 * finish events are raised from the pause callback, so an interrupted motion looks to subscribers
 * like one that ended.
 */
#include "ui/animations/ui_default_window_animation.h"

#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr Vec3 kStartScale{1.2f, 1.2f, 0};

}  // namespace

void UiDefaultWindowAnimation::StartOpenAnimation() {
    // Pausing comes first because it may raise a finish event, whose subscribers then run before
    // the start values below are written.
    _mainAnimation.Pause();
    ContainerToAnimate->Owner().SetLocalScale(kStartScale);
    WindowCanvas->SetAlpha(UseOpenFade ? 0 : 1);
    if (!_openAnimation.IsAlive()) _openAnimation = BuildOpenAnimation();
    _mainAnimation = _openAnimation.Restart();
}

void UiDefaultWindowAnimation::StartCloseAnimation() {
    _mainAnimation.Pause();
    if (!_closeAnimation.IsAlive()) {
        _closeAnimation = KeptSequence(OnFinishClose);
        if (UseFadeAnimation) {
            // A kept tween remembers where it first started, which may have been halfway through an opening.
            _closeAnimation.Append(Tweens::Value(*this, 1.0f, 0.0f, CloseAnimationTime, [this](float alpha) {
                                       // The lower value wins, so a close never brightens the
                                       // window: started at alpha 0.4, it stays there until the
                                       // fade has fallen below 0.4.
                                       WindowCanvas->SetAlpha(std::min(alpha, WindowCanvas->Alpha()));
                                   }).SetEase(CloseEase));
        }
    }
    _mainAnimation = _closeAnimation.Restart();
}

void UiDefaultWindowAnimation::SkipToOpen() {
    _mainAnimation.Pause();
    ContainerToAnimate->Owner().SetLocalScale(1);
    WindowCanvas->SetAlpha(1);
}

Tween UiDefaultWindowAnimation::KeptSequence(Event<>& finished) {
    return Tween::Sequence(*this).Keep().SetUnscaled(IgnoreTimeScale).OnPause([&finished] { finished.Raise(); });
}

Tween UiDefaultWindowAnimation::BuildOpenAnimation() {
    const auto easing = [this](const std::optional<Curve>& curve) {
        return curve ? Easing(*curve) : Springy(OpenEase);
    };
    Tween opening = KeptSequence(OnFinishOpen)
                        .AppendInterval(PrependOpenDelay)
                        .Append(Tweens::Scale(ContainerToAnimate->Owner(), 1.0f, OpenAnimationTime));
    if (UseOpenFade) {
        // The fade has a sequence of its own so that it can carry its own curve. It is inserted
        // there at time 0, so the interval beside it does not hold it back.
        opening = opening.Join(KeptSequence(OnFinishOpen)
                                   .AppendInterval(PrependOpenDelay)
                                   .Insert(0, Tweens::Fade(*WindowCanvas, 1, OpenAnimationTime))
                                   .SetEase(easing(OpenCustomEaseCurveBackground)));
    }
    return opening.SetEase(easing(OpenCustomEaseCurve));
}

void UiInitializeFreeAnimation::StartOpenAnimation() {
    UiDefaultWindowAnimation::StartOpenAnimation();
    // Subscribed after the base call, which may interrupt a running close and raise
    // `OnFinishClose`; a one-time handler added before it would be used up by that.
    _hideWhenClosed = OnFinishClose.SubscribeOnce([this] { WindowCanvas->SetAlpha(0); });
}

}  // namespace Quarn::UI

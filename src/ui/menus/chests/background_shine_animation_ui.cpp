/*
 * Builds tween sequences for two images laid over each other: a burst of scale and colour that can
 * settle and lead on into an endless shimmer, and that shimmer by itself. The sequences are handed
 * to the caller, except the one PlayIdleLoopAnim starts, which is kept so that it can be stopped.
 * If either image is unset, the caller still gets a sequence, with one empty callback in it.
 */
#include "ui/menus/chests/background_shine_animation_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

/// The colours snap to their resting look this quickly at the start of a burst.
constexpr float kSnapTime = 0.025f;
/// The colours reach their peak this much before the images reach their size.
constexpr float kColourLead = 0.1f;

}  // namespace

void BackgroundShineAnimationUI::SetInitialValues() {
    BaseWindowElementAnimationUI::SetInitialValues();
    for (const Ref<Image>& image : {_uiImageBottom, _uiImageTop}) {
        if (image) image->SetColor(Color::White().WithAlpha(0));
    }
}

Tween BackgroundShineAnimationUI::GetAnimationSequence(bool isIdleEnding, bool isAnimToDefault) {
    const Tween sequence = BeginSequence();
    if (!_uiImageBottom || !_uiImageTop) return sequence.AppendCallback([] {});
    Image& bottom = *_uiImageBottom;
    Image& top = *_uiImageTop;
    // T has to be longer than kColourLead, since the colour tweens below last T - kColourLead.
    const float T = _toMaxTime;

    sequence.Insert(0, Tweens::Recolor(bottom, _bottomDefaultColor, kSnapTime));
    sequence.Insert(0, Tweens::Recolor(top, _topDefaultColor, kSnapTime));

    // Appended after the snap, with the three joins starting alongside. On an empty sequence and T
    // = 0.3 the growth runs from 0.025 to 0.325, and the colours peak at 0.225.
    sequence.Append(Tweens::Scale(bottom.Owner(), _bottomMaxScale, T));
    sequence.Join(Tweens::Scale(top.Owner(), _topMaxScale, T));
    sequence.Join(Tweens::Recolor(bottom, _bottomMaxColor, T - kColourLead));
    sequence.Join(Tweens::Recolor(top, _topMaxColor, T - kColourLead));

    if (isAnimToDefault) {
        sequence.Append(Tweens::Scale(bottom.Owner(), 1.0f, T));
        sequence.Join(Tweens::Scale(top.Owner(), 1.0f, T));
        // The colours wait out the first half of the shrink and arrive together with it.
        sequence.Join(Tweens::Recolor(bottom, _bottomDefaultColor, T * 0.5f).SetDelay(T * 0.5f).SetEase(Ease::InQuad));
        sequence.Join(Tweens::Recolor(top, _topDefaultColor, T * 0.5f).SetDelay(T * 0.5f).SetEase(Ease::InQuad));
    }

    // Placed by absolute time, so it overlaps the steps above: with T = 0.3 it starts at 0.225, as
    // the colours peak, and ends at 0.375. The return to the resting colours starts later, at
    // 0.475.
    sequence.Insert(kSnapTime, Tweens::Fade(bottom, 0, T * 0.5f).SetDelay(T - kColourLead).SetEase(Ease::OutQuad));
    sequence.Insert(kSnapTime, Tweens::Fade(top, 0, T * 0.5f).SetDelay(T - kColourLead).SetEase(Ease::OutQuad));

    // This has to stay the last step, as nothing appended after an endless loop would get its
    // turn.
    if (isIdleEnding) sequence.Append(GetIdleLoopAnim());
    return sequence;
}

Tween BackgroundShineAnimationUI::GetIdleLoopAnim() {
    const Tween sequence = Tween::Sequence(*this);
    if (!_uiImageBottom || !_uiImageTop) return sequence.AppendCallback([] {});
    Ref<Image> bottom = _uiImageBottom;
    Ref<Image> top = _uiImageTop;
    // The shimmer may follow a burst that left other sizes and colours, so the resting look is set
    // before the colour tweens start.
    sequence.AppendCallback([this, bottom, top] {
        bottom->Owner().SetLocalScale(1.0f);
        top->Owner().SetLocalScale(1.0f);
        bottom->SetColor(_bottomDefaultColor);
        top->SetColor(_topDefaultColor);
    });
    sequence.Join(Tweens::Recolor(*bottom, _bottomIdleColor, _idleCycleTime));
    sequence.Join(Tweens::Recolor(*top, _topIdleColor, _idleCycleTime));
    return sequence.SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void BackgroundShineAnimationUI::PlayIdleLoopAnim() {
    // The running loop is killed before its handle is replaced; otherwise both would write the
    // same colours and the old one could no longer be stopped.
    _idleSequence.Kill();
    _idleSequence = GetIdleLoopAnim().Play();
}

}  // namespace Quarn::UI

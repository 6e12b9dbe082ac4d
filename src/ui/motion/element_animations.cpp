/*
 * Builds the entrance tweens of window elements from a start state and tweens towards final
 * values. Most of them get their sequence from `BeginSequence`, which applies the start state on
 * the first call only; the letterbox bars use a plain sequence instead. Overrides that take part
 * in this end `SetInitialValues` with the base version, which sets the flag that prevents a second
 * application. A repeated show therefore needs its own call to `SetInitialValues` first.
 */
#include "ui/motion/element_animations.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;

Tween BaseWindowElementAnimationUI::GetAnimationSequence() {
    if (!_wasInit) SetInitialValues();
    return {};
}

Tween BaseWindowElementAnimationUI::BeginSequence() {
    // The qualified name bypasses virtual dispatch. A plain call would land in the override, which
    // calls `BeginSequence` again, without end.
    BaseWindowElementAnimationUI::GetAnimationSequence();
    return Tween::Sequence(*this);
}

void AnchorScaleAnimationUI::SetInitialValues() {
    _uiContainerMain->SetAnchors(StartAnchorMin, StartAnchorMax);
    BaseWindowElementAnimationUI::SetInitialValues();
}

Tween AnchorScaleAnimationUI::GetAnimationSequence() {
    UiRect& rect = *_uiContainerMain;
    return BeginSequence()
        .Append(Tweens::Property(rect, &UiRect::AnchorMin, &UiRect::SetAnchorMin, FinalAnchorMin, ScaleTime)
                    .SetEase(ScaleEase))
        .Join(Tweens::Property(rect, &UiRect::AnchorMax, &UiRect::SetAnchorMax, FinalAnchorMax, ScaleTime)
                  .SetEase(ScaleEase));
}

void FadeFromPositionAnimationUI::SetInitialValues() {
    _containerCanvas->SetAlpha(0);
    BaseWindowElementAnimationUI::SetInitialValues();
}

Tween FadeFromPositionAnimationUI::GetAnimationSequence() {
    // Runs when the sequence gets there, not when it is built, so the resting place is read late.
    // With an offset of 80, an element at y 10 jumps to 90, and the relative move of -80 brings it
    // back to 10.
    const auto jump = [this] {
        _animationContainer->SetAnchoredPosition(_animationContainer->AnchoredPosition() + RelativeStartPosition);
    };
    return BeginSequence()
        .AppendCallback(jump)
        .Append(Tweens::AnchoredMoveY(*_animationContainer, -RelativeStartPosition.y, AnimationTime).SetRelative())
        .Join(Tweens::Fade(*_containerCanvas, 1, AnimationTime));
}

void FadeScaleAnimationUI::SetInitialValues() {
    _uiContainerMain->Owner().SetLocalScale(StartScale);
    _containerCanvas->SetAlpha(StartFadeValue);
    BaseWindowElementAnimationUI::SetInitialValues();
}

Tween FadeScaleAnimationUI::GetAnimationSequence() {
    return BeginSequence()
        .Append(Tweens::Scale(_uiContainerMain->Owner(), EndScale, AnimationTime).SetEase(ScaleEase))
        .Join(Tweens::Fade(*_containerCanvas, FinishFadeValue, AnimationTime).SetEase(FadeEase));
}

void LetterboxingAnimationUI::SetInitialValues() {
    for (const Ref<UiRect>& bar : _bars) bar->SetSizeDelta({bar->SizeDelta().x, 0});
}

Tween LetterboxingAnimationUI::GetAnimationSequence() {
    const Tween sequence = Tween::Sequence(*this);
    for (const Ref<UiRect>& bar : _bars)
        sequence.Join(Tweens::SizeDelta(*bar, {bar->SizeDelta().x, Height}, AnimationTime));
    return sequence;
}

// A default-constructed component needs this before its other methods, which dereference the
// target. The first-call flag is left alone, so once a sequence has been made, a new `from` takes
// effect only through `SetInitialValues`.
void ScaleAnimationUI::Setup(UiRect& target, float time, Vec2 from, Vec2 to, Ease ease) {
    _uiContainerScale = target;
    ScaleTime = time;
    StartScale = from;
    FinalScale = to;
    ScaleEase = ease;
}

void ScaleAnimationUI::SetInitialValues() {
    _uiContainerScale->Owner().SetLocalScale(StartScale);
    BaseWindowElementAnimationUI::SetInitialValues();
}

Tween ScaleAnimationUI::GetAnimationSequence() {
    // The loops cover the delay too: a delay of 0.5 and a scale time of 0.4 make each round last
    // 0.9.
    return BeginSequence()
        .AppendInterval(DelayTime)
        .Append(Tweens::Scale(_uiContainerScale->Owner(), FinalScale, ScaleTime).SetEase(ScaleEase))
        .SetLoops(Loops, LoopType);
}

}  // namespace Quarn::UI

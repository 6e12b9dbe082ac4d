#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

/// The entrances from which a window puts its opening show together.
namespace Quarn::UI {

class BaseWindowElementAnimationUI : public Engine::Component {
public:
    /// A new sequence for the caller to join into its own. Only the first call puts the element into its start state.
    virtual Engine::Tween GetAnimationSequence();
    /// Puts the element into its start state, to rewind it before another show.
    virtual void SetInitialValues() { _wasInit = true; }

protected:
    /// An empty sequence, after the start state has been applied once.
    Engine::Tween BeginSequence();

private:
    bool _wasInit = false;
};

/// Moves a rectangle's anchors.
class AnchorScaleAnimationUI final : public BaseWindowElementAnimationUI {
public:
    explicit AnchorScaleAnimationUI(Engine::UiRect& container) : _uiContainerMain(container) {}

    Engine::Tween GetAnimationSequence() override;
    void SetInitialValues() override;

    float ScaleTime = 0.3f;
    Engine::Ease ScaleEase = Engine::Ease::Linear;
    Engine::Vec2 StartAnchorMin;
    Engine::Vec2 StartAnchorMax;
    Engine::Vec2 FinalAnchorMin;
    Engine::Vec2 FinalAnchorMax;

private:
    Engine::Ref<Engine::UiRect> _uiContainerMain;
};

/// Fades in while it slides down to where it stood when the sequence started.
class FadeFromPositionAnimationUI final : public BaseWindowElementAnimationUI {
public:
    FadeFromPositionAnimationUI(Engine::UiRect& container, Engine::CanvasGroup& canvas)
        : _animationContainer(container), _containerCanvas(canvas) {}

    Engine::Tween GetAnimationSequence() override;
    void SetInitialValues() override;

    float AnimationTime = 0.3f;
    Engine::Vec2 RelativeStartPosition{0, 80};

private:
    Engine::Ref<Engine::UiRect> _animationContainer;
    Engine::Ref<Engine::CanvasGroup> _containerCanvas;
};

/// Fades in while it grows.
class FadeScaleAnimationUI final : public BaseWindowElementAnimationUI {
public:
    FadeScaleAnimationUI(Engine::UiRect& container, Engine::CanvasGroup& canvas)
        : _uiContainerMain(container), _containerCanvas(canvas) {}

    Engine::Tween GetAnimationSequence() override;
    void SetInitialValues() override;

    float AnimationTime = 0.3f;
    Engine::Ease FadeEase = Engine::Ease::Linear;
    float StartFadeValue = 0;
    float FinishFadeValue = 1;
    Engine::Ease ScaleEase = Engine::Ease::OutBack;
    Engine::Vec2 StartScale{0};
    Engine::Vec2 EndScale{1};

private:
    Engine::Ref<Engine::UiRect> _uiContainerMain;
    Engine::Ref<Engine::CanvasGroup> _containerCanvas;
};

/// Grows two cinema bars from the height that they have: only `SetInitialValues` closes them.
class LetterboxingAnimationUI final : public BaseWindowElementAnimationUI {
public:
    LetterboxingAnimationUI(Engine::UiRect& up, Engine::UiRect& down) : _bars{up, down} {}

    Engine::Tween GetAnimationSequence() override;
    void SetInitialValues() override;

    float Height = 126;
    float AnimationTime = 0;

private:
    std::array<Engine::Ref<Engine::UiRect>, 2> _bars;
};

/// Waits, then scales; the two together may loop.
class ScaleAnimationUI final : public BaseWindowElementAnimationUI {
public:
    ScaleAnimationUI() = default;
    explicit ScaleAnimationUI(Engine::UiRect& container) : _uiContainerScale(container) {}

    void Setup(Engine::UiRect& target, float time, Engine::Vec2 from, Engine::Vec2 to, Engine::Ease ease);
    Engine::Tween GetAnimationSequence() override;
    void SetInitialValues() override;

    float ScaleTime = 0.4f;
    float DelayTime = 0;
    Engine::Ease ScaleEase = Engine::Ease::Linear;
    int Loops = 1;
    Engine::LoopType LoopType = Engine::LoopType::Restart;
    Engine::Vec2 StartScale{0};
    Engine::Vec2 FinalScale{1};

private:
    Engine::Ref<Engine::UiRect> _uiContainerScale;
};

/// For a counter that takes part in a show without moving.
class CurrencySlotAnimationUI final : public BaseWindowElementAnimationUI {};

}  // namespace Quarn::UI

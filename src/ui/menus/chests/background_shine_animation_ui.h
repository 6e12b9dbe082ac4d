#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "ui/motion/element_animations.h"

namespace Quarn::UI {

/// A light that bursts behind a revealed item, two images over each other, and then shimmers for as long as it is left
/// on. Times are seconds.
class BackgroundShineAnimationUI : public BaseWindowElementAnimationUI {
public:
    /// The burst, back to the resting look, then the endless shimmer.
    Engine::Tween GetAnimationSequence() override { return GetAnimationSequence(true, true); }
    /// The burst; then, as asked, back to the resting look and on into the shimmer. With the shimmer the sequence has
    /// no end of its own.
    Engine::Tween GetAnimationSequence(bool isIdleEnding, bool isAnimToDefault);
    /// The shimmer between the resting and the idle colours, back and forth without end.
    Engine::Tween GetIdleLoopAnim();
    /// Starts the shimmer on its own, in place of one that runs.
    void PlayIdleLoopAnim();
    void StopIdleLoopAnim() { _idleSequence.Kill(); }
    /// Both images white and clear.
    void SetInitialValues() override;

    // The layout fills these.

    Engine::Ref<Engine::Image> _uiImageBottom;
    Engine::Ref<Engine::Image> _uiImageTop;
    float _toMaxTime = 0.3f;
    float _idleCycleTime = 1.5f;
    float _bottomMaxScale = 1;
    float _topMaxScale = 1;
    Engine::Color _bottomMaxColor;
    Engine::Color _topMaxColor;
    Engine::Color _bottomDefaultColor;
    Engine::Color _topDefaultColor;
    Engine::Color _bottomIdleColor;
    Engine::Color _topIdleColor;

private:
    void OnDisable() override { _idleSequence.Kill(); }

    Engine::Tween _idleSequence;
};

}  // namespace Quarn::UI

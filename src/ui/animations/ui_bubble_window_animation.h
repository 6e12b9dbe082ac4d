#pragma once

#include "ui/animations/ui_view_animation.h"

namespace Quarn::UI {

/// A bubble that grows out of its arrow. Only a motion that runs to its end raises its event.
class UIBubbleWindowAnimation : public UiViewAnimation {
public:
    void StartOpenAnimation() override;
    void StartCloseAnimation() override;
    void SkipToOpen() override;
    void KillAnimation() { _mainAnimation.Kill(); }
    /// Full size and opaque.
    void Reset();

    Engine::Ref<Engine::CanvasGroup> WindowCanvas;
    Engine::Ease OpenEase = Engine::Ease::OutBack;
    Engine::Ease CloseEase = Engine::Ease::InBack;
    bool IgnoreTimeScale = true;
    /// Of the closed bubble.
    Engine::Vec2 InitScale{0.5f};
    float InitAlpha = 0.5f;
    /// From the arrow's point to the bubble's origin. The bubble moves along it, so that the point stays in place.
    Engine::Vec2 ScaleMoveCompensationVector;
    /// The vector is in the parent's space, whose origin is the arrow's point; otherwise it is in the world.
    bool IsLocalMove = false;

private:
    Engine::Tween Animate(Engine::Vec3 scale, float alpha, float direction, float duration, Engine::Ease ease);
};

}  // namespace Quarn::UI

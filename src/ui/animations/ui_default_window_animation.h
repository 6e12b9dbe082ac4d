#pragma once

#include <optional>

#include "ui/animations/ui_view_animation.h"

namespace Quarn::UI {

/// The usual window: it fades in while it settles from a larger size, and fades out.
///
/// A motion also raises its finish event when the next start interrupts it, and one opening may raise `OnFinishOpen`
/// more than once. The two sequences are built on first use, so change the settings before that.
class UiDefaultWindowAnimation : public UiViewAnimation {
public:
    void StartOpenAnimation() override;
    void StartCloseAnimation() override;
    void SkipToOpen() override;

    Engine::Ref<Engine::CanvasGroup> WindowCanvas;
    float PrependOpenDelay = 0;
    Engine::Ease OpenEase = Engine::Ease::OutQuint;
    /// In place of `OpenEase`, for the opening as a whole and for its fade.
    std::optional<Engine::Curve> OpenCustomEaseCurve;
    std::optional<Engine::Curve> OpenCustomEaseCurveBackground;
    Engine::Ease CloseEase = Engine::Ease::OutQuart;
    bool IgnoreTimeScale = true;
    /// Without the fade, a close ends at the next update.
    bool UseFadeAnimation = true;
    /// Without it, an opening only settles from the larger size, solid from its first frame: for a panel that opens
    /// over a live picture, which a fade would let show through it.
    bool UseOpenFade = true;

private:
    Engine::Tween KeptSequence(Engine::Event<>& finished);
    Engine::Tween BuildOpenAnimation();

    Engine::Tween _openAnimation;
    Engine::Tween _closeAnimation;
};

/// The same for a view whose object stays switched on: it is invisible until it opens and after it has closed.
class UiInitializeFreeAnimation : public UiDefaultWindowAnimation {
public:
    void StartOpenAnimation() override;

protected:
    void OnCreate() override { WindowCanvas->SetAlpha(0); }

private:
    Engine::Subscription _hideWhenClosed;
};

}  // namespace Quarn::UI

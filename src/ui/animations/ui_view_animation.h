#pragma once

#include "engine/reactive/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Quarn::UI {

/// How a view opens and closes. It sits on the view's object. This base animates nothing, and finishes at once.
class UiViewAnimation : public Engine::Component {
public:
    virtual void StartOpenAnimation() { RaiseOpenAnimation(); }
    virtual void StartCloseAnimation() { RaiseCloseAnimation(); }
    /// Stops any motion and leaves the view as a finished opening would, without raising `OnFinishOpen`.
    virtual void SkipToOpen() {}
    void RaiseOpenAnimation() { OnFinishOpen.Raise(); }
    void RaiseCloseAnimation() { OnFinishClose.Raise(); }

    Engine::Ref<Engine::UiRect> ContainerToAnimate;
    float OpenAnimationTime = 0.3f;
    float CloseAnimationTime = 0.2f;
    Engine::Event<> OnFinishOpen;
    Engine::Event<> OnFinishClose;

protected:
    /// The shape that these animations give to back and elastic eases.
    static Engine::Easing Springy(Engine::Ease ease) { return {ease, 2.5f, 0.8f}; }

    /// The motion that was started last.
    Engine::Tween _mainAnimation;
};

}  // namespace Quarn::UI

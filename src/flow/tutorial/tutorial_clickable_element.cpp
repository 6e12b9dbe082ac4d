#include "flow/tutorial/tutorial_clickable_element.h"

#include "engine/ui/button.h"
#include "flow/tutorial/tutorial_target.h"

namespace Quarn::Tutorial {

using namespace Engine;

void TutorialClickableElement::Init(const std::shared_ptr<TutorialStepContext>& context) {
    _context = context;
    _isLiftable = !Owner().Get<Canvas>();
    Lift();

    if (auto* control = Owner().Get<ITutorialControl>()) {
        _hooks = control->HookTutorial(context->OnPointerDownEnd, [this] { Click(); });
    } else if (const auto* button = Owner().Get<Button>()) {
        _hooks += button->Clicked.Subscribe([this] { Click(); });
    }
}

void TutorialClickableElement::Lift() {
    // The canvas is made only once the control shows: a component on a hidden control never starts, so its OnDestroy,
    // which takes the canvas away again, would never run, and the control would stand above every window for good.
    if (!_isLiftable || !Owner().IsActive()) return;
    if (!_overrideCanvas) _overrideCanvas = Owner().Add<Canvas>();
    _overrideCanvas->SetOverridesOrder(true);
    _overrideCanvas->SetOrder(kOrder);
}

void TutorialClickableElement::Click() {
    const auto context = _context.lock();
    if (!context) return;
    OnClick.Raise(*context);
    if (context->RemoveListenersOnClick) _hooks.Clear();
}

void TutorialClickableElement::OnDestroy() {
    _hooks.Clear();
    if (_overrideCanvas) _overrideCanvas->DestroyComponentNow();
}

}  // namespace Quarn::Tutorial

#pragma once

#include <vector>

#include "engine/reactive/subscription.h"
#include "engine/scene/object.h"
#include "flow/tutorial/tutorial_step.h"

namespace Quarn::Tutorial {

class TutorialClickableElement;

/// What the running step shows, and how it ends.
struct TutorialStepContext {
    TutorialStep Step = TutorialStep::None;
    /// Requested when this one ends.
    TutorialStep NextStep = TutorialStep::None;
    /// The shadow takes all input but that of the highlighted controls.
    bool EnableShadow = true;
    /// Whether the shadow darkens the screen.
    bool EnableBackground = true;
    /// While the shadow is up, the back key reaches no view, only the step: for a step whose shadow would cover
    /// whatever the key opened.
    bool HoldsBackKey = false;
    /// A click on the shadow, or the back key, ends the step.
    bool IsShadowInteractable = false;
    bool IsIgnoreWindowCheckOnNextStep = false;
    bool IsEndStepOnClick = true;
    bool BackButtonHandleWithoutShadowInteractable = false;
    /// A highlighted control reports only once.
    bool RemoveListenersOnClick = false;
    /// A highlighted card reports when it is pressed, too.
    bool OnPointerDownEnd = false;
    std::vector<Engine::Ref<Engine::Object>> HighlightOnly;
    std::vector<Engine::Ref<Engine::Object>> EnableAnimationOnThisObjects;
    /// The step's bubbles.
    Engine::Ref<Engine::Object> PreviewObject;
    std::vector<Engine::Ref<TutorialClickableElement>> ClickableElementList;
    /// All that waits or listens for this step.
    Engine::Subscriptions Handlers;

    void Dispose() { Handlers.Clear(); }
};

}  // namespace Quarn::Tutorial

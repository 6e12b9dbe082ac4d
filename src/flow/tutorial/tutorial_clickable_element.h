#pragma once

#include <memory>

#include "engine/reactive/event.h"
#include "engine/ui/canvas.h"
#include "flow/tutorial/tutorial_step_context.h"

namespace Quarn::Tutorial {

/// Lifts the control it is added to above the tutorial's shadow, and reports when the player uses it. A control that
/// has a canvas of its own is not lifted; a hidden one is lifted when it shows.
class TutorialClickableElement final : public Engine::Component {
public:
    static constexpr int kOrder = 250;

    void Init(const std::shared_ptr<TutorialStepContext>& context);

    Engine::Event<TutorialStepContext&> OnClick;

private:
    void OnEnable() override { Lift(); }
    void OnDestroy() override;
    void Lift();
    void Click();

    Engine::Ref<Engine::Canvas> _overrideCanvas;
    bool _isLiftable = false;
    std::weak_ptr<TutorialStepContext> _context;
    Engine::Subscriptions _hooks;
};

}  // namespace Quarn::Tutorial

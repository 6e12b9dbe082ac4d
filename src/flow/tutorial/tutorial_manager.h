#pragma once

#include <memory>
#include <optional>

#include "core/singletons/mb_singleton.h"
#include "core/texts/in_game_text.h"
#include "engine/reactive/event.h"
#include "engine/reactive/observable.h"
#include "flow/tutorial/tutorial_step_context.h"
#include "flow/tutorial/tutorial_target.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Quarn::Tutorial {

class TutorialPointersController;

/// Guides a new player one step at a time: it covers the screen with a shadow, lifts the control to use above it, and
/// waits. A step that has ended is stored in the profile. It builds its own canvas.
class TutorialManager final : public CoreToolkit::MBSingleton<TutorialManager> {
public:
    /// Does nothing for a step that cannot start or is done, while another runs, or (unless `ignoreWindowCheck`) while
    /// a window is open or queued.
    void Step(TutorialStep step, bool ignoreWindowCheck = false);
    TutorialStep CurrentActiveStep() const { return _context ? _context->Step : TutorialStep::None; }

    static bool IsStepComplete(TutorialStep step);
    static void MarkStepComplete(TutorialStep step);
    /// Some steps belong together, and each of them runs again until all are complete.
    static bool IsArcComplete(TutorialStep step);
    /// The cells on which the running step wants a part dropped. No step that can start wants any.
    std::optional<Engine::Rect> IsNeedCellCheck() const { return std::nullopt; }

    /// The player has done what the step asks.
    void OnClickPerform(TutorialStepContext& context);
    void OnShadowClickPerform(TutorialStepContext& context) { OnClickPerform(context); }
    void EnableClickableShadow(TutorialStepContext& context);
    void AddBackButtonHandle(TutorialStepContext& context);
    /// Takes the step down without completing it.
    void ResetActiveState(TutorialStepContext& context);

    /// Raising it takes the running step down.
    Engine::Event<> OnPause;

    /// Whether the shadow stands over the screen, dark or clear: meanwhile only what the step lifts takes a tap. Under
    /// a clear one, as in the first race, a screen greys its own controls, which would otherwise look as live as ever.
    const Engine::Observable<bool>& CoversScreen() const { return _coversScreen; }

private:
    struct Bubble {
        Engine::Ref<Engine::Object> object;
        Engine::Ref<Engine::Text> text;
    };
    /// One of the bubbles that explain the race screen.
    struct RaceBubble {
        Bubble bubble;
        TutorialTarget::Kind target;
        Presets::InGameText text;
        /// The point of the target's rectangle that the arrow touches.
        Engine::Vec2 anchor;
        /// How far the body has slid along its edge, away from the others, in its own units.
        Engine::Vec2 slide{};
    };
    /// False when the step's control is not there.
    using Setup = bool (TutorialManager::*)(TutorialStepContext&);

    void OnAttach() override;
    static Setup SetupOf(TutorialStep step);
    bool SetUpStartRace(TutorialStepContext& context);
    bool SetUpUpgradeStart(TutorialStepContext& context);
    bool SetUpPartTap(TutorialStepContext& context);
    bool SetUpUpgradeButtonTap(TutorialStepContext& context);
    bool SetUpCloseWindow(TutorialStepContext& context);
    bool SetUpMoveToConstructor(TutorialStepContext& context);
    bool SetUpXmasRoulette(TutorialStepContext& context);

    /// The routine ends with the step.
    void RunForStep(Engine::Routine routine);
    Engine::Routine Highlight(Engine::Ref<Engine::Object> control);
    Engine::Routine ShowBubbleAt(Engine::Ref<Engine::Object> target, Engine::Vec2 offset);
    Engine::Routine FollowRaceControls();
    /// Slides the bubble's body clear of the bodies in `placed`, and returns where it now stands.
    static Engine::Rect SlideClear(RaceBubble& entry, const std::vector<Engine::Rect>& placed);
    Engine::Routine ListenToShadow();
    void HideHighlights(TutorialStepContext& context);

    Engine::Ref<Engine::Object> _shadowCanvas;
    Engine::Ref<Engine::Button> _shadowButton;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<TutorialPointersController> _pointerController;
    Engine::Ref<Engine::Object> _startRacePreviewObject;
    std::vector<RaceBubble> _raceBubbles;
    Bubble _partTapBubble;
    Bubble _upgradeButtonBubble;
    /// Of the running step.
    Engine::Transient<std::shared_ptr<TutorialStepContext>> _context;
    Engine::Subscriptions _shadowListeners;
    /// While the shadow is up, the back key opens nothing that it would hide; the step may still listen to the key.
    Engine::Subscription _backKeyHold;
    Engine::Observable<bool> _coversScreen;
};

}  // namespace Quarn::Tutorial

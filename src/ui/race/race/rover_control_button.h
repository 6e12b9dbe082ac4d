#pragma once

#include "engine/reactive/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"
#include "flow/tutorial/tutorial_target.h"
#include "ui/widgets/grayscale_buttons.h"

namespace Engine {
class Graphic;
}

namespace Quarn::UI {

/// A pedal of the race screen: held, not clicked. The driver's input polls `IsPressed` every frame; the tutorial and
/// the repair window listen to its presses. A bound key presses it as a finger does.
class RoverControlButton : public Engine::Component,
                           public Engine::PointerDownHandler,
                           public Engine::PointerUpHandler,
                           public Tutorial::ITutorialControl {
public:
    using OnPointerDownDelegate = Engine::Event<const Engine::PointerEvent&>;
    using OnPointerUpDelegate = Engine::Event<const Engine::PointerEvent&>;

    explicit RoverControlButton(Engine::Graphic& targetGraphic) : _targetGraphic(targetGraphic) {}

    bool IsPressed() const { return _isPressed; }
    void SetIsPressed(bool isPressed) { _isPressed = isPressed; }
    /// Tints the pedal's picture.
    void SetColor(Engine::Color color);
    Engine::Graphic& TargetGraphic() const { return *_targetGraphic; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    /// The tutorial counts a press, whatever `onPointerDownEnd` says: a pedal is never released to be used.
    Engine::Subscriptions HookTutorial(bool onPointerDownEnd, std::function<void()> used) override;

    OnPointerDownDelegate OnDownDelegate;
    OnPointerUpDelegate OnUpDelegate;

    /// The picture's scale while held, and how long it takes to get there and back.
    Engine::Vec2 OnPressedScale{1, 0.8f};
    float OnPressedTime = 0.15f;

protected:
    /// A pedal hidden while it is held must not stay pressed.
    void OnDisable() override;

private:
    Engine::Ref<Engine::Graphic> _targetGraphic;
    Engine::Tween _tween;
    bool _isPressed = false;
};

/// The one-shot nitro button: a plain button with a ready look and a burning look.
class RoverControlBoostButton : public AnimatedButtonWithGrayscale {
public:
    RoverControlBoostButton(Engine::Image& mainGraphic, Engine::Image& otherGraphic)
        : AnimatedButtonWithGrayscale(mainGraphic), _mainGraphic(mainGraphic), _otherGraphic(otherGraphic) {}

    /// True shows the burning look, false the ready one.
    void SwitchButtonToMain(bool isActiveMain);

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::Image> _mainGraphic;
    Engine::Ref<Engine::Image> _otherGraphic;
};

}  // namespace Quarn::UI

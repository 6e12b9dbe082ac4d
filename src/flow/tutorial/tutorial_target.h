#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace Quarn::Tutorial {

/// Marks a control of a screen or window that the tutorial points at. Layouts add it:
/// `button.Owner().Add<TutorialTarget>(TutorialTarget::PartsButton)`.
class TutorialTarget final : public Engine::Component {
public:
    enum Kind { Throttle, Brake, Boost, Speedometer, CargoInfo, Battery, PartsButton, UpgradeButton, RouletteArm };

    explicit TutorialTarget(Kind kind) : _kind(kind) {}

    /// The object with that mark, active or not; null when there is none.
    static Engine::Object* Find(Kind kind);

private:
    Kind _kind;
};

/// A control that is no plain button, and that the tutorial can wait for: a part's card, a pedal, the wheel's arm.
class ITutorialControl {
public:
    /// `used` is called each time the player uses the control. A card counts when it is released, and with
    /// `onPointerDownEnd` also when it is pressed.
    virtual Engine::Subscriptions HookTutorial(bool onPointerDownEnd, std::function<void()> used) = 0;

protected:
    ~ITutorialControl() = default;
};

}  // namespace Quarn::Tutorial

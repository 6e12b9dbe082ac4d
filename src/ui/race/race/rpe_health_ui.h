#pragma once

#include "engine/base/color.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Text;
}

namespace Quarn::Physics {
class RoverPhysicsElement;
}

namespace Quarn::UI {

class CustomSliderUI;

/// A part's health as a small bar with a number, bound to one part of the race rover. A change counts the number to its
/// new value, one pulse a point, and the colours turn warning and critical as the part wears.
class RPEHealthUI final : public Engine::Component {
public:
    RPEHealthUI(Engine::Text& healthText, CustomSliderUI& healthBar) : _healthText(healthText), _healthBar(healthBar) {}

    /// Binds the bar to a part, in place of the one before.
    void SetRoverPhysicsElement(Physics::RoverPhysicsElement& part);
    /// The number that the text shows, or the part's maximum when it shows none.
    int ShownValue() const;
    /// The part it is bound to, while the part is there.
    Physics::RoverPhysicsElement* Part() const;
    Engine::Text& HealthText() const { return *_healthText; }
    CustomSliderUI& HealthBar() const { return *_healthBar; }

    /// Shows "MAX" in place of the number at full health.
    bool _maxValueAsText = false;
    Engine::Color _normalTextColor = Engine::Color::White();
    Engine::Color _normalBarColor = Engine::Color::White();

    /// Per point of change.
    static constexpr float kCountTimePerPoint = 0.2f;

private:
    void Init(Physics::RoverPhysicsElement& part);
    void OnDestroy() override;
    void ShowFraction(float fraction);
    void SetBarValue(float fraction);
    void OnHealth(int health);
    void WriteValue(int value);

    Engine::Ref<Engine::Text> _healthText;
    Engine::Ref<CustomSliderUI> _healthBar;
    Engine::Ref<Physics::RoverPhysicsElement> _part;
    Engine::Subscriptions _subscription;
    Engine::Subscriptions _barColours;
    Engine::Tween _animation;
};

/// The race screen's list of the cargo that the rover carries, each with its health, and the countdown of a cargo bomb.
/// It makes its bars from a hidden template whenever it is shown.
class CargoInfoUI final : public Engine::Component {
public:
    CargoInfoUI(RPEHealthUI& packageBar, Engine::Object& bombTimer) : _packageBar(packageBar), _bombTimer(bombTimer) {}

    const std::vector<Engine::Ref<RPEHealthUI>>& Bars() const { return _healths; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<RPEHealthUI> _packageBar;
    Engine::Ref<Engine::Object> _bombTimer;
    std::vector<Engine::Ref<RPEHealthUI>> _healths;
    Engine::Subscriptions _bomb;
};

}  // namespace Quarn::UI

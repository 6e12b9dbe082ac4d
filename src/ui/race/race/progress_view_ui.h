#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Quarn::UI {

/// The bar of the distance driven against the finish, with the metres and the mission's name.
class ProgressViewUI final : public Engine::Component {
public:
    ProgressViewUI(Engine::Slider& progressSlider, Engine::Text& progressMileage, Engine::Text& missionName)
        : _progressSlider(progressSlider), _progressMileage(progressMileage), _missionName(missionName) {}

    /// Where the finish was when the gauge was shown.
    float FinishX() const { return _finishX; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _mileage.Clear(); }
    void Show();

    Engine::Ref<Engine::Slider> _progressSlider;
    Engine::Ref<Engine::Text> _progressMileage;
    Engine::Ref<Engine::Text> _missionName;
    Engine::Subscriptions _mileage;
    float _finishX = 0;
    bool _started = false;
};

}  // namespace Quarn::UI

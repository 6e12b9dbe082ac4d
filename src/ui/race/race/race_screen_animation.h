#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/reactive/subscription.h"
#include "engine/tween/tween.h"
#include "ui/animations/ui_default_window_animation.h"

namespace Quarn::UI {

class RoverControlButton;

/// How the race screen opens, and the slow pulse of its pedals while the game waits for the player: before the first
/// input of a race, and while the rover is being repaired. The screen has no closing motion: it goes at once.
class RaceScreenAnimation final : public UiDefaultWindowAnimation {
public:
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseTime = 1;
    static constexpr float kStopTime = 0.5f;

    RaceScreenAnimation(Engine::Object& throttleImage, Engine::Object& brakeImage, Engine::Object& boostImage);

    /// Starts the pulse once the screen has opened, then runs `onShowedCallback`.
    void AwakeIdleAnimation(std::function<void()> onShowedCallback);
    void StartIdleAnimation();
    void StopIdleAnimation();
    void StartCloseAnimation() override;

    RoverControlButton* ThrottleButton() const;
    RoverControlButton* BrakeButton() const;
    bool IsPulsing() const { return _isPulsing; }

    Engine::Color _pedalsNormalColor = Engine::Color::White();

private:
    void OnDisable() override;
    void OnQuit() override { _isApplicationQuitting = true; }
    void SetPedalsColor() const;
    bool HasBoost() const;

    Engine::Ref<Engine::Object> _throttleImage;
    Engine::Ref<Engine::Object> _brakeImage;
    Engine::Ref<Engine::Object> _boostImage;
    Engine::Tween _pedalsTweener;
    Engine::Subscriptions _onShowed;
    bool _isApplicationQuitting = false;
    bool _isPulsing = false;
};

}  // namespace Quarn::UI

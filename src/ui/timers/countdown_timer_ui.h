#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// A ring that empties around a number that counts the seconds down, in real time.
class CountdownTimerUI final : public Engine::Component {
public:
    /// Lays the dial out in `box`, which should be square.
    static CountdownTimerUI& Create(Engine::UiRect& box);

    CountdownTimerUI(Engine::Text& number, Engine::Image& ring) : _uiTextTime(number), _uiImageTimer(ring) {}

    /// Pause a running countdown before starting another.
    void Play(float countDownTime);
    void Pause() { _timerAnimation.Pause(); }

    /// When the ring is empty and the number has faded. Not when the timer is disabled before that.
    Engine::Event<> OnTimerDown;

    Engine::Color TimerDefaultColor = Engine::Color::Hex(0x4fdcc8);
    Engine::Color TimerRedZoneColor = Engine::Color::Hex(0xff5d4d);
    /// How long before the end the ring starts to turn red, and how long that takes.
    float ProposalTimeRedZone = 3;
    float ProposalGoToRedZoneTime = 0.75f;
    /// How long the number takes to fade.
    float ProposalCloseDelay = 0.2f;

private:
    void OnDisable() override { _timerAnimation.Kill(); }
    void SetTimeLeft(float seconds);

    Engine::Ref<Engine::Text> _uiTextTime;
    Engine::Ref<Engine::Image> _uiImageTimer;
    float _proposalTimeLeft = 0;
    Engine::Tween _timerAnimation;
};

}  // namespace Quarn::UI

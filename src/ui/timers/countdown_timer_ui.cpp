/*
 * Shows a countdown as an emptying ring with a number in its middle, both driven by one tween
 * sequence. Play resets the look, then empties the ring, fades the number and raises OnTimerDown;
 * each update of the ring's tween also lowers the number.
 */
#include "ui/timers/countdown_timer_ui.h"

#include "engine/scene/time.h"
#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;

CountdownTimerUI& CountdownTimerUI::Create(UiRect& box) {
    const auto layer = [&](const char* name) -> Object& {
        return UiRect::Create(name, &box.Owner()).Stretch().Owner();
    };
    layer("Dial").Add<Image>("ui/kit/countdown_dial").SetHitTarget(false);
    auto& ring = layer("Ring").Add<Image>("ui/kit/countdown_ring");
    ring.SetFill(FillMethod::CounterClockwise);
    ring.SetHitTarget(false);
    auto& number = layer("Seconds").Add<Text>("", TextStyle{.size = box.Height() * 0.36f, .outline = 0.1f});
    return box.Owner().Add<CountdownTimerUI>(number, ring);
}

void CountdownTimerUI::Play(float countDownTime) {
    // White also undoes the fade that an earlier countdown left on the number.
    _uiTextTime->SetColor(Color::White());
    _uiImageTimer->SetColor(TimerDefaultColor);
    _uiImageTimer->SetFillAmount(1);
    SetTimeLeft(countDownTime);

    const Tween emptying = Tweens::Fill(*_uiImageTimer, 0, countDownTime).SetEase(Ease::Linear).OnUpdate([this] {
        // Real time matches the unscaled sequence, so number and ring stay together when game time
        // is slowed.
        SetTimeLeft(_proposalTimeLeft - Time::RealDelta());
    });
    // With the default settings, Play(10) starts to redden the ring at 7 s, empties it at 10 s and
    // raises OnTimerDown at 10.2 s.
    _timerAnimation = Tween::Sequence(*this)
                          .Append(emptying)
                          .Append(Tweens::Fade(*_uiTextTime, 0, ProposalCloseDelay))
                          .AppendCallback([this] { OnTimerDown.Raise(); })
                          .Insert(countDownTime - ProposalTimeRedZone,
                                  Tweens::Recolor(*_uiImageTimer, TimerRedZoneColor, ProposalGoToRedZoneTime))
                          .SetUnscaled();
}

void CountdownTimerUI::SetTimeLeft(float seconds) {
    _proposalTimeLeft = seconds;
    _uiTextTime->SetText(std::to_string(CeilToInt(seconds)));
}

}  // namespace Quarn::UI

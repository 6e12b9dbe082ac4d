/*
 * Keeps a text showing the time left until a target, redrawn whenever the game's clock announces a
 * change. SetTime subscribes to the clock and Tick ends that subscription once the target is
 * reached.
 */
#include "ui/timers/ui_timer.h"

#include "core/texts/text_presets.h"
#include "core/time/time_manager.h"
#include "data/currency/text_formatter.h"

namespace Quarn::UI {

using namespace Presets;

void UITimer::SetTime(DateTime targetTime, const std::string& label) {
    _targetTime = targetTime;
    if (_label) _label->SetText(label);
    _timerDisposable.Clear();
    _timerDisposable += TimeManager::Instance()->RealUtcTimeChanged.Subscribe([this](DateTime now) { Tick(now); });
    // Shown now, not at the next tick. A target already past still raises TimerExpired only from
    // Tick.
    Show(TimeManager::RealUtcTime());
}

void UITimer::ZeroTime() {
    _timerDisposable.Clear();
    // Taking the target itself as the current time makes the remainder exactly zero.
    Show(_targetTime);
}

void UITimer::Tick(DateTime now) {
    // This value is later than any real target and would expire the count at once.
    if (now == DateTime::max()) return;
    Show(now);
    if (_targetTime > now) return;
    // First, so that a handler can start the next count.
    _timerDisposable.Clear();
    TimerExpired.Raise();
}

void UITimer::Show(DateTime now) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(_targetTime - now);
    _timer->SetText(left.count() > 0 ? TextFormatter::FormatDate(left)
                                     : TextPresets::GetLocalization(InGameText::FORMAT_SECONDS, left.count() % 60));
}

}  // namespace Quarn::UI

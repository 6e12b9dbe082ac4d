/*
 * Runs the clock that follows the server, the race stopwatch and the alarms kept by id. Each
 * update first fires the alarms that are due, then adds the frame's time to a running race. Alarms
 * are measured against RealUtcTime, so a new server offset brings them nearer or puts them off.
 */
#include "core/time/time_manager.h"

#include <stdexcept>

#include "core/presets/prefs_presets.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/reactive/timers.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"

namespace Quarn {

using namespace Engine;
using namespace std::chrono;

namespace {

struct ServerClock {
    TimeSpan offset{};
};

}  // namespace

DateTime TimeManager::RealUtcTime() {
    return Time::UtcNow() + PerRun<ServerClock>().offset;
}

void TimeManager::SetServerOffset(TimeSpan deltaTime) {
    PerRun<ServerClock>().offset = deltaTime;
}

void TimeManager::GenerateMissionsResetTimers() {
    Keep(Timers::Every(1, [this] { UpdateResetTime(); }, Timers::Clock::Real));
}

void TimeManager::StartRaceTimer(bool reset) {
    if (reset && !_isIgnoreNextRaceTimerReset) ResetRaceTimer();
    _isRaceTimerActive = true;
    // The request to ignore a reset is used up by this start, even if it asked for no reset.
    _isIgnoreNextRaceTimerReset = false;
}

void TimeManager::RegisterNewTimer(const std::string& timerId, DateTime alarmTime, std::function<void()> alarmAction) {
    if (const auto existing = _gameTimers.ValueOr(timerId)) {
        Log::Warning(
            Format("TimeManager.RegisterNewTimer: timer by ID {0} already exist, alarm time is {1}, exist time is {2}",
                   timerId, FormatDateTime(alarmTime), FormatDateTime(existing->AlarmTime)));
        // With an alarm at 12:00, a request for 11:00 is dropped, while one for 13:00 or again for
        // 12:00 replaces it, action included.
        if (existing->AlarmTime > alarmTime) return;
    }
    _gameTimers[timerId] = std::make_shared<TimerItemStruct>(TimerItemStruct{std::move(alarmAction), alarmTime});
    Log::Info(Format("TimeManager.RegisterNewTimer: new timer {0}: {1} added", timerId, FormatDateTime(alarmTime)));
}

DateTime TimeManager::GetNearMissionReset(DateTime currentTime, TimeSpan resetPeriod) {
    if (resetPeriod > days(1)) throw std::invalid_argument("MORE THAN 24 HOURS RESET PERIOD");
    if (resetPeriod <= TimeSpan::zero()) throw std::invalid_argument("ZERO/NEGATIVE MINUTES RESET PERIOD");
    const DateTime midnight = floor<days>(currentTime);
    // Whole periods since midnight, plus one: at 10:30 with 4 hours, 2 have passed, so the result
    // is 12:00. At exactly 12:00 it is 16:00, never the current moment.
    return midnight + ((currentTime - midnight) / resetPeriod + 1) * resetPeriod;
}

bool TimeManager::IsInterstitialAvailableByTime() {
    const auto& key = Presets::PrefsPresets::NextInterstitialTime;
    // Without a saved time nothing holds the interstitial back; an unreadable one throws.
    if (!Preferences::Has(key)) return true;
    const std::string text = Preferences::GetString(key);
    const std::optional<DateTime> next = ParseDateTime(text);
    if (!next) throw std::invalid_argument("TimeManager: \"" + text + "\" is not a date and time");
    return RealUtcTime() >= *next;
}

void TimeManager::OnUpdate() {
    CheckTimers();
    if (_isRaceTimerActive) _raceTime.Set(_raceTime.Value() + Time::Delta());
}

void TimeManager::CheckTimers() {
    if (_gameTimers.empty()) return;
    const DateTime now = RealUtcTime();
    // Due alarms are gathered first, because their actions may add to or erase from _gameTimers,
    // which must not happen during a walk over it.
    decltype(_gameTimers) due;
    for (const auto& [id, timer] : _gameTimers) {
        if (timer->AlarmTime > now) continue;
        Log::Info("TimeManager.CheckTimers: Invoke timer " + id);
        due.Add(id, timer);
    }
    for (const auto& [id, timer] : due) {
        // An action may remove a timer or set its id anew; a new timer under an old id waits for its own time.
        if (_gameTimers.ValueOr(id) != timer) continue;
        if (timer->TimeIsOver) timer->TimeIsOver();
        // The alarm is still listed while its action runs. If the action registers the same id for
        // a later time, another object stands here, and erasing by id alone would lose it.
        if (_gameTimers.ValueOr(id) == timer) _gameTimers.erase(id);
    }
}

void GenerateTimersCommand::ExecInternal() {
    Log::Info("GenerateTimersCommand");
    TimeManager::Instance()->GenerateMissionsResetTimers();
    // The step completes as soon as the timer is set, without waiting for a tick.
    NotifyComplete();
}

}  // namespace Quarn

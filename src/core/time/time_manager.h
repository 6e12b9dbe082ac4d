#pragma once

#include "core/commands/command.h"
#include "core/singletons/mb_singleton.h"
#include "core/time/date_time.h"
#include "engine/base/ordered_map.h"
#include "engine/reactive/observable.h"

namespace Quarn {

/// The game's clock: server-corrected time, the race timer and named alarms.
class TimeManager : public CoreToolkit::MBSingletonDD<TimeManager> {
public:
    /// Stands for "never".
    static constexpr DateTime HumanityStartDateTime{};

    /// The device's clock plus the server's offset.
    static DateTime RealUtcTime();
    /// Server time minus device time. It comes with the player's progress, and is 0 until then.
    static void SetServerOffset(TimeSpan deltaTime);

    /// For count-down displays.
    Engine::Event<DateTime> RealUtcTimeChanged;
    /// From now on raises `RealUtcTimeChanged` once in each real second.
    void GenerateMissionsResetTimers();
    /// Raises it now.
    void UpdateResetTime() { RealUtcTimeChanged.Raise(RealUtcTime()); }

    /// Scaled seconds.
    const Engine::Observable<float>& RaceTime() const { return _raceTime; }
    bool IsRaceTimerActive() const { return _isRaceTimerActive; }
    void StartRaceTimer(bool reset);
    void StopRaceTimer() { _isRaceTimerActive = false; }
    void ResetRaceTimer() { _raceTime.Set(0); }
    /// Makes the next `StartRaceTimer` keep the time, as when a race goes on from a checkpoint.
    void IgnoreNextReset() { _isIgnoreNextRaceTimerReset = true; }

    /// Of two alarms with one id the later stays.
    void RegisterNewTimer(const std::string& timerId, DateTime alarmTime, std::function<void()> alarmAction);
    void ResetTimer(const std::string& timerId) { _gameTimers.erase(timerId); }

    /// The first multiple of the period after `currentTime`, counted from its midnight in UTC. Throws unless the
    /// period is positive and at most 24 hours.
    static DateTime GetNearMissionReset(DateTime currentTime, TimeSpan resetPeriod);
    static DateTime GetNearReset(TimeSpan resetPeriod) { return GetNearMissionReset(RealUtcTime(), resetPeriod); }
    static bool IsInterstitialAvailableByTime();

private:
    struct TimerItemStruct {
        std::function<void()> TimeIsOver;
        DateTime AlarmTime;
    };

    void OnUpdate() override;
    void CheckTimers();

    Engine::Observable<float> _raceTime;
    bool _isRaceTimerActive = false;
    bool _isIgnoreNextRaceTimerReset = false;
    Engine::OrderedMap<std::string, std::shared_ptr<const TimerItemStruct>> _gameTimers;
};

/// The start-up step that starts the once-a-second broadcast of the time.
class GenerateTimersCommand : public CoreToolkit::Command::BaseCommand {
protected:
    void ExecInternal() override;
};

}  // namespace Quarn

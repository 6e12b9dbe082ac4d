/*
 * Drives the game's clocks frame by frame and checks which actions run and in what order. Waits
 * and alarms are set with Mark, whose letters gather in trace, so one string shows both what ran
 * and in which sequence. The fixture's wallClock stands for real time and moves on with RunFor, or
 * by hand where a moment must be hit exactly.
 */
#include "core/presets/prefs_presets.h"
#include "core/time/lerp.h"
#include "core/time/time_manager.h"
#include "core/time/timer_manager.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Quarn;
using namespace std::chrono_literals;
using CoreToolkit::CoreToolkitLerp;
using Corvane::TimerManager;

namespace {

class TimeTest : public Testing::EngineTest {
protected:
    std::function<void()> Mark(char letter) {
        return [this, letter] { trace += letter; };
    }
    static DateTime At(std::string_view text) { return ParseDateTime(text).value(); }

    std::string trace;
};

TEST_F(TimeTest, OnlyUnscaledAndFrameWaitsRunOutWhileTheGameIsPaused) {
    TimerManager& timers = TimerManager::Instance();
    Time::SetScale(0);
    timers.WaitUpdateTimeToDo(0.1f, Mark('s'));
    timers.WaitFixedUpdateTimeToDo(0.2f, Mark('f'));
    timers.WaitUnScaleUpdateTimeToDo(0.1f, Mark('u'));
    timers.WaitFrameToDo(2, Mark('n'));
    RunFrames();
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "n");
    RunFor(1);
    EXPECT_EQ(trace, "nu");

    // At a quarter of the speed one real second holds 0.25 s of game time. The unscaled wait ends
    // after 0.2 s, the scaled ones after 0.1 / 0.25 = 0.4 s and 0.2 / 0.25 = 0.8 s, which gives
    // the order x, s, f.
    Time::SetScale(0.25f);
    timers.WaitUnScaleFixedUpdateTimeToDo(0.2f, Mark('x'));
    RunFor(1);
    EXPECT_EQ(trace, "nuxsf");
}

TEST_F(TimeTest, AWaitOfNothingRunsAtOnceAndACancelledOneNever) {
    TimerManager& timers = TimerManager::Instance();
    // A wait of zero or less runs its action inside the call, so the timer that comes back is
    // already complete.
    EXPECT_TRUE(timers.WaitUpdateTimeToDo(0, Mark('a'))->IsComplete);
    EXPECT_TRUE(timers.WaitFrameToDo(-1, Mark('b'))->IsComplete);
    const auto cancelled = timers.WaitUpdateTimeToDo(0.1f, Mark('c'));
    cancelled->ClearAction();
    RunFor(0.2);
    EXPECT_EQ(trace, "ab");
    EXPECT_TRUE(cancelled->IsComplete);
}

TEST_F(TimeTest, AWaitSetByAnActionStartsInTheNextFrame) {
    // The outer wait ends in the first frame. The inner one does not count that frame, so it runs
    // in the second.
    TimerManager::Instance().WaitUpdateTimeToDo(0.001f, [&] { TimerManager::Instance().WaitFrameToDo(1, Mark('a')); });
    RunFrames();
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "a");
}

TEST_F(TimeTest, TheRaceTimerCountsScaledTimeAndCanSkipOneReset) {
    const auto clock = TimeManager::Instance();
    Time::SetScale(0.5f);
    clock->StartRaceTimer(true);
    RunFor(2);
    clock->StopRaceTimer();
    RunFor(2);
    // Two seconds at half speed count as one, and the two after the stop add nothing. The skipped
    // reset keeps that 1; the start after it clears the clock to 0.
    clock->IgnoreNextReset();
    clock->StartRaceTimer(true);
    EXPECT_NEAR(clock->RaceTime().Value(), 1, 0.02);
    clock->StartRaceTimer(true);
    EXPECT_EQ(clock->RaceTime().Value(), 0);
}

TEST_F(TimeTest, BroadcastsTheServersTimeOnceASecond) {
    TimeManager::SetServerOffset(90s);
    std::vector<TimeSpan> offsets;
    const Subscription ticks = TimeManager::Instance()->RealUtcTimeChanged.Subscribe(
        [&](DateTime time) { offsets.push_back(time - wallClock); });
    std::make_shared<GenerateTimersCommand>()->Execute();
    RunFor(2.5);
    EXPECT_THAT(offsets, testing::ElementsAre(90s, 90s));
}

TEST_F(TimeTest, OfTwoAlarmsWithOneIdTheLaterStays) {
    const auto clock = TimeManager::Instance();
    clock->RegisterNewTimer("alarm", wallClock + 1s, Mark('a'));
    clock->RegisterNewTimer("alarm", wallClock + 3s, Mark('b'));
    clock->RegisterNewTimer("alarm", wallClock + 2s, Mark('c'));
    clock->RegisterNewTimer("removed", wallClock + 1s, Mark('d'));
    clock->ResetTimer("removed");
    // At 2.5 s the alarm of 1 s has been replaced, the one of 2 s turned away and the fourth
    // removed; what is left rings at 3 s.
    RunFor(2.5);
    EXPECT_EQ(trace, "");
    RunFor(2);
    EXPECT_EQ(trace, "b");
}

TEST_F(TimeTest, AnAlarmMaySetItsOwnIdAgain) {
    const auto clock = TimeManager::Instance();
    // Were the rung alarm taken out by its id only after its action, the new one would go with it.
    clock->RegisterNewTimer("alarm", wallClock, [&] { clock->RegisterNewTimer("alarm", wallClock + 1s, Mark('a')); });
    RunFor(2);
    EXPECT_EQ(trace, "a");
}

TEST_F(TimeTest, TheNextResetLiesStrictlyAheadAndCountsFromMidnight) {
    EXPECT_EQ(TimeManager::GetNearMissionReset(At("2025-06-10 10:07:00"), 6h), At("2025-06-10 12:00:00"));
    EXPECT_EQ(TimeManager::GetNearMissionReset(At("2025-06-10 12:00:00"), 6h), At("2025-06-10 18:00:00"));
    // Steps of 5 h from midnight fall on 20:00 and then 25:00, which is 01:00 of the next day.
    EXPECT_EQ(TimeManager::GetNearMissionReset(At("2025-06-10 22:00:00"), 5h), At("2025-06-11 01:00:00"));
    EXPECT_THROW(TimeManager::GetNearReset(25h), std::invalid_argument);
    EXPECT_THROW(TimeManager::GetNearReset(0h), std::invalid_argument);
}

TEST_F(TimeTest, AnInterstitialWaitsForItsStoredTime) {
    EXPECT_TRUE(TimeManager::IsInterstitialAvailableByTime());
    Preferences::SetString(Presets::PrefsPresets::NextInterstitialTime, FormatDateTime(wallClock + 1min));
    EXPECT_FALSE(TimeManager::IsInterstitialAvailableByTime());
    wallClock += 1min;
    EXPECT_TRUE(TimeManager::IsInterstitialAvailableByTime());
}

TEST_F(TimeTest, TotalSecondsIncludesTheZonesOffset) {
    options.zoneOffset = 8h;
    RestartEngine();
    // The 1.9 s lose their fraction, and the 8 h add 28800.
    EXPECT_EQ(DateTimeExtension::TotalSeconds(DateTime(1900ms)), 28801);
}

TEST_F(TimeTest, InterpolationsEndExactlyAndOnceUnlessTheyAreStopped) {
    std::vector<std::shared_ptr<CoreToolkitLerp>> lerps;
    std::vector<Subscription> ends;
    for (const char letter : {'a', 'b', 'c'}) {
        lerps.push_back(CoreToolkitLerp::Start(10, 20, 2));
        ends.push_back(lerps.back()->OnLerpEnd.Subscribe([this, letter](const auto&) { trace += letter; }));
    }
    RunFor(1);
    lerps[2]->Stop();
    RunFor(2);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(lerps[0]->Value(), 20);
    // The value moves by 5 a second, so 0.11 allows the stop to be about 0.02 s off.
    EXPECT_NEAR(lerps[2]->Value(), 15, 0.11);
}

}  // namespace

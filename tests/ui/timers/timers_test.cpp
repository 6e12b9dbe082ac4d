/*
 * Checks how remaining time is written and when timers report their end. The formatters are called
 * directly, while the deadline timer and the countdown run through simulated frames, with
 * subscriptions counting their end events so that a missing or repeated one shows.
 */
#include "core/time/time_manager.h"
#include "engine/scene/time.h"
#include "ui/timers/countdown_timer_ui.h"
#include "ui/timers/float_extension.h"
#include "ui/timers/ui_timer.h"
#include "ui/widget_test.h"

namespace Quarn::UI {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using TimersTest = Testing::WidgetTest;

TEST_F(TimersTest, SecondsAreRoundedUpBeforeTheyAreSplit) {
    // 3661.2 becomes 3662 before the split, hence 02 seconds; in the same way 59.01 carries over
    // into a full minute.
    EXPECT_EQ(FloatExtension::FormatToHMS(3661.2f), "01:01:02");
    EXPECT_EQ(FloatExtension::FormatToHMS(360000), "100:00:00");
    EXPECT_EQ(FloatExtension::FormatToHMSChinese(59.01f), "0h 1m 0s");
    Presets::TextPresets::LoadLanguage("ChineseSimplified");
    // The unit labels follow the loaded language, and the 59 seconds left over from 119 are
    // dropped, not rounded up.
    EXPECT_EQ(FloatExtension::FormatToHMChinese(119), "0时 1分");
}

TEST_F(TimersTest, ATimerExpiresOnceAndCanBeSetAgainFromItsEvent) {
    TimeManager::Instance()->GenerateMissionsResetTimers();
    auto& text = Box("Timer").Owner().Add<Text>();
    auto& timer = text.Owner().Add<UITimer>(text);
    timer.SetTime(TimeManager::RealUtcTime() + 26h + 5min);
    EXPECT_EQ(text.GetText(), "1d 2h");
    timer.ZeroTime();
    EXPECT_EQ(text.GetText(), "0s");

    int expired = 0;
    const Subscription listening = timer.TimerExpired.Subscribe([&] {
        // Only the first expiry sets a new deadline, from inside the event itself; the second must
        // then come once and stay the last.
        if (++expired == 1) timer.SetTime(TimeManager::RealUtcTime() + 2s);
    });
    timer.SetTime(TimeManager::RealUtcTime() - 1s);
    RunFor(1.1);
    EXPECT_EQ(expired, 1);
    RunFor(6);
    EXPECT_EQ(expired, 2);
}

TEST_F(TimersTest, ACountdownRunsOnRealTimeTurnsRedAndEndsAfterItsFade) {
    auto& countdown = CountdownTimerUI::Create(Box("Countdown"));
    int ended = 0;
    const Subscription listening = countdown.OnTimerDown.Subscribe([&] { ++ended; });
    Time::SetScale(0);
    countdown.Play(10);
    // 9.1 seconds remain and show as 10. The later checks fall at 3.1 left, still the default
    // colour, and 0.5 left, red.
    RunFor(0.9);
    EXPECT_EQ(TextOf("Seconds"), "10");
    RunFor(6);
    EXPECT_EQ(Find<Image>("Ring").GetColor(), countdown.TimerDefaultColor);
    RunFor(2.6);
    EXPECT_EQ(Find<Image>("Ring").GetColor(), countdown.TimerRedZoneColor);
    EXPECT_EQ(TextOf("Seconds"), "1");
    // Now 10.1 seconds in, the count is over but its fade is not, so the event waits.
    RunFor(0.6);
    EXPECT_EQ(ended, 0);
    RunFor(0.2);
    EXPECT_EQ(ended, 1);

    countdown.Play(1);
    countdown.Pause();
    countdown.Play(1);
    // Hidden before its second is up, the restarted countdown must not report an end.
    countdown.Owner().SetActive(false);
    RunFor(2);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace Quarn::UI

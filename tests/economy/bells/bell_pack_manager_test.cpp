/*
 * Exercises the bell packs: one free pack a day, a limited number for videos, and others paid in
 * crystals. HandleBellReward() grants a pack and updates the stored counters and the time of the
 * last pack; from these come the countdown and the question whether a new day has begun. Once the
 * date has changed, a check that runs as frames pass clears the counters and sends WheelUpdate.
 * The fixture counts that event and GetBellPackSuccess, and a second fixture checks what reaches
 * the reward window.
 */
#include "economy/bells/bell_pack_manager.h"

#include <chrono>
#include <filesystem>

#include "core/events/event_center.h"
#include "core/time/ntp.h"
#include "data/prefs/player_prefs.h"
#include "data/progress_test.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/service/local_service.h"
#include "engine/storage/preferences.h"
#include "ui/kit/kit.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Quarn;
using Corvane::Event::EventCenter;
using Corvane::Event::EventID;
using Type = Backend::LocalService::ApplyBuyBellsType;

class BellPackTest : public ProgressTest {
protected:
    BellPackTest() {
        _wheelUpdates = EventCenter::Instance().Listen(EventID::WheelUpdate, [this] { ++wheelUpdates; });
        _packs = EventCenter::Instance().Listen(EventID::GetBellPackSuccess, [this] { ++packs; });
    }

    static BellPackManager& Bells() { return BellPackManager::Instance(); }

    /// Moves the device's clock, and the network's with it, so that the network time is `local` after the local
    /// midnight that began today.
    void SetLocalTimeOfDay(std::chrono::seconds local) { MoveClockBy(NTP::Instance().Today() + local - Now()); }
    // Takes a signed span, so callers can aim at a moment by passing the target minus Now(). At
    // 15:00, SetLocalTimeOfDay(12h) passes -3 hours and lands on noon.
    void MoveClockBy(TimeSpan by) {
        wallClock += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
        NTP::Instance().SynchronizationTime({}, {}, true);
    }
    static DateTime Now() { return NTP::Instance().Now(); }
    /// Goes on with the files as they are now, as after a crash: nothing is flushed at quit.
    void Crash() {
        namespace fs = std::filesystem;
        // The files are copied before the engine stops and put back afterwards, which discards
        // whatever stopping writes.
        const TemporaryFolder saved;
        fs::copy(dataFolder.Path(), saved.Path());
        StopEngine();
        fs::remove_all(dataFolder.Path());
        fs::copy(saved.Path(), dataFolder.Path());
        Restart();
    }
    // This and StoredBells() read storage, not the manager's answers, so a value held only in
    // memory does not pass.
    static int Stored(const char* key) { return Engine::Preferences::GetInt(key); }
    static int StoredBells() { return Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::XMAS_BELL).count; }

    int wheelUpdates = 0;
    int packs = 0;

private:
    // Declared after the counters and therefore destroyed before them, since the handlers write to
    // the counters through `this`.
    Engine::Subscription _wheelUpdates;
    Engine::Subscription _packs;
};

TEST_F(BellPackTest, ADayOffersOneFreePackThenThreeVideoPacksAndCrystalPacksAlways) {
    ASSERT_TRUE(Bells().IsBellFree());
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
    EXPECT_FALSE(Bells().IsBellFree());
    // The free pack has a flag of its own and does not use up one of the day's video packs.
    EXPECT_EQ(Stored(BellPackManager::kCountsKey), 0);
    EXPECT_EQ(Balance(CurrencyTypes::XMAS_BELL), 35);
    EXPECT_EQ(StoredBells(), 35);
    EXPECT_EQ(packs, 1);

    for (int pack = 0; pack < BellPackManager::MaxDailyGetTime; ++pack) {
        EXPECT_TRUE(Bells().IsBellOpen()) << pack;
        Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Ad);
    }
    EXPECT_FALSE(Bells().IsBellOpen());

    // Enough for the price: a stored balance stops at zero.
    const int crystals = Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::CRYSTALS).count = 40;
    Bells().HandleBellReward(false, BellPackManager::GetBellByCryReward, Type::Cry);
    // One free and three video packs give 35 bells each and the crystal pack 30, so 140 + 30 =
    // 170.
    EXPECT_EQ(StoredBells(), 4 * 35 + 30);
    // The price is 15, which leaves 25 of the 40 crystals set above.
    EXPECT_EQ(Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::CRYSTALS).count, crystals - 15);
    // Still 3: neither the free pack nor the crystal pack is counted, though all five packs sent
    // the success event.
    EXPECT_EQ(Stored(BellPackManager::kCountsKey), 3);
    EXPECT_EQ(packs, 5);
}

// What is used up depends on the state, not only on the type passed: while the free pack is open,
// a video pack takes its place and the counter stays at 0.
TEST_F(BellPackTest, AVideoPackTakenWhileTheFreeOneIsOpenCountsAsTheFreeOne) {
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Ad);
    EXPECT_FALSE(Bells().IsBellFree());
    EXPECT_EQ(Stored(BellPackManager::kCountsKey), 0);
}

TEST_F(BellPackTest, TheCountdownRunsSixtySecondsAfterAFreeOrVideoPackOnly) {
    Bells().HandleBellReward(false, BellPackManager::GetBellByCryReward, Type::Cry);
    EXPECT_FALSE(Bells().IsInCd());
    EXPECT_EQ(Bells().GetCountDown(), 0);

    // Noon keeps the following minute away from midnight, where a new day would interfere.
    SetLocalTimeOfDay(12h);
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
    const DateTime taken = Now();
    for (const auto& [after, inCountdown] : {std::pair{0s, true}, {60s, true}, {61s, false}}) {
        // Subtracting Now() cancels the time that has passed since the pack, so each step lands at
        // the exact offset.
        MoveClockBy(taken + after - Now());
        EXPECT_EQ(Bells().IsInCd(), inCountdown) << after.count();
        // GetCountDown() returns the seconds since the pack, not the seconds left: 0, 60, then 61.
        // The 60th second still belongs to the countdown.
        EXPECT_EQ(Bells().GetCountDown(), after.count());
    }
    // A crystal pack leaves the running countdown where it was.
    MoveClockBy(taken + 10s - Now());
    Bells().HandleBellReward(false, BellPackManager::GetBellByCryReward, Type::Cry);
    EXPECT_EQ(Bells().GetCountDown(), 10);
}

TEST_F(BellPackTest, TheCountersClearWithinASecondOfTheNextDate) {
    SetLocalTimeOfDay(23h + 59min);
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Ad);
    Bells().SetWatchCount(1, true);
    // Longer than the one second between checks, so a check has run on the same date and cleared
    // nothing.
    RunFor(1.5);
    EXPECT_EQ(wheelUpdates, 0);
    EXPECT_FALSE(Bells().IsBellFree());

    // From 23:59 this reaches 00:01 of the next date, and the 1.05 seconds that follow let one
    // check run.
    MoveClockBy(2min);
    RunFor(1.05);
    EXPECT_EQ(wheelUpdates, 1);
    EXPECT_TRUE(Bells().IsBellFree());
    EXPECT_EQ(Stored(BellPackManager::kCountsKey), 0);
    EXPECT_EQ(Stored(BellPackManager::kWatchAdCountKey), 0);
    // The flag records that the free pack was taken, so false means that it is open.
    EXPECT_FALSE(BoolPlayerPref::Get(BoolPrefKey::BellsPackFree));
}

TEST_F(BellPackTest, TheSameDayOfTheMonthInAnotherMonthIsANewDay) {
    SetLocalTimeOfDay(10h);
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
    ASSERT_FALSE(Bells().IsPassDay());
    // Far enough to land on the same day number a month or two on, whatever today is.
    for (const auto later : {std::chrono::days(31), std::chrono::days(30)}) {
        // The moves add up to 31 and then 61 days. From 10 March they give 10 April and 10 May, so
        // comparing only the day number would miss the change. No frames run in between that could
        // clear the state.
        MoveClockBy(later);
        EXPECT_TRUE(Bells().IsPassDay()) << later.count();
    }
}

TEST_F(BellPackTest, AStartOnTheNextDayFindsTheFreePackOpenAgain) {
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
    MoveClockBy(24h);
    // No frames are run after the restart, so the start itself has to notice the new date.
    Restart();
    EXPECT_TRUE(Bells().IsBellFree());
}

TEST_F(BellPackTest, ACrashRightAfterAPackKeepsItCountedWithItsBells) {
    SetLocalTimeOfDay(12h);
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
    Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Ad);
    Crash();
    EXPECT_EQ(StoredBells(), 2 * 35);
    EXPECT_FALSE(Bells().IsBellFree());
    // Two packs were taken, but the free one is not counted.
    EXPECT_EQ(Stored(BellPackManager::kCountsKey), 1);
    // The time of the last pack must have reached the disk as well, or the crash would end the
    // countdown early.
    EXPECT_TRUE(Bells().IsInCd());
}

TEST_F(BellPackTest, ADamagedLastTimeCountsAsNoPackAndIsNotReadAgain) {
    // The form a device's own language might have written, and plain rubbish.
    for (const char* damaged : {"12/28/2026 11:59:00 PM", "garbage"}) {
        SCOPED_TRACE(damaged);
        Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
        Engine::Preferences::SetString(BellPackManager::kLastTimeKey, damaged);
        // Reset in each round, because the handler goes on counting from the round before.
        wheelUpdates = 0;

        EXPECT_FALSE(Bells().IsInCd());
        EXPECT_EQ(Bells().GetCountDown(), 0);
        EXPECT_TRUE(Bells().IsPassDay());
        // Reading the damaged text has emptied the key, so later reads find no time at all instead
        // of failing on the same text again.
        EXPECT_EQ(Engine::Preferences::GetString(BellPackManager::kLastTimeKey), "");
        RunFor(1.05);
        EXPECT_TRUE(Bells().IsBellFree());
        EXPECT_EQ(wheelUpdates, 1);

        // The next pack stores a readable time again, and the day holds.
        Bells().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
        EXPECT_TRUE(ParseDateTime(Engine::Preferences::GetString(BellPackManager::kLastTimeKey)));
        // Long enough for two more checks. The update count staying at 1 shows that the day is not
        // cleared over and over.
        RunFor(2.1);
        EXPECT_FALSE(Bells().IsBellFree());
        EXPECT_EQ(wheelUpdates, 1);
    }
}

/// Stands in for the reward window, and keeps what it was asked to show.
class RewardStandIn final : public UI::WindowUI {
public:
    static void Build(RewardStandIn& window) { UI::Kit::AddDialog(window, 800, 400); }
    void SetWindowConfig(const std::shared_ptr<UI::BaseWindowConfig>& config) override {
        WindowUI::SetWindowConfig(config);
        // Stays null when the window is given another kind of config, which the test's check of
        // `shown` would report.
        shown = std::dynamic_pointer_cast<UI::RewardWindowConfig>(config);
    }

    std::shared_ptr<UI::RewardWindowConfig> shown;
};

class BellPackWindowTest : public WindowTest {
protected:
    void AddViews(UI::UIManager& manager) override { manager.AddWindow<RewardStandIn>(UiWindows::RewardWindow); }
};

TEST_F(BellPackWindowTest, APackShowsItsBellsInTheRewardWindowOnlyWhenAsked) {
    BellPackManager::Instance().HandleBellReward(false, BellPackManager::GetBellReward, Type::Free);
    // Half a second gives a wrongly requested window the time to open before its absence is
    // checked.
    RunFor(0.5);
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));

    BellPackManager::Instance().HandleBellReward(true, BellPackManager::GetBellByCryReward, Type::Cry);
    RunFor(0.5);
    ASSERT_TRUE(IsOpen(UiWindows::RewardWindow));
    const auto& shown = Manager().GetWindowByType<RewardStandIn>(UiWindows::RewardWindow)->shown;
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->RewardedChests.size(), 1u);
    const auto& currencies = shown->RewardedChests.front().CurrencyRewards;
    ASSERT_EQ(currencies.size(), 1u);
    EXPECT_EQ(currencies.front().CurrencyData.CurrencyType(), CurrencyTypes::XMAS_BELL);
    // 30 is the amount of the crystal pack alone; the 35 bells of the earlier free pack must not
    // be mixed in.
    EXPECT_EQ(currencies.front().CurrencyData.Price(), 30);
}

}  // namespace
}  // namespace Testing

#include "data/currency/currency_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "economy/agendas/agenda_save_data.h"
#include "economy/agendas/agendas_manager.h"
#include "engine/input/key.h"
#include "play/player.h"
#include "ui/windows/ui_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;

/// Winning the first mission again, in the table of tasks.
constexpr int kWinFirstMission = 111;
/// A task of 30 medals, already claimed, so that the 20 of the one above open the first gift at 50.
constexpr int kClaimedBefore = 112;
constexpr int kWeeksGifts = 1;

bool IsWindowOpen(UI::UiWindows id) {
    const UI::WindowUI* window = UI::UIManager::Instance()->GetWindowByType(id);
    return window && window->IsActive();
}

int Stored(CurrencyTypes type) {
    return Backend::LocalService::CreateOrGetCurrency(type).count;
}

int Live(CurrencyTypes type) {
    return GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
}

class AgendaPlay : public Player {
protected:
    /// A week of the first planet's tasks, drawn before the first start.
    void BeforeLaunch() override {
        if (!StringPlayerPref::Get(StringPrefKey::agenda_save_data).empty()) return;
        Agenda::AgendaSaveData week;
        // A start ahead of the clock is moved to the clock's now when the week loads.
        week.StartTimeStamp = std::int64_t{1} << 40;
        week.Agendas = {111, 112, 121, 123, 131, 132, 141, 143, 151, 152, 161, 163, 171, 172, 181};
        week.Complete = {kClaimedBefore};
        week.TaskClaims = {kClaimedBefore};
        week.AdgendaRewardID = kWeeksGifts;
        StringPlayerPref::Set(StringPrefKey::agenda_save_data, week.ToJson(), true);
    }

    /// The garage may greet the player with tips first; a tap anywhere puts each away.
    void PutTipsAway(const std::string& until) {
        for (int i = 0; i < 40 && !CanTap(until); ++i) {
            PutAwayAGreeting();
            RunFor(0.5);
        }
    }
    /// Taps through the reward window until it has closed.
    void TakeTheRewards() {
        WaitFor([] { return IsWindowOpen(UI::UiWindows::RewardWindow); });
        for (int i = 0; i < 20 && IsWindowOpen(UI::UiWindows::RewardWindow); ++i) {
            TapAt({960, 500});
            RunFor(0.5);
        }
        ASSERT_FALSE(IsWindowOpen(UI::UiWindows::RewardWindow));
    }
};

// The tasks open once the fifth mission is won. The first mission's task is then taken from the agenda window, done by
// winning that mission again, and claimed in the window: its medals open the first gift, which is claimed too. Both are
// paid once, and stored.
TEST_F(AgendaPlay, ATaskDoneInARaceIsClaimedWithTheGiftItOpens) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    // The player has come as far as the fifth mission.
    for (const char* mission : {"l1_m2", "l1_m3", "l1_m4", "l1_m5"}) WinMission(mission);
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    ASSERT_EQ(Agenda::AgendasManager::Instance().CurrentMedals(), 30);

    PutTipsAway("AgendasButton");
    TapWhenReady("AgendasButton");
    WaitFor([] { return IsWindowOpen(UI::UiWindows::DailyActivities); });
    RunFor(1);
    const std::string task = "DailyActivities/Agenda" + std::to_string(kWinFirstMission);
    TapWhenReady(task + "/Go");
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    RunFor(1);
    ASSERT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");

    // Its cargo goes on, and the race is won on the throttle.
    PutTipsAway("Play");
    PutTheCargoOnTheGrid();
    Tap("Play");
    WaitForState(WAITING_RUN, 30);
    WaitUntilGone("LoadingScreen");
    PressKey(Key::D);
    ASSERT_TRUE(RunUntil([] { return State() != WAITING_RUN && State() != GAME_RUNING; }, 90));
    ReleaseKey(Key::D);
    ASSERT_EQ(State(), FINISH);
    TapWhenReady("RaceStats/Continue", 20);
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    const auto& done = Agenda::AgendasManager::Instance().SaveData().Complete;
    EXPECT_NE(std::ranges::find(done, kWinFirstMission), done.end());

    PutTipsAway("AgendasButton");
    TapWhenReady("AgendasButton");
    WaitFor([] { return IsWindowOpen(UI::UiWindows::DailyActivities); });
    RunFor(1);
    Screenshot("agenda_task_done");

    const int coins = Stored(CurrencyTypes::COINS);
    // A fast second tap claims nothing more.
    TapWhenReady(task + "/Claim");
    if (CanTap(task + "/Claim")) Tap(task + "/Claim");
    TakeTheRewards();
    RunFor(1);
    const auto& manager = Agenda::AgendasManager::Instance();
    EXPECT_EQ(manager.CurrentMedals(), 50);
    EXPECT_EQ(manager.SaveData().TaskClaims, (std::vector{kClaimedBefore, kWinFirstMission}));
    EXPECT_EQ(Stored(CurrencyTypes::COINS), coins + 60);
    EXPECT_EQ(Live(CurrencyTypes::COINS), coins + 60);

    // The first gift holds a hundred coins.
    const int firstGift = manager.GetGiftStates().front().RewardID;
    TapWhenReady("DailyActivities/Gift0/Button");
    TakeTheRewards();
    RunFor(1);
    EXPECT_EQ(manager.SaveData().GiftClaims, std::vector{firstGift});
    EXPECT_EQ(Stored(CurrencyTypes::COINS), coins + 160);
    EXPECT_EQ(Live(CurrencyTypes::COINS), coins + 160);
    EXPECT_TRUE(IsWindowOpen(UI::UiWindows::DailyActivities));
    Screenshot("agenda_gift_claimed");

    // Both claims are kept.
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    const auto& kept = Agenda::AgendasManager::Instance().SaveData();
    EXPECT_EQ(kept.TaskClaims, (std::vector{kClaimedBefore, kWinFirstMission}));
    EXPECT_EQ(kept.GiftClaims, std::vector{firstGift});
    EXPECT_EQ(Stored(CurrencyTypes::COINS), coins + 160);
}

}  // namespace
}  // namespace Testing

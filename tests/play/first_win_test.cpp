#include "core/time/time_manager.h"
#include "data/currency/currency_manager.h"
#include "data/progress/user_mission.h"
#include "play/player.h"
#include "world/track/track_controller.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using GameCurrency::CurrencyManager::GetCurrency;

int Balance(CurrencyTypes currency) {
    return GetCurrency(currency).Balance().Value();
}

using FirstWin = Player;

// The first mission is made so that a new player who only holds the throttle gets over every hill, picks up every coin
// and arrives in about half a minute, with all three stars.
TEST_F(FirstWin, HoldingTheThrottleAloneWinsTheFirstMissionAndTheWinIsKept) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    RunFor(1);
    const int keycardsBefore = Balance(CurrencyTypes::KEYCARDS);

    PressKey(Engine::Key::Right);
    RunFor(10);
    ASSERT_EQ(State(), GAME_RUNING);
    Screenshot("first_win_on_the_way");
    ASSERT_TRUE(RunUntil([] { return State() == FINISH; }, 40)) << "still " << Engine::EnumName(State());
    ReleaseKey(Engine::Key::Right);
    const float raceTime = TimeManager::Instance()->RaceTime().Value();
    EXPECT_GE(raceTime, 25);
    EXPECT_LE(raceTime, 40);
    const int collected = Track::TrackController::Instance()->GetCollectedCurrency(CurrencyTypes::COINS);
    EXPECT_GT(collected, 0);

    WaitFor("PreFinishWindow", 5);
    RunFor(0.8);
    Screenshot("first_win_banner");
    WaitFor("RaceStats", 10);
    // The stars land one after another.
    RunFor(3);
    for (const char* star : {"RaceStats/Star1/Earned", "RaceStats/Star2/Earned", "RaceStats/Star3/Earned"}) {
        EXPECT_TRUE(IsVisible(star)) << star;
    }
    EXPECT_EQ(TextOf("RaceStats/Collected/Reward"), Engine::Format("{0}/{0}", collected));
    EXPECT_TRUE(ShowsText(Engine::Format("Time {0}s", static_cast<int>(raceTime))));
    EXPECT_TRUE(IsVisible("RaceStats/FirstWin/Checkmark"));
    EXPECT_TRUE(IsVisible("RaceStats/ThreeStars/Checkmark"));
    ExpectTextsFitEveryScreen();
    Screenshot("first_win_results");

    Restart();
    RunFor(1);
    const auto& missions = Progress().CompanyMissions().Value();
    ASSERT_TRUE(missions.contains("l1_m1"));
    const Data::ProfileItems::UserMission& mission = *missions.at("l1_m1");
    EXPECT_TRUE(mission.IsCompleted);
    EXPECT_EQ(mission.Stars, 3);
    EXPECT_EQ(mission.TotalCoins, collected);
    EXPECT_EQ(Balance(CurrencyTypes::COINS), collected);
    // One for the first win and one for the three stars.
    EXPECT_EQ(Balance(CurrencyTypes::KEYCARDS), keycardsBefore + 2);
    EXPECT_TRUE(missions.contains("l1_m2"));
}

}  // namespace
}  // namespace Testing

#include "data/progress/user_mission.h"
#include "engine/ui/ui_rect.h"
#include "play/player.h"
#include "rover/race/rover_black_box.h"
#include "world/track/track_controller.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Physics::RoverBlackBox;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Crash = Player;

// After the first coins, reversing runs the rover back into the end of the world, where it grinds until the cargo
// breaks. The result names the cause, the race is stored once, and a fast restart sets up a fresh race on the same
// mission that can still be won.
TEST_F(Crash, BackingIntoTheEdgeBreaksTheCargoAndARestartRacesAgain) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    RunFor(1);
    const std::size_t parts = RoverBlackBox::Instance()->GetRoverPhysicsModel().size();
    int cargoHealth = 0;
    for (const auto& package : RoverBlackBox::Instance()->Packages()) cargoHealth += package->MaxHealth();

    HoldKey(Engine::Key::Right, 4);
    PressKey(Engine::Key::Left);
    ASSERT_TRUE(RunUntil([] { return State() == FAIL; }, 30)) << "still " << Engine::EnumName(State());
    Screenshot("crash_cargo_broken");
    const int coins = Track::TrackController::Instance()->GetCollectedCurrency(CurrencyTypes::COINS);
    ASSERT_GT(coins, 0);
    ReleaseKey(Engine::Key::Left);
    EXPECT_LT(RoverBlackBox::Instance()->GetRoverPhysicsModel().size(), parts);
    EXPECT_TRUE(RoverBlackBox::Instance()->Packages().empty());

    WaitFor("PreFinishWindow", 5);
    RunFor(0.8);
    Screenshot("crash_banner");
    WaitFor("RaceStats/FastRestart", 10);
    RunFor(1.5);
    EXPECT_TRUE(IsVisible("RaceStats/FailedTitle"));
    EXPECT_TRUE(IsVisible("RaceStats/Cause"));
    EXPECT_FALSE(IsVisible("RaceStats/Stars"));
    EXPECT_FALSE(TextOf("RaceStats/Reason").empty());
    // The whole cargo is lost, in the same points as its health bar counts them.
    EXPECT_THAT(TextOf("RaceStats/Damage"), AllOf(HasSubstr(std::to_string(cargoHealth)), Not(HasSubstr("%"))));
    EXPECT_FALSE(Find<Engine::UiRect>("RaceStats/Damage")
                     .WorldBounds()
                     .Overlaps(Find<Engine::UiRect>("RaceStats/HintHeader").WorldBounds()));
    ExpectTextsFitEveryScreen();
    Screenshot("crash_results");

    TapWhenReady("RaceStats/FastRestart");
    WaitForState(WAITING_RUN);
    WaitUntilGone("RaceStats");
    RunFor(1);
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");
    const Data::ProfileItems::UserMission& mission = *Progress().CurrentMission();
    EXPECT_EQ(mission.LastMileagePositions.size(), 1);
    EXPECT_EQ(mission.TotalCoins, coins);
    EXPECT_FALSE(mission.IsCompleted);
    const auto rover = RoverBlackBox::Instance();
    ASSERT_NE(rover, nullptr);
    EXPECT_EQ(rover->GetRoverPhysicsModel().size(), parts);
    EXPECT_EQ(rover->RealEnergy.Value(), rover->MaxEnergy.Value());
    EXPECT_LT(rover->CockpitPosition.Value().x, 0) << "back on the build grid";
    Screenshot("crash_restarted");

    PressKey(Engine::Key::Right);
    ASSERT_TRUE(RunUntil([] { return State() == FINISH; }, 40)) << "still " << Engine::EnumName(State());
    ReleaseKey(Engine::Key::Right);
    WaitFor("RaceStats/Star3/Earned", 15);
}

}  // namespace
}  // namespace Testing

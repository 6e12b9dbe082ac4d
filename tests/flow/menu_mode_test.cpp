/*
 * Follows the game between race, garage and start-up, and checks the modes it passes through, the
 * mission it ends on and the rover in the garage. The fixture notes each change of mode in
 * `heard`, and the tests compare that list with the expected path. Most of them first enter the
 * garage, request a change, wait for the menu state and let one more second run before they look
 * at the screen, camera and track. A parameterized test repeats this for each kind of reload.
 */
#include "data/game_state/game_mode_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "flow/flow_test.h"
#include "flow/game_manager.h"
#include "rover/garage/rover_constructor.h"
#include "world/camera/camera_manager.h"
#include "world/track/track_controller.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using CameraManagment::GameCameras;
using GameModes::UserActivityGameState;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class MenuMode : public FlowTest {
protected:
    void SetUp() override {
        // The base brings the game to the start first, so `heard` holds none of the modes of that
        // first start-up.
        FlowTest::SetUp();
        _listening =
            Game().OnGameStateChangeAction.Subscribe([this](GameModeState state, auto) { heard.push_back(state); });
    }

    /// From the start of the first mission to the garage, for a player who may choose the second.
    void EnterGarage() {
        // With a second mission open there is something to choose, so the menu stops at the garage
        // and does not go on into the first race.
        Progress().UnlockMissions({"l1_m2"});
        Request(TO_MAIN_MENU_FROM_WAITING_RUN);
        ASSERT_EQ(State(), IN_MAIN_MENU);
        RunFor(1);
    }
    static bool ShowsGarage() {
        // Screen, camera and track are switched separately, so all three have to agree before the
        // garage counts as shown.
        return Ui().IsScreenOpen(UI::UiScreens::Constructor) &&
               CameraManagment::CameraManager::Instance()->CurrentCamera() == GameCameras::RoverConstructor &&
               Track::TrackController::Instance()->CurrentTrackMode() == Track::TrackMode::Menu;
    }

    std::vector<GameModeState> heard;

private:
    Engine::Subscription _listening;
};

TEST_F(MenuMode, WhileOnlyTheFirstMissionIsOpenTheMenuLeadsStraightBackIntoTheRace) {
    Request(TO_MAIN_MENU_FROM_WAITING_RUN);
    EXPECT_THAT(heard, ElementsAre(TO_MAIN_MENU_FROM_WAITING_RUN, IN_MAIN_MENU, TO_GAME_SCENE_ON_FIRST_MISSION));
    EXPECT_FALSE(Ui().IsScreenOpen(UI::UiScreens::Constructor));
    WaitForStart();
    EXPECT_TRUE(Ui().IsScreenOpen(UI::UiScreens::Race));
}

TEST_F(MenuMode, TheGarageShowsThePlayersRoverAndAChosenMissionIsLoadedBehindTheFader) {
    EnterGarage();
    EXPECT_TRUE(ShowsGarage());
    EXPECT_EQ(Engine::Time::Scale(), 1);

    // Drops the modes from entering the garage, so that the exact list below holds the mission
    // change alone.
    heard.clear();
    Request(TO_MAIN_MENU_FROM_MISSION_SELECT, std::make_shared<GameModes::ToMainMenuFromMissionSelectContext>("l1_m2"));
    WaitForState(IN_MAIN_MENU);
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre(TO_MAIN_MENU_FROM_MISSION_SELECT, IN_MAIN_MENU));
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m2");
    EXPECT_THAT(Engine::Scenes::LoadedNames(), UnorderedElementsAre("_root", "uber"));
    EXPECT_TRUE(ShowsGarage());
}

TEST_F(MenuMode, AfterAFinishTheCampaignGoesOnToTheNextMissionAndNothingElseDoes) {
    Drive(1);
    Request(FINISH);
    RunFor(2);
    // Outside the campaign the request leads nowhere: after 3 seconds the game is still in the
    // requested state and the mission is still the first.
    GameModes::GameModeManager::SetUserActivityState(UserActivityGameState::Farming);
    Request(TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH);
    RunFor(3);
    EXPECT_EQ(State(), TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH);
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");

    GameModes::GameModeManager::SetUserActivityState(UserActivityGameState::Campaign);
    // The game is still in the state that is about to be requested, so it is moved out of it first
    // to make the second request a real change.
    Request(IN_MAIN_MENU);
    Request(TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH);
    WaitForState(IN_MAIN_MENU);
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m2");
}

TEST_F(MenuMode, AChangeOfLanguageRunsTheWholeStartUpAgain) {
    EnterGarage();
    // The command is logged once per start-up, so a count of 2 after the reload shows that the
    // start-up ran again in full.
    ASSERT_EQ(log.Count("ChooseGameStateCommand"), 1);
    Request(TO_MAIN_MENU_WITH_LANGUAGE_CHANGE);
    WaitForState(IN_MAIN_MENU);
    EXPECT_EQ(log.Count("ChooseGameStateCommand"), 2);
    RunFor(1);
    EXPECT_TRUE(ShowsGarage());
}

TEST_F(MenuMode, LeavingARaceForInactivityLetsTimeRunAndReloadsTheGarage) {
    Progress().UnlockMissions({"l1_m2"});
    Drive(1);
    // Stands for a paused race. The scale is checked right after the request, before any frame
    // runs, so the request itself has to set time going again.
    Engine::Time::SetScale(0);
    Request(TO_MAIN_MENU_FROM_INNACTIVE);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    WaitForState(IN_MAIN_MENU);
    RunFor(1);
    EXPECT_TRUE(ShowsGarage());
}

/// A reload of the menu that the player can set off in the garage, with what it does to the build on the grid.
struct GarageReload {
    const char* name;
    GameModes::GameModeState state;
    /// The mission that the player picks, if any.
    const char* mission;
    // When false, "first_cargo" is struck from the parts expected after the reload.
    bool keepsTheCargo;
};

class MenuModeReload : public MenuMode, public testing::WithParamInterface<GarageReload> {};

// Each reload puts the stored rover on the grid again, so a part that the player took off since the last race stays
// off, and only a change of mission leaves that mission's cargo behind.
TEST_P(MenuModeReload, KeepsWhatThePlayerBuiltSinceTheLastRace) {
    const GarageReload& reload = GetParam();
    EnterGarage();
    // The reload makes the garage anew.
    const auto names = [] {
        std::vector<std::string> names;
        for (const auto& part : RoverConstructor::Instance()->PartsOnGrid()) names.push_back(part->Name());
        return names;
    };
    // Good only up to the reload, which is why names() asks for the instance on each call.
    RoverConstructor& garage = *RoverConstructor::Instance();
    std::vector<std::string> built = names();
    const auto wheel =
        std::ranges::find(garage.PartsOnGrid(), "first_front_wheel", [](const auto& part) { return part->Name(); });
    ASSERT_NE(wheel, garage.PartsOnGrid().end());
    // Dragged off the grid, as the player does, and flown home.
    garage.StartDnD(**wheel);
    garage.PutOutZone();
    RunFor(1);
    std::erase(built, "first_front_wheel");
    // Makes sure that the wheel is really off and the other parts kept their order, or the
    // comparison after the reload would mean little.
    ASSERT_EQ(names(), built);
    if (!reload.keepsTheCargo) std::erase(built, "first_cargo");

    GameModes::StateContext context;
    // Stays null for the reloads that pick no mission.
    if (reload.mission) context = std::make_shared<GameModes::ToMainMenuFromMissionSelectContext>(reload.mission);
    Request(reload.state, context);
    WaitForState(IN_MAIN_MENU);
    RunFor(1);
    EXPECT_TRUE(ShowsGarage());
    EXPECT_EQ(names(), built);
}

INSTANTIATE_TEST_SUITE_P(
    FromTheGarage, MenuModeReload,
    testing::Values(GarageReload{"ChangeOfLanguage", TO_MAIN_MENU_WITH_LANGUAGE_CHANGE, nullptr, true},
                    GarageReload{"ConsentWithdrawn", RELOAD_GAME, nullptr, true},
                    GarageReload{"OtherMission", TO_MAIN_MENU_FROM_MISSION_SELECT, "l1_m2", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuMode, AReloadStartsTheGameOverAsOnItsFirstStart) {
    EXPECT_TRUE(GameManager::IsFirstLaunch());
    // Set here so that its absence at the end shows that the reload cleared it.
    Engine::Preferences::SetInt("GDPRAccepted", 1);
    Request(RELOAD_GAME);
    WaitForStart();
    // The superset check ignores order and allows further modes, so the two lines after it pin
    // down what directly follows the reload.
    EXPECT_THAT(heard, testing::IsSupersetOf({RELOAD_GAME, NONE, TO_MAIN_MENU_FROM_LOADER, IN_MAIN_MENU}));
    EXPECT_EQ(heard[1], NONE);
    EXPECT_EQ(heard[2], TO_MAIN_MENU_FROM_LOADER);
    EXPECT_FALSE(Engine::Preferences::Has("GDPRAccepted"));
    EXPECT_FALSE(GameManager::IsFirstLaunch());
}

}  // namespace
}  // namespace Testing

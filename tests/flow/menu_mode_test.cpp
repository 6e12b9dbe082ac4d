#include "data/game_state/game_mode_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "flow/flow_test.h"
#include "flow/game_manager.h"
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
        FlowTest::SetUp();
        _listening =
            Game().OnGameStateChangeAction.Subscribe([this](GameModeState state, auto) { heard.push_back(state); });
    }

    /// From the start of the first mission to the garage, for a player who may choose the second.
    void EnterGarage() {
        Progress().UnlockMissions({"l1_m2"});
        Request(TO_MAIN_MENU_FROM_WAITING_RUN);
        ASSERT_EQ(State(), IN_MAIN_MENU);
        RunFor(1);
    }
    static bool ShowsGarage() {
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
    GameModes::GameModeManager::SetUserActivityState(UserActivityGameState::Farming);
    Request(TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH);
    RunFor(3);
    EXPECT_EQ(State(), TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH);
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");

    GameModes::GameModeManager::SetUserActivityState(UserActivityGameState::Campaign);
    Request(IN_MAIN_MENU);
    Request(TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH);
    WaitForState(IN_MAIN_MENU);
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m2");
}

TEST_F(MenuMode, AChangeOfLanguageRunsTheWholeStartUpAgain) {
    EnterGarage();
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
    Engine::Time::SetScale(0);
    Request(TO_MAIN_MENU_FROM_INNACTIVE);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    WaitForState(IN_MAIN_MENU);
    RunFor(1);
    EXPECT_TRUE(ShowsGarage());
}

TEST_F(MenuMode, AReloadStartsTheGameOverAsOnItsFirstStart) {
    EXPECT_TRUE(GameManager::IsFirstLaunch());
    Engine::Preferences::SetInt("GDPRAccepted", 1);
    Request(RELOAD_GAME);
    WaitForStart();
    EXPECT_THAT(heard, testing::IsSupersetOf({RELOAD_GAME, NONE, TO_MAIN_MENU_FROM_LOADER, IN_MAIN_MENU}));
    EXPECT_EQ(heard[1], NONE);
    EXPECT_EQ(heard[2], TO_MAIN_MENU_FROM_LOADER);
    EXPECT_FALSE(Engine::Preferences::Has("GDPRAccepted"));
    EXPECT_FALSE(GameManager::IsFirstLaunch());
}

}  // namespace
}  // namespace Testing

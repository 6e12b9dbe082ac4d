#include <set>

#include "core/texts/text_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "flow/tutorial/tutorial_manager.h"
#include "play/player.h"
#include "rover/garage/rover_constructor.h"
#include "rover/race/rover_black_box.h"
#include "rover/race/rover_physics_element.h"
#include "ui/race/garage/task_part_mover_ui.h"
#include "ui/widgets/grayscale_buttons.h"
#include "ui/windows/ui_manager.h"
#include "world/camera/camera_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;

using GaragePlay = Player;

/// The first package on the grid, on the screen.
std::optional<Vec2> CargoOnScreen() {
    for (const auto& part : RoverConstructor::Instance()->PartsOnGrid()) {
        if (part->ID().starts_with("pp_")) {
            return CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(
                part->PartPolygon().Bounds().Centre());
        }
    }
    return std::nullopt;
}

// After the first race and its lesson, the next mission's cargo waits in its list: the race cannot start, the player is
// told why, drags the cargo on and sets off.
TEST_F(GaragePlay, TheNextMissionsCargoIsDraggedOnBeforeTheRaceCanStart) {
    WinTheFirstMissionOnTheThrottle();
    // First the garage's lesson: the wheel's upgrade.
    FollowTheWheelLesson();

    // The next mission's cargo waits in its list, and the race waits for it.
    ASSERT_FALSE(CargoOnScreen());
    Tap("Play");
    RunFor(0.3);
    EXPECT_TRUE(ShowsText(Presets::TextPresets::GetLocalization(Presets::InGameText::MISSING_CARGO)));
    EXPECT_EQ(State(), IN_MAIN_MENU);
    RunFor(2);

    PutTheCargoOnTheGrid();
    EXPECT_TRUE(CargoOnScreen());
    Screenshot("garage_cargo_on");
    Tap("Play");
    WaitForState(WAITING_RUN, 30);
}

// A cargo left loose on the grid still lets the race start, as every part on the grid counts; the race loses it at once
// and ends in its own set-up. Its card has no check mark while it is loose, and the result stands alone, with no race
// screen under it, no damage to a cargo that was never driven, and the garage's words on what to do.
TEST_F(GaragePlay, ACargoLeftLooseEndsTheRaceInItsSetUpWithTheGaragesHint) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    const auto& play = Find<UI::AnimatedButtonWithGrayscale>("Play");
    // The grid's upper right corner, well away from the rover.
    const Vec2 loose = CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(Vec2{-1.2f, 6});
    Drag(Find<UI::TaskPartMoverUI>("Cargo"), loose, 0.4);
    RunFor(1.5);
    ASSERT_TRUE(CargoOnScreen());
    EXPECT_EQ(RoverConstructor::Instance()->IsRaceAvailable(), RoverConstructor::PlayAvailableStatus::Available);
    EXPECT_TRUE(play.IsVisualActive);
    EXPECT_FALSE(IsVisible("Cargo/Placed"));
    Screenshot("garage_cargo_loose");
    Tap("Play");
    WaitForState(FAIL, 30);
    for (int look = 0; look < 8 && !IsVisible("RaceStats"); ++look) {
        EXPECT_FALSE(IsVisible("RaceScreen")) << "at " << look * 0.25 << " s";
        RunFor(0.25);
    }
    WaitFor("RaceStats/FastRestart", 10);
    RunFor(1.5);
    EXPECT_EQ(TextOf("RaceStats/Reason"), "Cargo lost");
    EXPECT_EQ(TextOf("RaceStats/Tip"), Presets::TextPresets::GetLocalization(Presets::InGameText::MISSING_CARGO));
    EXPECT_FALSE(IsVisible("RaceStats/Damage"));
    EXPECT_FALSE(IsVisible("RaceScreen"));
    Screenshot("cargo_left_loose_result");
}

// A change of language loads the menu again, and the garage with it: the cargo just put on the grid is still there, as
// the player left it, and its card still shows it placed.
TEST_F(GaragePlay, TheCargoPutOnTheGridOutlivesAChangeOfLanguage) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    PutTheCargoOnTheGrid();
    const std::optional<Vec2> placed = CargoOnScreen();
    ASSERT_TRUE(placed);
    ASSERT_TRUE(IsVisible("Cargo/Placed"));

    TapWhenReady("TopPanel/SettingsButton");
    RunFor(0.6);
    Tap("Settings/Choose");
    RunFor(0.6);
    Tap("PopUpSelectLanguage/ChineseSimplified/Choose");
    WaitForState(TO_MAIN_MENU_WITH_LANGUAGE_CHANGE);
    WaitForState(IN_MAIN_MENU, 30);
    RunFor(1.5);
    EXPECT_EQ(TextOf("PartsButton"), "部件");
    const std::optional<Vec2> kept = CargoOnScreen();
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->x, placed->x, 1);
    EXPECT_NEAR(kept->y, placed->y, 1);
    EXPECT_TRUE(IsVisible("Cargo/Placed"));
    Screenshot("garage_cargo_after_language_change");
}

// Quitting from the garage, through its quit pop-up, keeps the build on the grid for the next start, though no race
// stored it.
TEST_F(GaragePlay, TheCargoPutOnTheGridOutlivesQuittingFromTheGarage) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    PutTheCargoOnTheGrid();
    const std::optional<Vec2> placed = CargoOnScreen();
    ASSERT_TRUE(placed);

    TapKey(Key::Escape);
    WaitFor("PopUpQuitGame/Apply");
    RunFor(0.6);
    Tap("PopUpQuitGame/Apply");
    RunFor(0.1);
    ASSERT_TRUE(Runtime::Current().IsQuitRequested());

    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    RunFor(1.5);
    const std::optional<Vec2> kept = CargoOnScreen();
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->x, placed->x, 1);
    EXPECT_NEAR(kept->y, placed->y, 1);
    EXPECT_TRUE(IsVisible("Cargo/Placed"));
}

// A frame broken apart in the race, with the wheel and the battery it held cut off, belongs to that race only: back in
// the garage the rover stands as the player built it, joined whole, as stored, and with every part still owned.
TEST_F(GaragePlay, APartBrokenInTheRaceIsBackOnTheGridAfterIt) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    PutTheCargoOnTheGrid();
    const auto stored = [] { return Backend::LocalService::GetGarageJSON(Progress().ActiveRoverConstruction()); };
    const auto namesOnGrid = [] {
        std::multiset<std::string> names;
        for (const auto& part : RoverConstructor::Instance()->PartsOnGrid()) names.insert(part->Name());
        return names;
    };
    const std::multiset<std::string> parts = namesOnGrid();
    ASSERT_TRUE(parts.contains("first_front_frame"));
    const int frames = Progress().GetRoverPartProgressByID("part_terra_frame_basic")->Count.Value();

    Tap("Play");
    WaitForState(WAITING_RUN, 30);
    WaitUntilGone("LoadingScreen");
    // The race's start has stored the build.
    const std::string built = stored();
    ASSERT_THAT(built, testing::HasSubstr("pp_crate"));
    HoldKey(Key::Right, 1);
    const auto& raced = Physics::RoverBlackBox::Instance()->GetRoverPhysicsModel();
    const std::size_t intact = raced.size();
    const auto frame =
        std::ranges::find_if(raced, [](const auto& part) { return part->Name() == "first_front_frame"; });
    ASSERT_NE(frame, raced.end());
    // The part itself, which stays on the track in pieces when the rover's list lets it go.
    Physics::RoverPhysicsElement& broken = **frame;
    broken.BringDamageToPart(static_cast<float>(broken.MaxHealth()) * 10);
    RunFor(1);
    ASSERT_EQ(broken.ElementState, Physics::RoverPhysicsElement::ElementStates::Broken);
    ASSERT_LT(Physics::RoverBlackBox::Instance()->GetRoverPhysicsModel().size(), intact - 1) << "more fell off with it";
    Screenshot("garage_part_broken_in_race");

    Tap("Pause");
    TapWhenReady("Pause/ToMenu");
    TapWhenReady("RaceStats/RestartLose", 30);
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    RunFor(1.5);
    EXPECT_EQ(namesOnGrid(), parts);
    for (const auto& part : RoverConstructor::Instance()->PartsOnGrid()) {
        EXPECT_FALSE(part->IsDisconnected()) << part->Name();
    }
    EXPECT_EQ(stored(), built);
    EXPECT_EQ(Progress().GetRoverPartProgressByID("part_terra_frame_basic")->Count.Value(), frames);
    EXPECT_EQ(RoverConstructor::Instance()->IsRaceAvailable(), RoverConstructor::PlayAvailableStatus::Available);
    Screenshot("garage_after_a_broken_part");

    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    RunFor(1.5);
    EXPECT_EQ(stored(), built);
    EXPECT_EQ(namesOnGrid(), parts);
}

// Escape in the garage asks whether to quit, with the parts panel open as well, and during the garage's lessons too,
// over whose shadow the question can be answered; a window on top closes instead, unless its lesson holds it.
TEST_F(GaragePlay, EscapeAsksToQuitFromTheGarageInEachOfItsViews) {
    using Quarn::Tutorial::TutorialStep;
    // Whether Escape asked to quit, in a question that can be answered; it is answered no.
    const auto escapeAsksToQuit = [this] {
        TapKey(Key::Escape);
        RunFor(0.6);
        if (!CanTap("PopUpQuitGame/Cancel")) return false;
        Tap("PopUpQuitGame/Cancel");
        RunFor(0.6);
        return !IsVisible("PopUpQuitGame/Cancel");
    };
    WinTheFirstMissionOnTheThrottle();
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeStart); }, 20);
    RunFor(0.6);
    EXPECT_TRUE(escapeAsksToQuit()) << "the lesson on the parts button";
    EXPECT_TRUE(IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeStart));
    TapWhenReady("PartsButton");
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradePartTap); });
    RunFor(0.6);
    EXPECT_TRUE(escapeAsksToQuit()) << "the lesson on the wheel's card";
    EXPECT_TRUE(IsTutorialStepRunning(TutorialStep::WheelBasicUpgradePartTap));
    TapWhenReady("PartsView/part_terra_wheel_basic");
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeButtonPartTap); });
    TapKey(Key::Escape);
    RunFor(0.6);
    EXPECT_TRUE(IsVisible("PartProgression/Upgrade")) << "the lesson holds its window";
    EXPECT_FALSE(IsVisible("PopUpQuitGame/Cancel"));
    UpgradeTheWheelInTheLessonsWindow();

    // With no lesson: the parts panel, then a card's window, which the key closes first.
    EXPECT_TRUE(IsVisible("PartsPanel"));
    EXPECT_TRUE(escapeAsksToQuit()) << "the parts panel";
    TapWhenReady("PartsView/part_terra_wheel_basic");
    WaitFor("PartProgression/Close");
    RunFor(0.6);
    TapKey(Key::Escape);
    RunFor(0.6);
    EXPECT_FALSE(IsVisible("PartProgression/Close"));
    EXPECT_FALSE(IsVisible("PopUpQuitGame/Cancel"));
    EXPECT_TRUE(escapeAsksToQuit()) << "the parts panel after the card's window";
    TapWhenReady("TopPanel/Back");
    RunFor(1);
    EXPECT_TRUE(escapeAsksToQuit()) << "the build view";
    EXPECT_FALSE(Runtime::Current().IsQuitRequested());
}

// The last mission of a planet leads on to itself while the next planet is still shut. Going on from its results
// brings the player back to that mission's garage with the rover as it raced: the cargo still on, and the race ready to
// start again at once.
TEST_F(GaragePlay, GoingOnFromAPlanetsLastMissionKeepsItsCargoOnTheRover) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    for (const char* mission : {"l1_m2", "l1_m3", "l1_m4", "l1_m5", "l1_m6", "l1_m7"}) WinMission(mission);
    Progress().UnlockMissions({"l1_m8"});
    GameModes::GameModeManager::Instance()->SetGameState(
        TO_MAIN_MENU_FROM_MISSION_SELECT, std::make_shared<GameModes::ToMainMenuFromMissionSelectContext>("l1_m8"));
    WaitForTheGarageInFront();
    SettleInTheGarage();
    PutTheCargoOnTheGrid();
    ASSERT_TRUE(CargoOnScreen());

    Tap("Play");
    WaitForState(WAITING_RUN, 30);
    WaitUntilGone("LoadingScreen");
    PressKey(Key::D);
    WaitForState(GAME_RUNING);
    // The finish platform's call, as if the run had got there.
    GameModes::GameModeManager::Instance()->SetGameState(FINISH);
    ReleaseKey(Key::D);
    WaitFor("RaceStats/Continue", 20);
    EXPECT_EQ(TextOf("RaceStats/Continue"), "Mission 8");
    TapWhenReady("RaceStats/Continue", 20);
    WaitForTheGarageInFront();
    RunFor(1.5);

    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m8");
    EXPECT_TRUE(CargoOnScreen());
    EXPECT_TRUE(IsVisible("Cargo/Placed"));
    EXPECT_TRUE(Find<UI::AnimatedButtonWithGrayscale>("Play").IsVisualActive);
    Screenshot("garage_after_a_planets_last_mission");
    Tap("Play");
    WaitForState(WAITING_RUN, 30);
}

}  // namespace
}  // namespace Testing

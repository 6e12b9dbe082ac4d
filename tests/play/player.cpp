/*
 * Starts, stops and steers the game for the play tests, mostly as a player would, by keys, taps
 * and drags, with waits between them. Launch brings the game up, and both restarts end in it, so a
 * test goes on after them as after its first start. The garage helpers build on one another: the
 * first mission has to be won before the wheel's lesson can be followed, and the lesson leaves the
 * garage free for the cargo.
 */
#include "play/player.h"

#include <cstdlib>
#include <filesystem>

#include "app/shipped_files.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "engine/draw/camera.h"
#include "engine/input/key.h"
#include "engine/storage/preferences.h"
#include "flow/game_manager.h"
#include "flow/tutorial/tutorial_manager.h"
#include "rover/garage/rover_constructor.h"
#include "ui/fader/fader_controller.h"
#include "ui/menus/star_road/star_road_window.h"
#include "ui/race/garage/task_part_mover_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/camera/camera_manager.h"

namespace Testing {

// BeforeOpeningSaves runs while the preferences are still closed, and BeforeLaunch once they are
// open but before the game starts, so what each prepares is in place for the step after it.
void Player::Launch() {
    // A text that the tables lack shows its tag to the player.
    log.CountAsError("not found tag");
    // The 1 replaces a value already set, so a restart takes the locale as it is now.
    setenv("LANGUAGE", locale.c_str(), 1);
    BeforeOpeningSaves();
    Brassmoor::ApplySettings(launchOptions);
    Brassmoor::CheckShippedFiles();
    Engine::Preferences::Open();
    BeforeLaunch();
    Brassmoor::StartGame(launchOptions);
    RunFrames();
}

// The clock moves on while the engine is stopped, so the time away falls between the two runs.
void Player::Restart(std::chrono::seconds away) {
    StopEngine();
    wallClock += away;
    RestartEngine();
    Launch();
}

// The data folder is copied before the engine stops and put back afterwards, so whatever the
// shutdown writes there is lost, as in a kill.
void Player::RestartAfterAKill() {
    const TemporaryFolder onDisk;
    std::filesystem::copy(dataFolder.Path(), onDisk.Path(), std::filesystem::copy_options::recursive);
    StopEngine();
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::copy(onDisk.Path(), dataFolder.Path(), std::filesystem::copy_options::recursive);
    RestartEngine();
    Launch();
}

Quarn::GameModes::GameModeState Player::State() {
    return Quarn::GameModes::GameModeManager::Instance()->State();
}

Quarn::Data::UserProgress& Player::Progress() {
    return Quarn::Data::CoreData::BasicUserProgress();
}

void Player::WaitForState(Quarn::GameModes::GameModeState state, double limit, Target::Line at) {
    if (RunUntil([state] { return State() == state; }, limit)) return;
    Fail({"The game", at}, "is in " + Engine::EnumName(State()) + ", not in " + Engine::EnumName(state));
}

// The state alone is not enough, as the loading screen or the fader may still cover the garage.
void Player::WaitForTheGarageInFront() {
    WaitForState(Quarn::GameModes::GameModeState::IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    WaitFor([] { return !GameManager::Instance()->FaderController->Covers(); });
    RunFrames(2);
}

void Player::WinTheFirstMissionOnTheThrottle() {
    using enum Quarn::GameModes::GameModeState;
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    WaitFor("ThrottleBubble");
    PressKey(Engine::Key::D);
    // WAITING_RUN counts as still racing, or the wait could end before the key press has started
    // the run.
    WaitFor([] { return State() != GAME_RUNING && State() != WAITING_RUN; }, 60);
    ReleaseKey(Engine::Key::D);
    TapWhenReady("RaceStats/Continue", 20);
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
}

void Player::UpgradeTheWheelInTheLessonsWindow() {
    using Quarn::Tutorial::TutorialStep;
    TapWhenReady("PartProgression/Upgrade");
    TapWhenReady("PartDoubling/Continue");
    // The window is closed only after the lesson's step is complete.
    WaitFor(
        [] { return Quarn::Tutorial::TutorialManager::IsStepComplete(TutorialStep::WheelBasicUpgradeCloseWindow); });
    TapWhenReady("PartProgression/Close");
    RunFor(1);
}

void Player::FollowTheWheelLesson() {
    using Quarn::Tutorial::TutorialStep;
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeStart); }, 20);
    TapWhenReady("PartsButton");
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradePartTap); });
    TapWhenReady("PartsView/part_terra_wheel_basic");
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeButtonPartTap); });
    UpgradeTheWheelInTheLessonsWindow();
    TapWhenReady("TopPanel/Back");
    RunFor(1);
}

void Player::PutTheCargoOnTheGrid() {
    // The point is in the constructor's own space, and goes through the world to the screen, where
    // the drag takes place.
    const Engine::Vec2 free = Quarn::CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(
        RoverConstructor::Instance()->Owner().TransformPoint(Engine::Vec2{-1.5f, -1}));
    Drag(Find<Quarn::UI::TaskPartMoverUI>("Cargo"), free, 0.4);
    RunFor(1.5);
}

// Puts away one greeting at most, the tip first, so a second one needs another call.
void Player::PutAwayAGreeting() {
    if (CanTap("TipCatcher")) return Tap("TipCatcher");
    if (CanTap("PopUpNewPeoplePack/Close")) Tap("PopUpNewPeoplePack/Close");
}

void Player::SettleInTheGarage() {
    // Gives up quietly after 40 rounds of 0.5, about 20 seconds of play.
    for (int i = 0; i < 40 && !CanTap("TopPanel/StarRoadButton"); ++i) {
        PutAwayAGreeting();
        RunFor(0.5);
    }
    PutAwayAGreeting();
    RunFor(0.3);
}

Quarn::UI::StarRoadWindow& Player::OpenTheStarRoad() {
    using namespace Quarn::UI;
    Tap("TopPanel/StarRoadButton");
    auto& road = *UIManager::Instance()->GetWindowByType<StarRoadWindow>(UiWindows::StarRoad);
    WaitFor([&] { return road.IsActive(); });
    RunFor(0.6);
    return road;
}

// False while there is no tutorial manager, so it can be polled at any time.
bool Player::IsTutorialStepRunning(Quarn::Tutorial::TutorialStep step) {
    const auto tutorial = Quarn::Tutorial::TutorialManager::Instance();
    return tutorial && tutorial->CurrentActiveStep() == step;
}

}  // namespace Testing

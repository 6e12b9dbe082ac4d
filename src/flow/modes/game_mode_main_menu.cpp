#include "flow/modes/game_mode_main_menu.h"

#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "flow/game_manager.h"
#include "flow/loading/loading_commands.h"
#include "flow/modes/menu_commands.h"
#include "flow/tutorial/tutorial_manager.h"
#include "rover/garage/rover_constructor.h"
#include "rover/rover_builder.h"
#include "ui/top_panel/top_panel.h"
#include "ui/windows/window_commands.h"
#include "world/audio/orvik_audio.h"
#include "world/camera/background_parallax.h"
#include "world/camera/camera_manager.h"
#include "world/track/track_controller.h"

namespace Quarn::GameModes {

using namespace CameraManagment;

using CoreToolkit::Command::QueueCommand;
using SceneManagment::SceneFadeCommand;
using Track::TrackController;
using UI::FaderTypeEnum;
using UI::UIManager;

namespace {

constexpr bool kFadeIn = true;
constexpr bool kFadeOut = false;

/// A queue that begins by covering the screen and clearing the interface.
std::shared_ptr<QueueCommand> QueueBehind(FaderTypeEnum fader) {
    auto queue = std::make_shared<QueueCommand>();
    queue->Add<SceneFadeCommand>(kFadeOut, fader);
    queue->Add<UI::CloseAllWindowsCommand>();
    queue->Add<UI::SetScreenCommand>(UI::UiScreens::None);
    return queue;
}

void ChangeMission(const std::string& missionId) {
    OrvikAudio::Instance().SetSnapshot(Audio::SnapshotTypes::Default);
    const auto queue = QueueBehind(FaderTypeEnum::White);
    // The build is kept for the mission chosen; only the old mission's cargo is taken off it.
    queue->Add<LeaveGarageWithSaveCommand>();
    // The last mission of a planet leads on to itself until the next planet opens: the player stays on it, and the
    // cargo that it asks for stays on the rover, ready for another run.
    if (missionId != Data::CoreData::BasicUserProgress().ActiveCompanyMissionID().Value())
        queue->Add<SetCompanyMissionCommand>(missionId);
    queue->Add(GameManager::LoadMenu(false));
    queue->Add<ChangeBackgroundAudioCommand>(true);
    queue->Add<SceneFadeCommand>(kFadeIn, FaderTypeEnum::White);
    queue->Execute();
}

/// The whole start-up again, as after a change of language. The garage's build is stored first when `keepGarage`.
void ReloadMenu(bool keepGarage) {
    const auto queue = QueueBehind(FaderTypeEnum::Default);
    if (keepGarage) queue->Add<LeaveGarageWithSaveCommand>();
    queue->Add(GameManager::LoadMenu(true));
    queue->Add<SceneFadeCommand>(kFadeIn, FaderTypeEnum::Default);
    queue->Execute();
}

void ShowGarage() {
    Engine::Preferences::Flush();
    UIManager& ui = *UIManager::Instance();
    ui.TopPanel().Owner().SetActive(true);
    ui.TopPanel().SetVisible(true);
    ui.CloseAllWindows();

    RoverConstructor& constructor = *RoverConstructor::Instance();
    constructor.SetConstructorWorldPos({0, 0});
    CameraManager::Instance()->SelectCamera(GameCameras::RoverConstructor);
    CameraManager::Instance()->SetCameraTarget(GameCameras::RoverConstructor, &constructor.Owner());
    Parallax::BackgroundParallax::Instance()->Reset();
    RoverBuilder::Instance()->ClearPhysicsModel();
    constructor.ShowConstructor();
}

}  // namespace

void GameModeMainMenu::Activate() {
    GameMode::Activate();
    Engine::Input::SetMultiTouch(false);
}

void GameModeMainMenu::Deactivate() {
    GameMode::Deactivate();
    Engine::Input::SetMultiTouch(true);
}

void GameModeMainMenu::ToMainMenuFromLoader() {
    const auto queue = std::make_shared<QueueCommand>();
    queue->Add<UI::CloseAllWindowsCommand>();
    queue->Add(GameManager::LoadMenu(true));
    queue->Add<SceneFadeCommand>(kFadeOut, FaderTypeEnum::White);
    queue->Add<SceneFadeCommand>(kFadeIn, FaderTypeEnum::Default);
    queue->Add<SceneFadeCommand>(kFadeIn, FaderTypeEnum::White);
    queue->Execute();
}

void GameModeMainMenu::ToMainMenuWithLevelChangeFromFinish() {
    if (GameModeManager::CurrentUserActivityState() != UserActivityGameState::Campaign) return;
    GameModeManager::SetUserActivityState(UserActivityGameState::Campaign);
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    ChangeMission(progress.IsNextMissionOnUnlockedLocation() ? progress.GetNextMission()
                                                             : progress.ActiveCompanyMissionID().Value());
}

void GameModeMainMenu::ToMainMenuFromMissionSelect(const ToMainMenuFromMissionSelectContext* context) {
    if (!context) throw std::invalid_argument("TO_MAIN_MENU_FROM_MISSION_SELECT names no mission");
    ChangeMission(context->ChangeMissionToID);
}

void GameModeMainMenu::ToMainMenuWithLanguageChange() {
    ReloadMenu(true);
}

void GameModeMainMenu::ToMainMenuWithProgressReset() {
    // What is on the grid belongs to the progress that is given up.
    ReloadMenu(false);
}

void GameModeMainMenu::ToMainMenuFromInnactive() {
    GameManager::SetPause(false);
    UIManager::Instance()->CloseAllWindows();
    UIManager::Instance()->SetScreen(UI::UiScreens::None);
    GameManager::LoadMenu(false)->Execute();
}

void GameModeMainMenu::ToMainMenuFromFail() {
    UIManager::Instance()->CloseAllWindows();
    ToMainMenuFromWaitingRun();
}

void GameModeMainMenu::ToMainMenuFromWaitingRun() {
    TrackController::Instance()->SetTrackMode(Track::TrackMode::Menu);
    SetGameState(GameModeState::IN_MAIN_MENU);
}

void GameModeMainMenu::InMainMenu() {
    if (Data::CoreData::BasicUserProgress().HasFirstMissionOnly())
        return SetGameState(GameModeState::TO_GAME_SCENE_ON_FIRST_MISSION);
    ShowGarage();

    OrvikAudio& audio = OrvikAudio::Instance();
    audio.SetBackgroundState(Audio::BackgroundType::Constructor);
    audio.DisableBackgroundPitchEffect();
    audio.StopEngine(false);
    TrackController::Instance()->ResetCheckpoint();

    UIManager& ui = *UIManager::Instance();
    ui.SetScreen(UI::UiScreens::Constructor);
    ui.TopPanel().SetButtonsActive(true);
    if (ui.OpenWindowsCount() == 0 && ui.ProcessingWindowsCount() == 0) Tutorial::TutorialManager::Instance();
    MarkStartGoodOnceShown();
}

void GameModeMainMenu::ToGameSceneOnFirstMission() {
    // With only the first mission open, the garage goes straight on to the race.
    ShowGarage();
}

}  // namespace Quarn::GameModes

/*
 * Turns each game state into a call of one virtual step and holds the steps that modes share, such
 * as building the race rover and opening the garage. Activate subscribes to the state changes and
 * Deactivate ends that subscription, so steps are called only while a mode is listening. A step
 * can move the game on with SetGameState, which goes back through the same GameModeManager that
 * reports the changes.
 */
#include "flow/modes/game_mode.h"

#include "core/presets/prefs_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "data/service/local_service.h"
#include "engine/storage/preferences.h"
#include "flow/game_manager.h"
#include "rover/garage/rover_constructor.h"
#include "rover/race/rover_black_box.h"
#include "rover/rover_builder.h"
#include "ui/fader/fader_controller.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/orvik_audio.h"
#include "world/camera/camera_manager.h"
#include "world/track/track_controller.h"

namespace Quarn::GameModes {

using namespace CameraManagment;

namespace {

// Waits until the fader no longer covers the screen. A missing game manager or fader counts as
// uncovered, so the wait can't hang on an object that is gone.
Engine::Routine MarkStartGoodWhenUncovered() {
    co_await Engine::Until([] {
        const Engine::Ref<GameManager> game = GameManager::Instance();
        return !game || !game->FaderController || !game->FaderController->Covers();
    });
    // The fader may have let go in the middle of a frame; waiting for its end lets that uncovered
    // frame be drawn before the start is marked good.
    co_await Engine::EndOfFrame();
    Backend::LocalService::MarkStartGood();
}

}  // namespace

void GameMode::MarkStartGoodOnceShown() {
    // The routine is started on the game manager and not tied to this mode, so Deactivate doesn't
    // stop it.
    GameManager::Instance()->StartRoutine(MarkStartGoodWhenUncovered());
}

void GameMode::Activate() {
    _listening = GameModeManager::Instance()->OnGameStateChangeAction.Subscribe(
        [this](GameModeState state, const BaseGameModeStateContext* context) { GameStateChanged(state, context); });
}

void GameMode::GameStateChanged(GameModeState state, const BaseGameModeStateContext* context) {
    using enum GameModeState;
    switch (state) {
        case TO_MAIN_MENU_FROM_LOADER: return ToMainMenuFromLoader();
        case TO_MAIN_MENU_FROM_PLANET_SELECT:
            return ToMainMenuFromPlanetSelect(dynamic_cast<const ToMainMenuFromPlanetSelectStateContext*>(context));
        case TO_PLANETSELECT_FROM_MAIN_MENU: return ToPlanetSelectFromMainMenu();
        case TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH: return ToMainMenuWithLevelChangeFromFinish();
        case TO_MAIN_MENU_FROM_FAIL: return ToMainMenuFromFail();
        case TO_MAIN_MENU_FROM_WAITING_RUN: return ToMainMenuFromWaitingRun();
        case TO_MAIN_MENU_FROM_INNACTIVE: return ToMainMenuFromInnactive();
        case TO_MAIN_MENU_FROM_MISSION_SELECT:
            return ToMainMenuFromMissionSelect(dynamic_cast<const ToMainMenuFromMissionSelectContext*>(context));
        case TO_MAIN_MENU_WITH_LANGUAGE_CHANGE: return ToMainMenuWithLanguageChange();
        case TO_MAIN_MENU_WITH_PROGRESS_RESET: return ToMainMenuWithProgressReset();
        case TO_PLANETSELECT_FROM_LAST_MISSION: return ToPlanetSelectFromLastMission();
        case IN_MAIN_MENU: return InMainMenu();
        case TO_GAME_SCENE: return ToGameScene();
        case TO_GAME_SCENE_ON_FIRST_MISSION: return ToGameSceneOnFirstMission();
        case TO_GAME_SCENE_FROM_CONSTRUCTOR: return ToGameSceneFromConstructor();
        case TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP: return ToGameSceneWithConstructorSkip();
        case IN_GAME_SCENE: return InGameScene();
        case WAITING_RUN: return WaitingRun();
        case RUN_GAME: return RunGame();
        case GAME_RUNING: return GameRunning();
        case PAUSE: return Pause();
        case REPAIRING: return Repair();
        case REPAIRED: return Repaired();
        case FINISH: return Finish();
        case FAIL: return Fail(dynamic_cast<const FailStateContext*>(context));
        case FUEL_EMPTY: return FuelEmpty();
        case CONTINUE_GAME: return ContinueGame();
        case CONTINUE_WITH_REFUEL: return ContinueWithRefuel();
        case RESTART_GAME: return RestartGame();
        case RELOAD_GAME: return ReloadGame();
        // These states call no step. They are named here instead of falling under a default, so
        // that a compiler which checks enum switches can point out a state added later.
        case NONE:
        case WAITING_CHECKPOINT:
        case CLOSE_CHECKPOINT:
        case FAIL_NEXT_FRAME: return;
    }
}

void GameMode::ReloadGame() {
    // The stored consent goes first, so that the reloaded game no longer finds it.
    Engine::Preferences::Delete(Presets::PrefsPresets::GDPRAccepted);
    GameManager::ReloadGame();
}

void GameMode::BuildRealRover() {
    RoverBuilder::Instance()->BuildRealRover();
    RoverBuilder::Instance()->SetSpawnPositionRealRover();
    const auto rover = Physics::RoverBlackBox::Instance();
    // With no rover the race camera and the earlier subscriptions stay as they were.
    if (!rover) return;
    CameraManager::Instance()->SetCameraTarget(GameCameras::Race, &rover->Owner());
    // A respawn builds the rover again within the same race. Without this, the handlers of the
    // former rover would stay beside the new ones.
    _gameModeDisposable.Clear();
    _gameModeDisposable += rover->RealMileage.Subscribe([this](float mileage) { OnMileageChanged(mileage); });
    _gameModeDisposable += rover->Altitude.Subscribe([this](float altitude) { OnAltitudeChanged(altitude); });
}

void GameMode::StartConstructingRover() {
    CameraManager::Instance()->SelectCamera(GameCameras::RoverConstructor);
    // The screen stays empty while the rover passes from race to garage; the constructor's screen
    // is set last, once the garage is shown.
    UI::UIManager::Instance()->SetScreen(UI::UiScreens::None);
    OrvikAudio::Instance().StopEngine(false);
    RoverBuilder::Instance()->DisablePhysics();
    RoverConstructor::Instance()->ShowConstructor();
    OrvikAudio::Instance().SetBackgroundState(Audio::BackgroundType::Constructor);
    Track::TrackController::Instance()->ResetCheckpoint();
    UI::UIManager::Instance()->SetScreen(UI::UiScreens::Constructor);
}

void GameMode::SetGameState(GameModeState state, StateContext context) {
    GameModeManager::Instance()->SetGameState(state, std::move(context));
}

}  // namespace Quarn::GameModes

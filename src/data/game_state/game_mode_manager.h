#pragma once

#include "core/singletons/mb_singleton.h"
#include "data/game_state/game_mode_state.h"
#include "data/game_state/game_modes_port.h"
#include "engine/reactive/event.h"

namespace Quarn::GameModes {

/// The one place that knows where the game is: starting up, in the garage, or in some phase of a race. Whoever wants to
/// move on asks it for a new state. It stands this low because the rover, the track and the windows all ask; the modes
/// that act on the states are in flow/.
class GameModeManager : public CoreToolkit::MBSingletonDD<GameModeManager> {
public:
    using GameModeState = GameModes::GameModeState;
    using UserActivityGameState = GameModes::UserActivityGameState;
    using RaceEndReason = Quarn::RaceEndReason;
    using enum GameModes::GameModeState;

    /// A request that the current state does not allow is dropped, but its analytics and banner effects still happen.
    /// One made during a broadcast is handled at once, inside it. `FAIL_NEXT_FRAME` is never stored: it turns into a
    /// request for `FAIL` in the next update, outside the physics step.
    void SetGameState(GameModeState newState, StateContext context = nullptr);
    virtual GameModeState State() const { return _currentState; }
    /// Each accepted change, with its context or null.
    Engine::Event<GameModeState, const BaseGameModeStateContext*> OnGameStateChangeAction;
    /// The state that the last accepted `PAUSE` interrupted.
    GameModeState StateBeforePause() const { return _stateBeforePause; }

    virtual IGameMode& ActiveGameMode() const;
    static UserActivityGameState CurrentUserActivityState() { return Engine::PerRun<UserActivityGameState>(); }
    static void SetUserActivityState(UserActivityGameState state) { Engine::PerRun<UserActivityGameState>() = state; }
    static bool IsFirstMission();

    /// Whether a request for that state would be accepted now.
    bool CanSet(GameModeState state) const;
    /// A `FAIL_NEXT_FRAME` waits for the next update.
    bool IsFailPending() const { return _failOnNextUpdateContext != nullptr; }
    bool CanSetToMainMenuFromLoader() const { return CanSet(TO_MAIN_MENU_FROM_LOADER); }
    bool CanSetToMainMenuFromPause() const { return CanSet(TO_MAIN_MENU_FROM_LOADER); }
    bool CanSetToMainMenuFromPlanetSelect() const { return CanSet(TO_MAIN_MENU_FROM_PLANET_SELECT); }
    bool CanSetToPlanetselectFromMainMenu() const { return CanSet(TO_PLANETSELECT_FROM_MAIN_MENU); }
    bool CanSetToMainMenuFromMissionSelect() const { return CanSet(TO_MAIN_MENU_FROM_MISSION_SELECT); }
    bool CanSetToMainMenuWithLanguageChange() const { return CanSet(TO_MAIN_MENU_WITH_LANGUAGE_CHANGE); }
    bool CanSetToMainMenuFromInnactive() const { return CanSet(TO_MAIN_MENU_FROM_INNACTIVE); }
    bool CanSetToPlanetSelectFromLastMission() const { return CanSet(TO_PLANETSELECT_FROM_LAST_MISSION); }
    bool CanSetToGameSceneOnFirstMission() const { return CanSet(TO_GAME_SCENE_ON_FIRST_MISSION); }
    bool CanSetToGameSceneWithConstructorSkip() const { return CanSet(TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP); }
    bool CanSetWaitingRun() const { return CanSet(WAITING_RUN); }
    bool CanSetRunGame() const { return CanSet(RUN_GAME); }
    bool CanSetGameRuning() const { return CanSet(GAME_RUNING); }
    bool CanSetPause() const { return CanSet(PAUSE); }
    bool CanSetRepairing() const { return CanSet(REPAIRING); }
    bool CanSetFinish() const { return CanSet(FINISH); }
    bool CanSetRepaired() const { return CanSet(REPAIRED); }
    bool CanSetFail() const { return CanSet(FAIL); }
    bool CanSetFuelEmpty() const { return CanSet(FUEL_EMPTY); }
    bool CanSetContinueGame() const { return CanSet(CONTINUE_GAME); }
    bool CanSetRestartGame() const { return CanSet(RESTART_GAME); }
    bool CanSetInMainMenu() const { return CanSet(IN_MAIN_MENU); }
    bool CanSetReloadGame() const { return CanSet(RELOAD_GAME); }
    bool CanSetInGameScene() const { return CanSet(IN_GAME_SCENE); }
    bool CanSetToGameScene() const { return CanSet(TO_GAME_SCENE); }
    bool CanSetCloseCheckpoint() const { return CanSet(CLOSE_CHECKPOINT); }
    bool CanSetWaitingCheckpoint() const { return CanSet(WAITING_CHECKPOINT); }
    bool CanSetContinueWithRefuel() const { return CanSet(CONTINUE_WITH_REFUEL); }
    bool CanSetToMainMenuFromFail() const { return CanSet(TO_MAIN_MENU_FROM_FAIL); }
    bool CanSetToMainMenuFromWaitingRun() const { return CanSet(TO_MAIN_MENU_FROM_WAITING_RUN); }
    bool CanSetToMainMenuFromConstructor() const { return true; }
    bool CanSetToGameSceneFromConstructor() const { return CanSet(TO_GAME_SCENE_FROM_CONSTRUCTOR); }
    bool CanSetToMainMenuWithLevelChangeFromFinish() const {
        return CanSet(TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH);
    }

private:
    void OnUpdate() override;
    void ActivateGameMode(GameModeId id);

    GameModeState _currentState = NONE;
    GameModeState _stateBeforePause = NONE;
    GameModeId _activeGameMode = GameModeId::None;
    bool _debugShowedInThisState = false;
    StateContext _failOnNextUpdateContext;
};

}  // namespace Quarn::GameModes

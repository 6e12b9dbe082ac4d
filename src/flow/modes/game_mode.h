#pragma once

#include "data/game_state/game_mode_state.h"
#include "data/game_state/game_modes_port.h"
#include "engine/reactive/subscription.h"

namespace Quarn::GameModes {

/// Turns game states into actions: while it is the active mode, each state calls the step of its name. A step's context
/// is null when the state came without one of that class.
class GameMode : public IGameMode {
public:
    virtual void Init() {}
    void Activate() override;
    void Deactivate() override { _listening.End(); }
    virtual void GameStateChanged(GameModeState state, const BaseGameModeStateContext* context);

    void OnGetSomeLoot(Engine::Object&, std::type_index, int) override {}
    virtual void OnFinishFlag() {}
    virtual bool TryInitLocation() { return true; }
    virtual void StartConstructingRover();

protected:
    virtual void ToMainMenuWithLevelChangeFromFinish() {}
    virtual void ToMainMenuFromFail() {}
    virtual void ToMainMenuFromLoader() {}
    virtual void ToMainMenuFromPlanetSelect(const ToMainMenuFromPlanetSelectStateContext*) {}
    virtual void ToPlanetSelectFromMainMenu() {}
    virtual void ToMainMenuFromWaitingRun() {}
    virtual void ToMainMenuFromInnactive() {}
    virtual void ToMainMenuFromMissionSelect(const ToMainMenuFromMissionSelectContext*) {}
    virtual void ToMainMenuWithLanguageChange() {}
    virtual void ToMainMenuWithProgressReset() {}
    virtual void ToPlanetSelectFromLastMission() {}
    virtual void ToGameSceneOnFirstMission() {}
    virtual void InMainMenu() {}

    virtual void ToGameScene() {}
    virtual void ToGameSceneFromConstructor() {}
    virtual void ToGameSceneWithConstructorSkip() {}
    virtual void InGameScene() {}
    virtual void WaitingRun() {}
    virtual void RunGame() {}
    virtual void GameRunning() {}
    virtual void Pause() {}
    virtual void Repair() {}
    virtual void Repaired() {}
    virtual void Finish() {}
    virtual void Fail(const FailStateContext*) {}
    virtual void FuelEmpty() {}
    virtual void ContinueGame() {}
    virtual void ContinueWithRefuel() {}
    virtual void RestartGame() {}
    virtual void ReloadGame();

    virtual void OnMileageChanged(float) {}
    virtual void OnAltitudeChanged(float) {}

    /// Builds the race rover where the garage stands, and points the race camera at it.
    virtual void BuildRealRover();
    static void SetGameState(GameModeState state, StateContext context = nullptr);
    /// The start has worked once the player has the garage or the race in front of them: a frame drawn with nothing
    /// covering it, so that their input reaches it. Only then may its saves become the backup, as a start that hangs
    /// or fails before that must leave the backup of the last one that worked.
    static void MarkStartGoodOnceShown();

private:
    Engine::Subscription _listening;
    Engine::Subscriptions _gameModeDisposable;
};

}  // namespace Quarn::GameModes

#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "flow/modes/game_mode.h"

namespace Quarn::UI {
class RaceStatsWindowConfig;
}

namespace Quarn::GameModes {

/// Runs a campaign race: from the garage to the track, through pauses, repairs and checkpoints, to the stored result
/// and its windows.
class GameModeRaceNormal final : public GameMode {
public:
    /// In real seconds.
    static constexpr float OpenFinishWindowDelay = 0.2f;
    static constexpr float OpenFailWindowDelay = 0.2f;
    static constexpr float OpenStatWindowDelay = 1.5f;

    void Deactivate() override;
    void OnGetSomeLoot(Engine::Object& whoCollect, std::type_index classType, int quantity) override;

private:
    using RaceEndConfig = std::shared_ptr<UI::RaceStatsWindowConfig>;

    // Starting
    void ToGameScene() override { SetGameState(GameModeState::IN_GAME_SCENE); }
    void ToGameSceneFromConstructor() override;
    void ToGameSceneWithConstructorSkip() override;
    void InGameScene() override;
    void RespawnAtCheckpoint();
    void WaitForFreshStart();
    /// Ends a race that the rover is not fit to begin. A missing cargo is reported with `failState`; on a fresh start
    /// it, or an empty battery, ends the race in its set-up, before anything was driven.
    void CheckRover(GameModeState failState, bool isFreshStart);

    // Running
    void WaitingRun() override;
    void RunGame() override;
    void Pause() override;
    void ContinueGame() override;
    void Repair() override;
    void Repaired() override;
    void ContinueWithRefuel() override;

    // Ending
    void Finish() override;
    void Fail(const FailStateContext* context) override;
    void FuelEmpty() override;
    /// False when no checkpoint was reached.
    bool OfferCheckpoint(RaceEndReason reason);
    void EndInFailure(RaceEndReason reason);
    /// Stores a race that was not finished, unless that has been done.
    void ExitFromMission(RaceEndReason endReason);
    RaceEndConfig GetRaceEndWindowConfig(RaceEndReason endReason) const;
    static void OpenCheckpointScreen(const RaceEndConfig& config);
    static void EnableAudioFailEffects(bool newFarmingRecord);
    void ShowResult(float delayTime);
    Engine::Routine DelayOpenRaceEndScreen(RaceEndConfig config, float delayTime) const;
    static void OpenRaceStatsWindow(const RaceEndConfig& config);

    RaceEndConfig _raceEndWindowConfig;
    /// The race as it stood when it ended and the checkpoint was offered: behind the offer the wreck may still lose
    /// health, roll on and run the clock, and a refused offer shows the result of the end, not of the seconds after.
    RaceEndConfig _offeredEndConfig;
    Engine::RoutineHandle _endScreenRoutine;
    /// The checkpoint has been offered, so the result comes without the banner before it.
    bool _isWaitingCheckpointResult = false;
    bool _isRaceRecorded = false;
    /// The rover just built was refused before it could move.
    bool _isEndedInSetUp = false;
};

}  // namespace Quarn::GameModes

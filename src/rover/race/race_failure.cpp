#include "rover/race/race_failure.h"

#include "data/game_state/game_mode_manager.h"
#include "rover/race/rover_black_box.h"

namespace Quarn {

void RequestRaceFail(RaceEndReason reason, RaceEndCause cause) {
    using GameModes::GameModeManager;
    GameModeManager& game = *GameModeManager::Instance();
    if (!game.CanSet(GameModeManager::FAIL_NEXT_FRAME)) return;
    if (const auto rover = Physics::RoverBlackBox::Instance(); rover && !rover->NoteFailure(cause)) return;
    game.SetGameState(GameModeManager::FAIL_NEXT_FRAME, std::make_shared<GameModes::FailStateContext>(reason));
}

}  // namespace Quarn

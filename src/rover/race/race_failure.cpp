#include "rover/race/race_failure.h"

#include "data/game_state/game_mode_manager.h"
#include "rover/race/rover_black_box.h"

namespace Quarn {

void RequestRaceFail(RaceEndReason reason, RaceEndCause cause) {
    using GameModes::GameModeManager;
    GameModeManager& game = *GameModeManager::Instance();
    // A fail already waits for the next frame: this loss came with it, and the first one stands. Once the race has
    // taken it, it accepts no other; one that it could not take, as in the frame of a pause, leaves the next loss free.
    if (!game.CanSet(GameModeManager::FAIL_NEXT_FRAME) || game.IsFailPending()) return;
    if (const auto rover = Physics::RoverBlackBox::Instance()) rover->NoteFailure(cause);
    game.SetGameState(GameModeManager::FAIL_NEXT_FRAME, std::make_shared<GameModes::FailStateContext>(reason));
}

}  // namespace Quarn

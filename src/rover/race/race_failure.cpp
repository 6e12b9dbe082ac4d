#include "rover/race/race_failure.h"

#include "data/game_state/game_mode_manager.h"

namespace Quarn {

void RequestRaceFail(RaceEndReason reason) {
    using GameModes::GameModeManager;
    GameModeManager::Instance()->SetGameState(GameModeManager::FAIL_NEXT_FRAME,
                                              std::make_shared<GameModes::FailStateContext>(reason));
}

}  // namespace Quarn

/*
 * Binds the game modes port to the table behind it.
 */
#include "flow/wiring.h"

#include "flow/modes/game_mode_table.h"

namespace Quarn {

void WireFlow() {
    GameModes::GameModesPort.Wire<GameModes::GameModeTable>();
}

}  // namespace Quarn

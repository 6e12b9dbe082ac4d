/*
 * Binds the player record port to Data::PlayerRecord in one call.
 */
#include "data/wiring.h"

#include "data/progress/player_record.h"

namespace Quarn {

void WireData() {
    Lumo::PlayerRecordPort.Wire<Data::PlayerRecord>();
}

}  // namespace Quarn

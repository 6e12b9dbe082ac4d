#pragma once

#include "engine/base/enum_names.h"

namespace Quarn {

/// What, within its reason, ended a race, where the rover knows more than the reason says: the results window draws its
/// hint from this cause's own tips. `Unknown` leaves the hint to the reason alone. `Acid`: a package lost while the
/// rover stood in acid, which eats the package or the frames that hold it. `WentUnder`: the pilot's head went under a
/// pool, not down a pit. `BatteryLost`: the rover lost its last battery while it still held energy, so it ran dry
/// however little it drove.
NAMED_ENUM(RaceEndCause, Unknown, CargoShakenLoose, CargoBroken, BombWentOff, Stuck, Acid, WentUnder, BatteryLost);

}  // namespace Quarn

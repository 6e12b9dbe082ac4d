#pragma once

#include "core/kinds/race_end_cause.h"
#include "core/kinds/race_end_reason.h"

namespace Quarn {

/// Asks for the race to fail in the next frame, which makes it safe to call in the middle of a physics step.
///
/// The first failure of a rover stands: what falls apart after it, as the parts that a broken cockpit lets go, is its
/// consequence and not the cause that the results tell. A failure that the race could not take ended nothing, and
/// the next one is asked for in its turn.
void RequestRaceFail(RaceEndReason reason, RaceEndCause cause = RaceEndCause::Unknown);

}  // namespace Quarn

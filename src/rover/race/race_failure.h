#pragma once

#include "core/kinds/race_end_reason.h"

namespace Quarn {

/// Asks for the race to fail in the next frame, which makes it safe to call in the middle of a physics step.
void RequestRaceFail(RaceEndReason reason);

}  // namespace Quarn

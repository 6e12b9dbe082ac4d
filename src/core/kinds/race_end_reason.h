/*
 * Names the ways a race can end, from finishing to giving up.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace Quarn {

NAMED_ENUM(RaceEndReason, Finish, PilotDown, FuelEmpty, CriticalAltitudeUp, CriticalAltitudeDown, MissingCargoOrPackage,
           RestartWithoutConstructor, PilotGaveUp);

}  // namespace Quarn

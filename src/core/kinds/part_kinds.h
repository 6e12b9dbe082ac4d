#pragma once

#include "engine/base/enum_names.h"

namespace Quarn {

/// What a rover part is for. Documents write the names in lower case.
NAMED_ENUM(RoverPartCategories, None, Wheel, Engine, Battery, Turbine, Frame, Exhaust, Gyroscope, Cockpit = 1000,
           CargoBox = 2000, Package = 3000);

NAMED_ENUM(RarityType, Common, Rare, Epic, Legendary);

}  // namespace Quarn

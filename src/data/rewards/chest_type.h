#pragma once

#include "engine/base/enum_names.h"

namespace Quarn {

/// The chest that a reward comes out of. `AsIs` shows the reward without one.
NAMED_ENUM(ChestType, Small, Medium, Big, LocationCardPack, AsIs);

}  // namespace Quarn

#pragma once

#include "engine/base/enum_names.h"

namespace Quarn {

/// What the game counts. A kind is stored under its name in lower case.
NAMED_ENUM(CurrencyTypes, COINS, CRYSTALS, KEYCARDS, BIOME_TOKEN_NORMAL, BIOME_TOKEN_SAND, BIOME_TOKEN_SNOW,
           HALLOWEEN_CANDY, XMAS_BELL, STARS);

}  // namespace Quarn

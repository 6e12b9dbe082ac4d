#pragma once

#include "core/kinds/currency_types.h"
#include "data/catalogue/catalogue_kinds.h"

namespace Quarn::Data {

/// The landscape of the chosen mission's planet; terra while there is no such mission.
BiomeType CurrentBiome();
/// What the coins on that planet's tracks are worth: bells at the winter event, otherwise coins.
CurrencyTypes CurrentLootCurrency();

}  // namespace Quarn::Data

/*
 * Derives the landscape and its coin currency from the current mission at each call, keeping no
 * state.
 */
#include "data/progress/current_biome.h"

#include "data/catalogue/game_location_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"

namespace Quarn::Data {

BiomeType CurrentBiome() {
    // `BasicUserProgress` throws before the progress is set, so its presence is checked first.
    const auto* mission = CoreData::HasUserProgress() ? CoreData::BasicUserProgress().CurrentMission() : nullptr;
    return mission && mission->Location ? mission->Location->Biome() : BiomeType::Terra;
}

CurrencyTypes CurrentLootCurrency() {
    return CurrentBiome() == BiomeType::Xmas ? CurrencyTypes::XMAS_BELL : CurrencyTypes::COINS;
}

}  // namespace Quarn::Data

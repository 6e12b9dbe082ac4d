/*
 * Rebuilds the catalogue of part packs from two sections of the game configuration and tells which
 * packs can be offered. Ordinary and special packs become items of one type, told apart by the
 * unique-only flag. Availability joins a pack's data with the player's progress, so it can change
 * without a new configuration.
 */
#include "data/catalogue/part_packs_manager.h"

#include "core/presets/config_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/config/config_entry.h"
#include "data/config/sub_game_config.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/runtime.h"

using namespace Engine;
using namespace Quarn::Backend;

namespace Quarn::Data {

DataItem::PartPackDataItem::PartPackDataItem(const std::string& id, const SubPartPacksConfig& config, bool uniqueOnly)
    : GameDataItem(id),
      _firstPrice(CompositeResource::Parse(config.FirstPrice)),
      _otherPrice(CompositeResource::Parse(config.OtherPrice)),
      _avaliableTime(config.AvaliableTime),
      _iapBundle(config.IAPBundle),
      _containsParts(SplitNonEmpty(config.ContainsParts, Presets::ConfigPresets::ListSeparator)),
      _uniqueOnly(uniqueOnly) {}

PartPacksManager& PartPacksManager::Instance() {
    return PerRun<PartPacksManager>();
}

void PartPacksManager::ApplyGameConfig(const SubGameConfig& config) {
    // `AddGameItem` throws for a duplicate id, so a reload has to start from an empty catalogue.
    // Both sections share it, so an id may not stand in both.
    Clear();
    ForEachConfigEntry("part_packs", config.PartPacks,
                       [&](const std::string& id, const SubPartPacksConfig& pack) { AddGameItem({id, pack, false}); });
    ForEachConfigEntry("special_part_packs", config.SpecialPartPacks, [&](const std::string& id, const auto& pack) {
        // A special pack has one price, which serves as the first and as the other price.
        AddGameItem({id, {pack.Price, pack.Price, pack.AvaliableTime, pack.IAPBundle, pack.ContainsParts}, true});
    });
}

std::string PartPacksManager::PickupConfPartPackToPartPack(const std::string& configId) const {
    return IdInRewardKey(configId, CompositeResourceTokens::PartPack, "PartPack");
}

bool PartPacksManager::IsAlwaysAvailable(const std::string& id) const {
    const Item* pack = Find(id);
    return pack && pack->AvaliableTime() == 0;
}

bool PartPacksManager::IsAvailable(const std::string& id) const {
    const Item* pack = Find(id);
    if (!pack) return false;
    const UserProgress& progress = CoreData::BasicUserProgress();
    if (id == SPEED_PACK) {
        // Index 1 is the second planet of the chain; `at` throws when the chain is shorter, so the
        // locations must be configured first.
        const auto& secondPlanet = *GameLocationsManager::Instance().GetAllSortedLocations().at(1);
        if (!progress.IsLocationUnlocked(secondPlanet)) return false;
    }
    const auto isOwned = [&](const std::string& partId) { return progress.IsRoverPartOwn(partId); };
    // With parts a and b, a unique-only pack stays while the player owns just a, and goes once
    // both are owned. `all_of` is true for an empty list, so such a pack without parts is not
    // available.
    return !pack->UniqueOnly() || !std::ranges::all_of(pack->ContainsParts(), isOwned);
}

OrderedMap<std::string, DateTime> PartPacksManager::GetAvailableOffers() const {
    OrderedMap<std::string, DateTime> offers;
    // The end times are passed on as stored; they are not compared with the clock here.
    for (const auto& [id, endTime] : CoreData::BasicUserProgress().AvailablePartPacks().Value()) {
        if (IsAvailable(id)) offers.Add(id, endTime);
    }
    return offers;
}

}  // namespace Quarn::Data

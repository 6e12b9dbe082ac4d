#include "data/catalogue/part_packs_manager.h"

#include "core/presets/config_presets.h"
#include "data/config/config_entry.h"
#include "data/config/sub_game_config.h"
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
    Clear();
    ForEachConfigEntry("part_packs", config.PartPacks,
                       [&](const std::string& id, const SubPartPacksConfig& pack) { AddGameItem({id, pack, false}); });
    ForEachConfigEntry("special_part_packs", config.SpecialPartPacks, [&](const std::string& id, const auto& pack) {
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

}  // namespace Quarn::Data

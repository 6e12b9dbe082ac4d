/*
 * Builds pilot skins from their JSON entries and turns reward keys into skin ids. The constructor
 * passes the entries of both `Parts` and `Details` through one limb reader, so they share the same
 * required fields.
 */
#include "data/catalogue/skins_manager.h"

#include "data/rewards/composite_resource.h"
#include "engine/base/json_reader.h"
#include "engine/runtime.h"

using namespace Engine;

namespace Quarn::Data {
namespace {

DataItem::RoverPilotSkinPartDataItem ReadLimb(const JsonReader& entry) {
    return {entry["Model"].Required().String(), entry["SkinPart"].Required().Enum<SkinPartElement>()};
}

}  // namespace

DataItem::RoverPilotSkinDataItem::RoverPilotSkinDataItem(const JsonReader& entry)
    : GameAssetDataItem(entry),
      _skinClothes(entry["SkinClothes"].Enum<SkinPartClothes>()),
      _icon(entry["Icon"].String()) {
    for (const JsonReader& part : entry["Parts"].Items()) _parts.push_back(ReadLimb(part));
    // The limb fills the base part of the detail and `Offset` the field that the detail adds, so
    // their order here must follow the struct.
    for (const JsonReader& detail : entry["Details"].Items())
        _details.push_back({ReadLimb(detail), detail["Offset"].Vector()});
}

SkinsManager& SkinsManager::Instance() {
    return PerRun<SkinsManager>();
}

std::string SkinsManager::PickupConfSkinToSkin(const std::string& configId) const {
    return IdInRewardKey(configId, CompositeResourceTokens::PilotSkin, "PilotSkin");
}

}  // namespace Quarn::Data

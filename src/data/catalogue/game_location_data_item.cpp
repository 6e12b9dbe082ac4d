/*
 * Builds a planet from its entry and answers questions about its missions and its place among the
 * planets. The entry gives mission ids and looks, while `GameLocationsManager` later fills in the
 * mission pointers and the configured values.
 */
#include "data/catalogue/game_location_data_item.h"

#include "data/catalogue/game_locations_manager.h"
#include "engine/base/json_reader.h"

using namespace Engine;

namespace Quarn::Data::DataItem {
namespace {

// The initialisers must stay in the order in which the struct declares its fields.
GameLocationDataItem::CheckpointViewData ReadCheckpointView(const JsonReader& view) {
    return {
        .FenceColor = view["FenceColor"].Colour(),
        .PlatformColor = view["PlatformColor"].Colour(),
        .EdgeColor = view["EdgeColor"].Colour(),
        .DirtTexture = view["DirtTexture"].String(),
        .DirtAlpha = view["DirtAlpha"].Float(),
        .PlatformOnlyDirt = view["PlatformOnlyDirt"].Bool(),
        .ShipColor = view["ShipColor"].Colour(),
        .StartPlatformColor = view["StartPlatformColor"].Colour(),
        .FinishPlatformColor = view["FinishPlatformColor"].Colour(),
        .FinishFlagColor = view["FinishFlagColor"].Colour(),
    };
}

}  // namespace

// The mission lists start with ids and no items. Biome, stars, gravity and mission count keep
// their defaults until the configuration is applied.
GameLocationDataItem::GameLocationDataItem(const JsonReader& entry)
    : GameAssetDataItem(entry, "LOCATION"),
      _company{entry["CompanyMissions"].Strings(), {}},
      _delivery{entry["DeliveryMissions"].Strings(), {}},
      _farming{entry["FarmingMissions"].Strings(), {}},
      _campaignCoinsReward(entry["CampaignCoinsReward"].Int(), CurrencyTypes::COINS),
      _planetColor(entry["PlanetColor"].Colour()),
      _missionSprite(entry["MissionSprite"].String()),
      _layersSpeedCoeff(entry["LayersSpeedCoeff"].Floats()),
      _layersAltitudeCoeff(entry["LayersAltitudeCoeff"].Floats()),
      _checkpointView(ReadCheckpointView(entry["CheckpointView"])) {}

// Compares ids rather than linked items, so it also works before the missions are linked.
bool GameLocationDataItem::HasMission(const std::string& missionId) const {
    const auto holds = [&](const MissionList& list) { return std::ranges::count(list.ids, missionId) > 0; };
    return holds(_company) || holds(_delivery) || holds(_farming);
}

// Searches the sorted locations by id: the third planet, at index 2, yields the one at index 1. A
// planet that is not in the list gets null too; without the check for `end`, it would get the last
// planet.
const GameLocationDataItem* GameLocationDataItem::GetPrevLocation() const {
    const auto& chain = GameLocationsManager::Instance().GetAllSortedLocations();
    const auto place = std::ranges::find(chain, ID(), &GameLocationDataItem::ID);
    return place == chain.begin() || place == chain.end() ? nullptr : *(place - 1);
}

}  // namespace Quarn::Data::DataItem

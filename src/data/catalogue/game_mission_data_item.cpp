/*
 * Builds a mission from its JSON entry and answers questions that depend on the catalogues of
 * locations and parts. The stars, the packages, the difficulty and the first-win reward keep their
 * defaults until `GameMissionsManager::ApplyGameConfig` fills them in. A mission holds no link to
 * its location: the queries search the locations manager anew, so their answers follow what it
 * holds at the time of the call.
 */
#include "data/catalogue/game_mission_data_item.h"

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "engine/base/json_reader.h"

using namespace Engine;

namespace Quarn::Data::DataItem {
namespace {

using MissionList = const GameLocationDataItem::Missions& (GameLocationDataItem::*)() const;

// The member pointer chooses which of a location's lists to search, so the three public checks
// share one loop. It covers the locations in the chain, while `GetLocationConfig` goes through the
// ids of the whole catalogue.
bool IsListed(const GameMissionDataItem& mission, MissionList list) {
    return std::ranges::any_of(GameLocationsManager::Instance().GetAllSortedLocations(), [&](const auto* location) {
        return std::ranges::count((location->*list)(), mission.ID(), &GameMissionDataItem::ID) > 0;
    });
}

}  // namespace

GameMissionDataItem::GameMissionDataItem(const JsonReader& entry)
    : GameAssetDataItem(entry, "MISSION"),
      _length(entry["Length"].Float()),
      _prefabName(entry["PrefabName"].String()),
      _backgroundPrefabName(entry["BackgroundPrefabName"].String()),
      _finishAdReward(entry["FinishADReward"].Int()) {}

const GameLocationDataItem* GameMissionDataItem::GetLocationConfig() const {
    const GameLocationsManager& locations = GameLocationsManager::Instance();
    // The ids come by sort position, which decides the winner when two locations list the same
    // mission.
    for (const std::string& id : locations.GetAllItemsID()) {
        if (locations.Find(id)->HasMission(ID())) return locations.Find(id);
    }
    return nullptr;
}

bool GameMissionDataItem::IsCampaignMission() const {
    return IsListed(*this, &GameLocationDataItem::CompanyMissions);
}

bool GameMissionDataItem::IsDeliveryMission() const {
    return IsListed(*this, &GameLocationDataItem::DeliveryMissions);
}

bool GameMissionDataItem::IsFarmingMission() const {
    return IsListed(*this, &GameLocationDataItem::FarmingMissions);
}

std::optional<std::string> GameMissionDataItem::TryGetHasNextMission() const {
    const GameLocationDataItem* location = GetLocationConfig();
    if (!location) return std::nullopt;
    const auto& campaign = location->CompanyMissions();
    // Compares the element before `next`, so the last mission has no successor: in a, b, c,
    // mission b gives c, and c gives nothing. A mission that is on the planet but not in its
    // campaign list gives nothing too.
    for (std::size_t next = 1; next < campaign.size(); ++next) {
        if (campaign[next - 1]->ID() == ID()) return campaign[next]->ID();
    }
    return std::nullopt;
}

int GameMissionDataItem::GetMissionPackagesTotalHP() const {
    int total = 0;
    for (const std::string& id : _partPackagesIDs) {
        // The fraction is dropped for each package before the sum, so 10.6 and 10.6 give 20. An id
        // listed twice counts twice.
        total +=
            static_cast<int>(RoverPartsManager::Instance().GetCurrentPropertyValue(id, RoverPartProperties::Health));
    }
    return total;
}

}  // namespace Quarn::Data::DataItem

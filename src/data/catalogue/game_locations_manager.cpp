/*
 * Joins locations to their missions and to each other, then answers lookups that start from a
 * mission id. `ApplyGameConfig` rebuilds the chain, the mission-to-location map and the
 * per-location extras, and the lookups read these, so it has to run before them. The missions must
 * be loaded by then, since linking looks them up.
 */
#include "data/catalogue/game_locations_manager.h"

#include "data/catalogue/game_missions_manager.h"
#include "data/config/config_entry.h"
#include "data/config/sub_game_config.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/runtime.h"

using namespace Engine;
using namespace Quarn::Backend;
using namespace Quarn::Data::DataItem;

namespace Quarn::Data {
namespace {

constexpr char kManagerName[] = "GameLocationsManager";

}  // namespace

GameLocationsManager& GameLocationsManager::Instance() {
    return PerRun<GameLocationsManager>();
}

void GameLocationsManager::ApplyGameConfig(const SubGameConfig& config) {
    // The chain is made before the document gives the locations their sort positions.
    _chain.clear();
    for (const std::string& id : GetAllItemsID()) _chain.push_back(Find(id));

    _locationOfMission.clear();
    for (const std::string& id : GameDataItems().Keys()) LinkMissions(ItemToConfigure(id, kManagerName));

    // Needs the linked missions, because the indices are counted over `CompanyMissions`. With
    // three locations in the chain, places 0 and 1 get a next location and place 2 gets none.
    _extra.clear();
    for (std::size_t place = 0; place < _chain.size(); ++place) {
        LocationExtraData& extra = _extra[_chain[place]->ID()];
        int index = 0;
        for (const auto* mission : _chain[place]->CompanyMissions())
            extra.MissionIndexDictionary[mission->ID()] = index++;
        extra.HasNextLocation = place + 1 < _chain.size();
        if (extra.HasNextLocation) extra.NextLocationId = _chain[place + 1]->ID();
    }

    // Positions count up from 0 in the order in which the entries are visited.
    float position = 0;
    ForEachConfigEntry("locations", config.Locations, [&](const std::string& id, const SubLocationsConfig& entry) {
        Item& location = ItemToConfigure(id, kManagerName);
        location._sortPosition = position++;
        location._biome = entry.Biome;
        location._inVersion = entry.GameVer;
        location._starsForOpen = entry.StarsForOpen;
        location._gravity = entry.Gravity;
        location._missionsCount = entry.MissionsCount;
    });
}

// Turns the ids of the three lists into pointers, keeping their order, and records the location of
// each mission. The items are cleared first, so applying a configuration again does not double
// them.
void GameLocationsManager::LinkMissions(Item& location) {
    for (Item::MissionList* list : {&location._delivery, &location._company, &location._farming}) {
        list->items.clear();
        for (const std::string& id : list->ids) {
            const GameMissionDataItem* mission = GameMissionsManager::Instance().Find(id);
            // An id without a mission stops the whole configuration, so a linked list never holds
            // null.
            if (!mission)
                throw DocumentError(
                    Format("{0}: {1}: there is no mission {2}", Paths::AllLocations, location.ID(), id));
            list->items.push_back(mission);
            _locationOfMission[id] = location.ID();
        }
    }
}

// Null when no location lists the mission.
const GameLocationDataItem* GameLocationsManager::GetLocationByMissionID(const std::string& missionId) const {
    const std::string* locationId = _locationOfMission.Find(missionId);
    return locationId ? Find(*locationId) : nullptr;
}

// Expects a mission that some location lists, as there is no null to return.
const GameLocationsManager::LocationExtraData& GameLocationsManager::GetExtraDataByMissionID(
    const std::string& missionId) const {
    return _extra.at(_locationOfMission.at(missionId));
}

// Counts from 1: the mission at index 0 is at position 1.
int GameLocationsManager::GetPositionInLocation(const std::string& missionID) const {
    return GetExtraDataByMissionID(missionID).GetMissionIndex(missionID) + 1;
}

// In a campaign of three, index 1 leads to index 2, and index 2 leads to the first mission of the
// next location, if there is one.
const GameMissionDataItem& GameLocationsManager::GetNextMission(const std::string& missionId) const {
    const LocationExtraData& extra = GetExtraDataByMissionID(missionId);
    const Item::Missions& campaign = GetLocationByMissionID(missionId)->CompanyMissions();
    const auto index = static_cast<std::size_t>(extra.GetMissionIndex(missionId));

    const GameMissionDataItem* next = nullptr;
    if (index + 1 < campaign.size()) {
        next = campaign[index + 1];
    } else if (extra.HasNextLocation) {
        const Item::Missions& nextCampaign = GetGameItemByID(extra.NextLocationId).CompanyMissions();
        if (!nextCampaign.empty()) next = nextCampaign.front();
    }
    // When nothing follows, or what follows is still locked, the answer is the given campaign
    // mission itself, so callers must be ready to get the same one back.
    return next && CoreData::BasicUserProgress().IsMissionUnlocked(*next) ? *next : *campaign[index];
}

}  // namespace Quarn::Data

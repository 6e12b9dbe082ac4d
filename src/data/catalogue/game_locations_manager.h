#pragma once

#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/item_manager.h"

namespace Quarn::Data {

/// The catalogue of planets, which form a chain in the order of their collection.
class GameLocationsManager : public ItemManager<DataItem::GameLocationDataItem> {
public:
    using BiomeType = Quarn::BiomeType;
    using InGameEvents = Quarn::InGameEvents;

    /// A location's place in the campaign.
    struct LocationExtraData {
        /// By id: a campaign mission's place in the location, from 0.
        Engine::OrderedMap<std::string, int> MissionIndexDictionary;
        bool HasNextLocation = false;
        std::string NextLocationId = "null";

        int MissionCount() const { return static_cast<int>(MissionIndexDictionary.size()); }
        int GetMissionIndex(const std::string& missionId) const { return MissionIndexDictionary.at(missionId); }
    };

    static GameLocationsManager& Instance();

    void ApplyGameConfig(const Backend::SubGameConfig& config) override;

    const ItemMap& AllGameLocations() const { return GameDataItems(); }
    /// The chain.
    const std::vector<const Item*>& GetAllSortedLocations() const { return _chain; }
    /// Location ids by mission id.
    const Engine::OrderedMap<std::string, std::string>& MissionIdMappingLocation() const { return _locationOfMission; }
    /// Null for a mission that no location lists.
    const Item* GetLocationByMissionID(const std::string& missionId) const;

    // These throw `std::out_of_range` for a mission outside the campaign.

    const LocationExtraData& GetExtraDataByMissionID(const std::string& missionId) const;
    /// From 1.
    int GetPositionInLocation(const std::string& missionID) const;
    /// The mission that follows in the campaign when the player has unlocked it, and otherwise the mission itself.
    const DataItem::GameMissionDataItem& GetNextMission(const std::string& missionId) const;

private:
    void LinkMissions(Item& location);

    std::vector<const Item*> _chain;
    Engine::OrderedMap<std::string, LocationExtraData> _extra;
    Engine::OrderedMap<std::string, std::string> _locationOfMission;
};

}  // namespace Quarn::Data

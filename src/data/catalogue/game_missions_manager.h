#pragma once

#include "data/catalogue/game_mission_data_item.h"
#include "data/catalogue/item_manager.h"

namespace Quarn::Data {

/// The catalogue of missions.
class GameMissionsManager : public ItemManager<DataItem::GameMissionDataItem> {
public:
    using Difficulty = Quarn::Difficulty;

    static GameMissionsManager& Instance();

    void ApplyGameConfig(const Backend::SubGameConfig& config) override;

    const ItemMap& AllGameMissions() const { return GameDataItems(); }
    /// "m_l2_m1" gives "l2_m1". Throws for an unknown mission.
    std::string PickupConfMissionToMission(const std::string& configId) const;
};

}  // namespace Quarn::Data

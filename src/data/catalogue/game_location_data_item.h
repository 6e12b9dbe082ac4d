#pragma once

#include "data/catalogue/game_mission_data_item.h"
#include "engine/base/color.h"

namespace Quarn::Data {
class GameLocationsManager;
}

namespace Quarn::Data::DataItem {

/// One planet and its missions.
class GameLocationDataItem : public GameAssetDataItem {
public:
    using Missions = std::vector<const GameMissionDataItem*>;

    /// How the planet's start, checkpoint and finish platforms look.
    struct CheckpointViewData {
        Engine::Color FenceColor;
        Engine::Color PlatformColor;
        Engine::Color EdgeColor;
        /// A texture's name; empty for clean platforms.
        std::string DirtTexture;
        float DirtAlpha = 0;
        bool PlatformOnlyDirt = false;
        Engine::Color ShipColor;
        Engine::Color StartPlatformColor;
        Engine::Color FinishPlatformColor;
        Engine::Color FinishFlagColor;
    };

    explicit GameLocationDataItem(const Engine::JsonReader& entry);

    /// The campaign, in the order of play.
    const Missions& CompanyMissions() const { return _company.items; }
    const Missions& DeliveryMissions() const { return _delivery.items; }
    const Missions& FarmingMissions() const { return _farming.items; }
    /// Whether any of the three lists holds the mission.
    bool HasMission(const std::string& missionId) const;
    /// Null for the first planet.
    const GameLocationDataItem* GetPrevLocation() const;

    BiomeType Biome() const { return _biome; }
    int StarsForOpen() const { return _starsForOpen; }
    /// In m/s² along y, so it is negative.
    float Gravity() const { return _gravity; }
    int MissionsCount() const { return _missionsCount; }
    GameCurrency::CurrencyItem CampaignCoinsReward() const { return _campaignCoinsReward; }

    Engine::Color PlanetColor() const { return _planetColor; }
    /// The name of the planet's sprite.
    const std::string& MissionSprite() const { return _missionSprite; }
    /// For each background layer: 0 stays on the screen and 1 stays in the world.
    const std::vector<float>& LayersSpeedCoeff() const { return _layersSpeedCoeff; }
    /// For each background layer: how far it sinks for each metre that the camera climbs.
    const std::vector<float>& LayersAltitudeCoeff() const { return _layersAltitudeCoeff; }
    const CheckpointViewData& CheckpointView() const { return _checkpointView; }

private:
    friend GameLocationsManager;

    /// The collections load in any order, so the ids become missions only when the configuration is applied.
    struct MissionList {
        std::vector<std::string> ids;
        Missions items;
    };

    MissionList _company;
    MissionList _delivery;
    MissionList _farming;
    BiomeType _biome{};
    int _starsForOpen = 0;
    float _gravity = 0;
    int _missionsCount = 0;
    GameCurrency::CurrencyItem _campaignCoinsReward;
    Engine::Color _planetColor;
    std::string _missionSprite;
    std::vector<float> _layersSpeedCoeff;
    std::vector<float> _layersAltitudeCoeff;
    CheckpointViewData _checkpointView;
};

}  // namespace Quarn::Data::DataItem

#pragma once

#include <optional>
#include <vector>

#include "data/catalogue/catalogue_kinds.h"
#include "data/catalogue/game_data_item.h"
#include "data/rewards/composite_resource.h"

namespace Quarn::Data {
class GameMissionsManager;
}

namespace Quarn::Data::DataItem {

class GameLocationDataItem;

/// One mission: a track, and the cargo to carry along it.
class GameMissionDataItem : public GameAssetDataItem {
public:
    explicit GameMissionDataItem(const Engine::JsonReader& entry);

    /// Of the track, in metres.
    float Length() const { return _length; }
    /// The names of the track's and the background's templates.
    const std::string& PrefabName() const { return _prefabName; }
    const std::string& BackgroundPrefabName() const { return _backgroundPrefabName; }
    int FinishADReward() const { return _finishAdReward; }
    int MaxStars() const { return _maxStars; }
    const std::vector<std::string>& PartPackagesIDs() const { return _partPackagesIDs; }
    Quarn::Difficulty Difficulty() const { return _difficulty; }
    const CompositeResource& FirstWinReward() const { return _firstWinReward; }
    const std::string& YouTubeURL() const { return _youTubeURL; }
    const std::string& DiscordURL() const { return _discordURL; }

    /// The first location that lists the mission, or null.
    const GameLocationDataItem* GetLocationConfig() const;
    bool IsCampaignMission() const;
    bool IsDeliveryMission() const;
    bool IsFarmingMission() const;
    /// The id of the campaign mission that follows on the same planet.
    std::optional<std::string> TryGetHasNextMission() const;
    int GetMissionPackagesTotalHP() const;

private:
    friend GameMissionsManager;

    float _length = 0;
    std::string _prefabName;
    std::string _backgroundPrefabName;
    int _finishAdReward = 0;
    int _maxStars = 0;
    std::vector<std::string> _partPackagesIDs;
    Quarn::Difficulty _difficulty{};
    CompositeResource _firstWinReward;
    std::string _youTubeURL;
    std::string _discordURL;
};

}  // namespace Quarn::Data::DataItem

#include "data/catalogue/reward_road_manager.h"

#include "data/config/config_entry.h"
#include "data/config/sub_game_config.h"
#include "engine/runtime.h"

using namespace Engine;

namespace Quarn::Data {
namespace {

void AddStages(const char* section, const OrderedMap<int, std::string>& rewards, RewardRoadManager::Stages& stages) {
    ForEachConfigEntry(section, rewards, [&](int stars, const std::string& reward) {
        if (!stages.contains(stars)) stages.Add(stars, CompositeResource::Parse(reward));
    });
}

}  // namespace

RewardRoadManager& RewardRoadManager::Instance() {
    return PerRun<RewardRoadManager>();
}

void RewardRoadManager::ApplyGameConfig(const Backend::SubGameConfig& config) {
    AddStages("rewards_road", config.RewardsRoad, _free);
    AddStages("rewards_road_prem", config.RewardsRoadPrem, _premium);
    if (_free.empty()) throw DocumentError(Format("{0}: rewards_road: has no stage", Paths::game_config_json));
    _extraBonusStarPass.Set(false);
}

int RewardRoadManager::MaxStars() const {
    int most = 0;
    for (const auto& [stars, reward] : _free) most = std::max(most, stars);
    return most;
}

}  // namespace Quarn::Data

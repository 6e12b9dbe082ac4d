/*
 * Turns the configuration's free and premium star roads into tables of rewards keyed by stars, and
 * works out where on the road the player stands. The free road defines the stages; the premium one
 * matters to the bar only through what a star pass holder has claimed. `ApplyGameConfig` must run
 * first, because the stage queries need at least one free stage. They also rely on the keys being
 * in ascending order.
 */
#include "data/catalogue/reward_road_manager.h"

#include "core/time/time_manager.h"
#include "data/config/config_entry.h"
#include "data/config/sub_game_config.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/runtime.h"

using namespace Engine;

namespace Quarn::Data {
namespace {

constexpr std::chrono::hours kExtraBonusDuration{48};

void AddStages(const char* section, const OrderedMap<int, std::string>& rewards, RewardRoadManager::Stages& stages) {
    ForEachConfigEntry(section, rewards, [&](int stars, const std::string& reward) {
        // The first reward for a number of stars stays, and a later one for the same number is not
        // even parsed.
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
    // `CurrentRoadStage` computes `size() - 1` and `BarStage` reads the first stage, so an empty
    // free road is refused here. The premium road may be empty.
    if (_free.empty()) throw DocumentError(Format("{0}: rewards_road: has no stage", Paths::game_config_json));
    _extraBonusStarPass.Set(false);
}

int RewardRoadManager::MaxStars() const {
    int most = 0;
    for (const auto& [stars, reward] : _free) most = std::max(most, stars);
    return most;
}

RewardRoadManager::RoadStage RewardRoadManager::CurrentRoadStage() const {
    const int collected = CoreData::BasicUserProgress().CollectedStars().Value();
    const std::vector<int> stages = _free.Keys();
    // The count of reached stages doubles as an index. With stages 10, 20 and 30, 25 stars count 2
    // and give 20 and 30; 5 stars give 0 and 10; 30 stars give 30 and 30, because `min` holds the
    // index at the last stage.
    const auto reached =
        static_cast<std::size_t>(std::ranges::count_if(stages, [&](int stars) { return stars <= collected; }));
    return {reached == 0 ? 0 : stages[reached - 1], stages.at(std::min(reached, stages.size() - 1))};
}

RewardRoadManager::BarBounds RewardRoadManager::BarStage() const {
    const UserProgress& progress = CoreData::BasicUserProgress();
    const std::vector<int> stages = _free.Keys();
    // With stages 10 and 20, 15 stars and the first stage claimed, the result is previous 10,
    // stopping 20, previousIndex 0 and index 1. When every stage is claimed, the loop ends without
    // `break`: `stopping` keeps the first stage, while `index` equals the number of stages.
    BarBounds bounds{.previous = 0, .stopping = stages.at(0), .previousIndex = -1, .index = 0};
    for (const int stars : stages) {
        // The premium reward counts only with a star pass, so gaining the pass can move the bar
        // back to a stage whose free reward is already taken.
        const bool claimed = progress.IsStarResourceGiven(stars, false) &&
                             (!progress.HasStarPass() || progress.IsStarResourceGiven(stars, true));
        if (progress.CollectedStars().Value() < stars || !claimed) {
            bounds.stopping = stars;
            break;
        }
        bounds.previous = stars;
        bounds.previousIndex = bounds.index++;
    }
    return bounds;
}

bool RewardRoadManager::IsAnyRoverPartClaimed() const {
    if (!CoreData::HasUserProgress()) return false;
    return std::ranges::any_of(CoreData::BasicUserProgress().OpenedStarsRewards().Value(), [this](int stars) {
        // The progress may name a stage that the current road lacks; it is skipped.
        const CompositeResource* reward = _free.Find(stars);
        return reward && !reward->RoverPartCards().empty();
    });
}

RewardRoadManager::Offer RewardRoadManager::OfferInfo() {
    const DateTime now = TimeManager::RealUtcTime();
    // Until a showing is recorded, the present moment stands in for it, so the full 48 hours are
    // still ahead.
    const DateTime firstShown = CoreData::BasicUserProgress().ShownOffers().Value().ValueOr(PREM_EXTRA_STRING, now);
    const DateTime bonusEnd = firstShown + kExtraBonusDuration;
    _extraBonusStarPass.Set(now < bonusEnd);
    if (now < bonusEnd) return {PREM_EXTRA_STRING, bonusEnd};
    return {PREM_BASE_STRING, TimeManager::HumanityStartDateTime};
}

}  // namespace Quarn::Data

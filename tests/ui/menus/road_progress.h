#pragma once

#include <string>

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/star_road/star_road_window.h"

namespace Testing {

/// Gives the player `stars` stars on the first planet's missions, in order and three to a mission, as wins would.
inline void EarnStarsOnFirstPlanet(int stars) {
    using namespace Quarn;
    Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    const auto& first = *Data::GameLocationsManager::Instance().GetAllSortedLocations().front();
    Data::UserProgress::ById<int> earned;
    for (const auto* mission : first.CompanyMissions()) {
        if (stars <= 0) break;
        progress.UnlockMissions({mission->ID()});
        earned[mission->ID()] = std::min(stars, 3);
        stars -= 3;
    }
    progress.SetMissionStar(earned);
}

/// Scrolls the road so that the stage of `stars` is in view.
inline void ScrollRoadTo(Quarn::UI::StarRoadWindow& road, int stars) {
    const auto& stages = Quarn::Data::RewardRoadManager::Instance().StarRoadResources();
    int index = 0;
    for (const auto& [threshold, bundle] : stages) index += threshold < stars ? 1 : 0;
    road.Scroll().SetNormalizedPosition(static_cast<float>(index) / static_cast<float>(stages.size() - 1),
                                        Engine::kVertical);
}

}  // namespace Testing

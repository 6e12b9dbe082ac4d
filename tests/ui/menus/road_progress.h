#pragma once

#include <string>

#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"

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

}  // namespace Testing

/*
 * Works out the coin total, cargo damage and full-star result afresh from the live track and
 * mission data, with RaceMissionId settling which mission the three lookups use.
 */
#include "ui/windows/race_stats_window_config.h"

#include "data/catalogue/game_missions_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "world/track/track_controller.h"
#include "world/track/track_objects_controller.h"

namespace Quarn::UI {

using Data::DataItem::GameMissionDataItem;
using Track::TrackController;

namespace {

/// The campaign's current mission; outside the campaign, the one that the race was run on.
std::string RaceMissionId(const std::string& missionName) {
    const auto* mission = Data::CoreData::BasicUserProgress().CurrentMission();
    return mission ? mission->ID : missionName;
}

}  // namespace

const GameMissionDataItem& RaceStatsWindowConfig::MissionDataItem() const {
    // There is no fallback here, because a reference must be returned; the other two lookups go
    // through Find and answer 0 or false on null.
    return Data::GameMissionsManager::Instance().GetGameItemByID(RaceMissionId(MissionName));
}

int RaceStatsWindowConfig::CoinsAll() const {
    const auto* objects = TrackController::Instance()->TrackObjectsController();
    return objects ? static_cast<int>(objects->CoinsList.size()) : 0;
}

int RaceStatsWindowConfig::PackageDamage() const {
    // Must come first: with PackageCondition still at its default 0, the subtraction below would
    // report the whole cargo as damaged.
    if (EndedInSetUp) return 0;
    const GameMissionDataItem* mission = Data::GameMissionsManager::Instance().Find(RaceMissionId(MissionName));
    // With a total of 300 and 220 left at the end, the damage is 80.
    return mission ? mission->GetMissionPackagesTotalHP() - PackageCondition : 0;
}

bool RaceStatsWindowConfig::IsThreeStars() const {
    const GameMissionDataItem* mission = Data::GameMissionsManager::Instance().Find(RaceMissionId(MissionName));
    return mission && StarsCount == mission->MaxStars();
}

}  // namespace Quarn::UI

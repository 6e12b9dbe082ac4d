#include "ui/windows/race_stats_window_config.h"

#include "data/catalogue/game_missions_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "world/track/track_controller.h"
#include "world/track/track_objects_controller.h"

namespace Quarn::UI {

using Track::TrackController;

const Data::DataItem::GameMissionDataItem& RaceStatsWindowConfig::MissionDataItem() const {
    const auto* mission = Data::CoreData::BasicUserProgress().CurrentMission();
    return Data::GameMissionsManager::Instance().GetGameItemByID(mission ? mission->ID : "");
}

int RaceStatsWindowConfig::CoinsAll() const {
    const auto* objects = TrackController::Instance()->TrackObjectsController();
    return objects ? static_cast<int>(objects->CoinsList.size()) : 0;
}

int RaceStatsWindowConfig::PackageDamage() const {
    return MissionDataItem().GetMissionPackagesTotalHP() - PackageCondition;
}

bool RaceStatsWindowConfig::IsThreeStars() const {
    return StarsCount == MissionDataItem().MaxStars();
}

}  // namespace Quarn::UI

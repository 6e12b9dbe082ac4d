/*
 * Looks up a mission's catalogue entries once, when it is created.
 */
#include "data/progress/user_mission.h"

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_missions_manager.h"

namespace Quarn::Data::ProfileItems {

// `ID` is declared before the two pointers, so it is already set when both lookups read it.
UserMission::UserMission(std::string id)
    : ID(std::move(id)),
      DataItem(&GameMissionsManager::Instance().GetGameItemByID(ID)),
      Location(GameLocationsManager::Instance().GetLocationByMissionID(ID)) {}

}  // namespace Quarn::Data::ProfileItems

#include "economy/bells/bell_pack_manager.h"

#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"

namespace Quarn {

bool BellPackManager::IsOpenWheel() {
    const auto mission = Data::CoreData::BasicUserProgress().CompanyMissions().Value().ValueOr(WHEEL_OPEN_MISSION);
    return mission && mission->IsCompleted;
}

}  // namespace Quarn

#include "economy/agendas/agendas_manager.h"

#include "data/config/game_config.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"

namespace Quarn::Agenda {

bool AgendasManager::IsOpening() const {
    const auto& missions = Data::CoreData::BasicUserProgress().CompanyMissions().Value();
    const auto mission = missions.ValueOr(GameConfig::AGENDA_OPEN_MISSION);
    return mission && mission->IsCompleted;
}

AgendaNotifierType AgendasManager::GetNotifierType(int& taskCount) const {
    taskCount = 0;
    return AgendaNotifierType::None;
}

}  // namespace Quarn::Agenda

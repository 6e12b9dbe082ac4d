#include "economy/agendas/race_agenda_tracker.h"

#include <algorithm>
#include <memory>

#include "core/time/time_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/tables/table_helper.h"
#include "rover/race/rover_black_box.h"

namespace Quarn::Agenda {

using Physics::RoverBlackBox;
using Physics::RoverPhysicsElement;

RaceAgendaTracker::RaceAgendaTracker(AgendaState state) : AgendaID(state.AgendaID) {
    const Tables::TableAgenda& row = GetAgenda();
    switch (AllTableExtension::ToTaskTypes(row)) {
        case TaskTypes::TimeMission: WatchRaceTime(static_cast<float>(row.Timer) + kTimerGrace); break;
        case TaskTypes::FullHealth: WatchRover(); break;
        case TaskTypes::CompleteMission:
        case TaskTypes::EnterGame: Failed.Set(false); break;
    }
}

const Tables::TableAgenda& RaceAgendaTracker::GetAgenda() const {
    return Tables::TableHelper::AllTables().FindTableAgendaById(AgendaID);
}

void RaceAgendaTracker::Dispose() {
    _packages.Clear();
    _disposable.Clear();
}

void RaceAgendaTracker::WatchRaceTime(float limit) {
    _disposable += TimeManager::Instance()->RaceTime().Subscribe([this, limit](float time) {
        Timer.Set(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(limit - time)));
        Failed.Set(time >= limit);
    });
}

void RaceAgendaTracker::WatchRover() {
    if (const auto rover = RoverBlackBox::Instance()) WatchPackages(*rover);
    // A continue from a checkpoint builds a new rover and then asks for a new state; the old rover's parts would
    // otherwise stay watched while the new one's cargo takes the damage.
    const auto game = GameModes::GameModeManager::Find();
    if (!game) return;
    _disposable += game->OnGameStateChangeAction.Subscribe([this](auto, const auto*) {
        const auto rover = RoverBlackBox::Instance();
        if (rover && rover.Get() != _watchedRover.Get()) WatchPackages(*rover);
    });
}

void RaceAgendaTracker::WatchPackages(RoverBlackBox& rover) {
    _packages.Clear();
    _watchedRover = rover;
    std::vector<Engine::Ref<RoverPhysicsElement>> packages;
    for (const auto& part : rover.GetRoverPhysicsModel()) {
        if (part->IsIntact() && part->Category() == RoverPartCategories::Package) packages.push_back(part);
    }
    // Without cargo the task cannot fail, also when the rover before this one had broken it.
    if (packages.empty()) {
        Failed.Set(false);
        return;
    }

    // The latest of each package, combined once all have told theirs.
    const auto isFull = std::make_shared<std::vector<bool>>(packages.size(), true);
    const auto combine = [this, isFull] { Failed.Set(!std::ranges::all_of(*isFull, std::identity{})); };
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const int maxHealth = packages[i]->MaxHealth();
        _packages += packages[i]->Health().SubscribeToChanges([isFull, i, maxHealth, combine](int health) {
            (*isFull)[i] = health == maxHealth;
            combine();
        });
        (*isFull)[i] = packages[i]->Health().Value() == maxHealth;
    }
    combine();
}

}  // namespace Quarn::Agenda

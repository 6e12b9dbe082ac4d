#pragma once

#include "core/time/date_time.h"
#include "data/tables/all_table_extension.h"
#include "economy/agendas/agenda_save_data.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/ref.h"

namespace Quarn::Physics {
class RoverBlackBox;
}

namespace Quarn::Agenda {

/// Watches one open task through a race and says whether its condition is broken; only its value when the race ends
/// counts. A timed task also says how long is left. A task that asks for intact cargo follows the rover that is in the
/// race, also the one that is rebuilt at a checkpoint with the health it had there.
class RaceAgendaTracker {
public:
    explicit RaceAgendaTracker(AgendaState state);
    RaceAgendaTracker(const RaceAgendaTracker&) = delete;
    RaceAgendaTracker& operator=(const RaceAgendaTracker&) = delete;
    ~RaceAgendaTracker() { Dispose(); }

    const Tables::TableAgenda& GetAgenda() const;
    /// Ends the watching; `Failed` keeps its last value.
    void Dispose();

    const int AgendaID;
    /// True while the condition is broken; it can mend again.
    Engine::Observable<bool> Failed{false};
    /// For a timed task, what is left of its limit: negative once it has passed.
    Engine::Observable<TimeSpan> Timer{TimeSpan::zero()};

private:
    /// A timed task allows a moment more than its row says, so that a finish on the mark still counts.
    static constexpr float kTimerGrace = 1;

    void WatchRaceTime(float limit);
    void WatchRover();
    void WatchPackages(Physics::RoverBlackBox& rover);

    Engine::Subscriptions _disposable;
    Engine::Subscriptions _packages;
    /// Weak, so that a rebuilt rover is told from a destroyed one even where it takes the same memory.
    Engine::Ref<Physics::RoverBlackBox> _watchedRover;
};

}  // namespace Quarn::Agenda

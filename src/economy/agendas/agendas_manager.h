#pragma once

#include "core/singletons/mono_singleton.h"
#include "engine/reactive/event.h"

namespace Quarn::Agenda {

enum class AgendaNotifierType { New, CanClaim, HasTask, None };

/// The week's tasks.
class AgendasManager : public Corvane::MonoSingleton<AgendasManager> {
public:
    /// Once `GameConfig::AGENDA_OPEN_MISSION` is completed.
    bool IsOpening() const;
    /// The badge on the garage's button. `taskCount` is 0 for all but `HasTask`.
    AgendaNotifierType GetNotifierType(int& taskCount) const;

    Engine::Event<> Updated;

private:
    void Init() override { Owner().KeepAcrossScenes(); }
};

}  // namespace Quarn::Agenda

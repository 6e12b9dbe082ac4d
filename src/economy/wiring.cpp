#include "economy/wiring.h"

#include "economy/agendas/agendas_manager.h"
#include "economy/offers/pop_up_pack_ui_command.h"
#include "flow/ports.h"

namespace Quarn {
namespace {

/// The race's mode hands its start and end to the week's tasks.
class AgendaTracking final : public IAgendaTracking {
public:
    void StartTrackAgendas(const std::string& missionId) override {
        Agenda::AgendasManager::Instance().StartTrackAgendas(missionId);
    }
    void TerminateTracking(bool missionCompleted) override {
        Agenda::AgendasManager::Instance().TerminateTracking(missionCompleted);
    }
};

}  // namespace

void WireEconomy() {
    AgendaTrackingPort.Wire<AgendaTracking>();
    PopUpPackCommandPort.Wire<PopUpPackUICommand>();
}

}  // namespace Quarn

#include "economy/wiring.h"

#include "economy/agendas/agendas_manager.h"
#include "economy/offers/pop_up_pack_ui_command.h"
#include "economy/shop/shop_window.h"
#include "economy/shortage/pop_up_not_enough_bell.h"
#include "economy/shortage/pop_up_not_enough_resources.h"
#include "flow/ports.h"
#include "ui/windows/ui_manager.h"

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

void AddEconomyWindows(UI::UIManager& manager) {
    manager.AddWindow<UI::PopUpNotEnoughResources>(UI::UiWindows::PopUpNotEnoughResources);
    manager.AddWindow<UI::PopUpNotEnoughBell>(UI::UiWindows::PopUpNotEnoughBell);
    manager.AddWindow<UI::ShopWindow>(UI::UiWindows::Shop);
}

}  // namespace Quarn

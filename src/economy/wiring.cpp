/*
 * Connects the economy's classes to two ports and to the window manager. `WireEconomy` names the
 * classes that stand behind the ports, and `AddEconomyWindows` pairs window classes with the ids
 * they go by. The two functions share no state and neither calls the other.
 */
#include "economy/wiring.h"

#include "economy/agendas/agendas_manager.h"
#include "economy/gift_codes/pop_up_exchange.h"
#include "economy/offer_packs/advert_offer_pop_ups.h"
#include "economy/offer_packs/pop_up_buy_sport_pack.h"
#include "economy/offers/pop_up_pack_ui_command.h"
#include "economy/purchase/pop_up_apply_buy_bells.h"
#include "economy/purchase/pop_up_apply_buy_coins.h"
#include "economy/purchase/pop_up_apply_buy_daily.h"
#include "economy/purchase/pop_up_apply_buy_weekly.h"
#include "economy/purchase/pop_up_buy_pack.h"
#include "economy/shop/shop_window.h"
#include "economy/shortage/pop_up_not_enough_bell.h"
#include "economy/shortage/pop_up_not_enough_resources.h"
#include "economy/wheel/wheel_window.h"
#include "flow/ports.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {
namespace {

/// The race's mode hands its start and end to the week's tasks.
class AgendaTracking final : public IAgendaTracking {
public:
    // The adapter keeps nothing itself: each call looks up the manager's instance and passes the
    // argument on unchanged.
    void StartTrackAgendas(const std::string& missionId) override {
        Agenda::AgendasManager::Instance().StartTrackAgendas(missionId);
    }
    void TerminateTracking(bool missionCompleted) override {
        Agenda::AgendasManager::Instance().TerminateTracking(missionCompleted);
    }
};

}  // namespace

// `AgendaTracking` is hidden in this source, so this is the one place that can name it to its
// port.
void WireEconomy() {
    AgendaTrackingPort.Wire<AgendaTracking>();
    PopUpPackCommandPort.Wire<PopUpPackUICommand>();
}

// The caller owns the manager, which is only borrowed here.
void AddEconomyWindows(UI::UIManager& manager) {
    manager.AddWindow<UI::PopUpNotEnoughResources>(UI::UiWindows::PopUpNotEnoughResources);
    manager.AddWindow<UI::PopUpNotEnoughBell>(UI::UiWindows::PopUpNotEnoughBell);
    manager.AddWindow<UI::ShopWindow>(UI::UiWindows::Shop);
    manager.AddWindow<UI::WheelWindow>(UI::UiWindows::Wheel);
    // The id does not always carry the class's name: this one is `PopUpBellPack`, and
    // `PopUpBuyPack` below goes by `PopUpBuyChest`. Search for both names before renaming or
    // removing either.
    manager.AddWindow<UI::PopUpApplyBuyBells>(UI::UiWindows::PopUpBellPack);
    manager.AddWindow<UI::PopUpApplyBuyCoins>(UI::UiWindows::PopUpApplyBuyCoins);
    manager.AddWindow<UI::PopUpApplyBuyDaily>(UI::UiWindows::PopUpApplyBuyDaily);
    manager.AddWindow<UI::PopUpApplyBuyWeekly>(UI::UiWindows::PopUpApplyBuyWeekly);
    manager.AddWindow<UI::PopUpBuyPack>(UI::UiWindows::PopUpBuyChest);
    manager.AddWindow<UI::PopUpApplyBuyStarPass>(UI::UiWindows::PopUpApplyBuyStarPass);
    manager.AddWindow<UI::PopUpApplyBuyFirstPack>(UI::UiWindows::PopUpFirstPack);
    manager.AddWindow<UI::PopUpApplyNewPeoplePack>(UI::UiWindows::PopUpNewPeoplePack);
    manager.AddWindow<UI::PopUpBuyProtoPack>(UI::UiWindows::PopUpProtoPack);
    // The class says Sport and the id Sporter; both mean this one window.
    manager.AddWindow<UI::PopUpBuySportPack>(UI::UiWindows::PopUpSporterPack);
    manager.AddWindow<UI::PopUpExchange>(UI::UiWindows::PopUpExchange);
}

}  // namespace Quarn

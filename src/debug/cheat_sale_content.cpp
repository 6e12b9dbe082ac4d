/*
 * Finds three reset buttons by name and sends their clicks through one handler, which resets the
 * matching manager and then reports it in a toast. The buttons must be found before OnCreate runs,
 * since it dereferences them.
 */
#include "debug/cheat_sale_content.h"

#include "economy/advert_offers/ad_sales_manager.h"
#include "economy/agendas/agendas_manager.h"
#include "economy/sales/daily_sales_manager.h"
#include "engine/ui/button.h"

namespace Quarn::Cheat {

using namespace Engine;

void CheatSaleContent::LoadComponentsInScene() {
    Btn_ResetAdSales = ButtonAt(Owner(), "Btn_ResetAdSales");
    Btn_ResetAgenda = ButtonAt(Owner(), "Btn_ResetAgenda");
    Btn_ResetDaily = ButtonAt(Owner(), "Btn_ResetDaily");
}

void CheatSaleContent::OnCreate() {
    // The list lasts no longer than the loop, so each handler captures its own copy of the Ref.
    for (const Ref<Button>& button : {Btn_ResetDaily, Btn_ResetAdSales, Btn_ResetAgenda}) {
        Keep(button->Clicked.Subscribe([this, button] { OnBtnClick(*button); }));
    }
}

void CheatSaleContent::OnBtnClick(const Button& button) {
    if (&button == Btn_ResetDaily.Get()) {
        DailySalesManager::Instance().CheatReset();
        TesterToast("reset daily success");
    } else if (&button == Btn_ResetAdSales.Get()) {
        AdSalesManager::Instance().CheatReset();
        TesterToast("reset ad sales success");
    } else if (&button == Btn_ResetAgenda.Get()) {
        Agenda::AgendasManager::Instance().CheatReset();
        TesterToast("reset agenda success");
    }
}

}  // namespace Quarn::Cheat

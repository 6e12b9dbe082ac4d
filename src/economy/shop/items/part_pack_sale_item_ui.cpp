/*
 * Shows a part pack for keycards, with its artwork, its price and a badge for how many the player
 * can afford. Only the pack's id is stored; each step finds the table row by it, so SetCom must
 * give a valid id before anything else is called. UpdateBuyCount can run alone when just the
 * balance has changed.
 */
#include "economy/shop/items/part_pack_sale_item_ui.h"

#include <stdexcept>

#include "core/texts/translate.h"
#include "data/currency/currency_manager.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/purchase/pop_up_buy_pack.h"
#include "ui/kit/gauges.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

void PartPackSaleItemUI::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnClick(); }));
}

const Tables::TablePartPack& PartPackSaleItemUI::GetTable() const {
    return Tables::TableHelper::AllTables().FindTablePartPackById(PartPackId);
}

void PartPackSaleItemUI::SetCom(int partPackId) {
    PartPackId = partPackId;
    UpdateUI();
}

void PartPackSaleItemUI::UpdateUI() {
    const Tables::TablePartPack& row = GetTable();
    // The binding is looked up before any text is set, so a row that names an unknown one throws
    // with the widgets still unchanged.
    SwitchBinding(GetBinding(row.Binding));
    TxtHeader->SetText(Translate(row.DisplayName));
    TxtPrice->SetText(GameCurrency::CurrencyItem{row.Cost * row.BoxCount, CurrencyTypes::KEYCARDS}.GetFormattedValue(
        CurrencyIconPosition::Right, 100, true));
    UpdateBuyCount();
}

void PartPackSaleItemUI::UpdateBuyCount() {
    const Tables::TablePartPack& row = GetTable();
    const int price = row.Cost * row.BoxCount;
    // Whole packs only: at Cost 5 and BoxCount 4 the price is 20, and a balance of 50 gives 2. A
    // price of 0 counts as none, which avoids dividing by zero and hides the badge.
    const int count =
        price == 0 ? 0 : GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::KEYCARDS).Balance().Value() / price;
    RedTips->SetActive(count > 0);
    if (count > 0) TxtCount->SetText(std::to_string(count));
}

void PartPackSaleItemUI::OnBtnClick() {
    const Tables::TablePartPack& row = GetTable();
    auto config = std::make_shared<PopUpBuyPackConfig>();
    config->Header = row.DisplayName;
    // This is Cost by itself, while the price on the item is multiplied by BoxCount.
    config->Price = {row.Cost, CurrencyTypes::KEYCARDS};
    config->PartPackID = row.Id;
    UIManager::Instance()->OpenWindow(UiWindows::PopUpBuyChest, config);
}

// The result refers into Bindings, so it holds only until that list changes. Of two with one name,
// the first wins.
const PartPackSaleItemUI::PackItemUIBinding& PartPackSaleItemUI::GetBinding(const std::string& name) const {
    for (const PackItemUIBinding& binding : Bindings) {
        if (binding.Name == name) return binding;
    }
    throw std::out_of_range("找不到匹配项:" + name);
}

void PartPackSaleItemUI::SwitchBinding(const PackItemUIBinding& binding) {
    IconChest->SetSprite(binding.Chest);
    ImgBg->SetSprite(binding.Bg);
    Glow->SetColor(binding.ColorGlow);
    Bottom->SetColor(binding.ColorBottom);
    Shine->SetColor(binding.ColorBottom);
}

// Changes the artwork alone and not PartPackId, so the next UpdateUI brings back the pack's own
// binding. An index past the list does nothing.
void PartPackSaleItemUI::Preview(std::size_t index) {
    if (index < Bindings.size()) SwitchBinding(Bindings[index]);
}

}  // namespace Quarn::UI

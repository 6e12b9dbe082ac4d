/*
 * Fills the coin and keycard packs from exchange rows and opens their confirmation. Both SetCom
 * methods build the exchange item along with the texts, and a click passes that stored item on, so
 * the pop-up asks about the pack on show. The helpers above them hold what the two have in common.
 */
#include "economy/shop/items/exchange_items.h"

#include "core/texts/translate.h"
#include "data/tables/all_table_extension.h"
#include "economy/purchase/pop_up_apply_buy_coins.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

// An unknown name disables the image, which hides any picture left from an earlier row; a later
// row with a known name enables it again.
void ShowIcon(Image& icon, SpritesData& sprites, const std::string& name) {
    const auto sprite = sprites.Get(name);
    icon.SetEnabled(sprite.has_value());
    if (sprite) icon.SetSprite(*sprite);
}

// Crystals are paid and `bought` is received: a coin row with Cost 20 and Count 500 gives 20
// crystals as BuyCurrency, 500 coins as GameCurrency and a title that asks about 500.
Data::DataItem::CurrencyExchangeDataItem Exchange(const Tables::TableExchangeProduct& row, CurrencyTypes bought,
                                                  const char* question) {
    Data::DataItem::CurrencyExchangeDataItem item;
    item.BuyCurrency = {row.Cost, CurrencyTypes::CRYSTALS};
    item.GameCurrency = {row.Count, bought};
    item.Icon = row.Icon;
    item.Title = Translate(question, row.Count);
    // The ID is the row's name; its numeric Id goes to the component's TableId.
    item.ID = row.Name;
    return item;
}

void Confirm(const Data::DataItem::CurrencyExchangeDataItem& item) {
    auto config = std::make_shared<PopUpApplyBuyCoinsConfig>();
    config->CurrencyDataItem = item;
    UIManager::Instance()->OpenWindow(UiWindows::PopUpApplyBuyCoins, config);
}

std::string CostText(int crystals) {
    return GameCurrency::CurrencyItem{crystals, CurrencyTypes::CRYSTALS}.GetFormattedValue(CurrencyIconPosition::Left);
}

}  // namespace

void ExchangedCoinItem::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnClick(); }));
}

void ExchangedCoinItem::SetCom(const Tables::TableExchangeProduct& row) {
    TableId = row.Id;
    ShowIcon(*Icon, IconData, row.Icon);
    TxtCost->SetText(CostText(row.Cost));
    TxtCount->SetText(std::to_string(row.Count));
    Effect->ShowEffect(row.Effect);
    _dataItem = Exchange(row, CurrencyTypes::COINS, "购买{0}金币？");
}

void ExchangedCoinItem::OnBtnClick() {
    Confirm(_dataItem);
}

void ExchangeKeycardItem::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnClick(); }));
}

void ExchangeKeycardItem::SetCom(const Tables::TableExchangeProduct& row) {
    TableId = row.Id;
    ShowIcon(*Icon, IconData, row.Icon);
    TxtHeader->SetText(Translate(row.Header));
    TxtCost->SetText(CostText(row.Cost));
    TxtCount->SetText(std::to_string(row.Count));
    _dataItem = Exchange(row, CurrencyTypes::KEYCARDS, "购买{0}钥匙卡？");
}

void ExchangeKeycardItem::OnBtnClick() {
    Confirm(_dataItem);
}

}  // namespace Quarn::UI

/*
 * Fills the shop's special offer cards and sends their buttons to the matching pop-ups. `OnCreate`
 * ties the button to its handler, and a later `SwitchOn` or `UpdateUI` writes the texts from the
 * design tables and the game's settings. Nothing is bought here: a tap only opens a window. The
 * new-player pack alone also works between those calls, counting its discount down on each update.
 */
#include "economy/shop/items/special_offer_items.h"

#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/config/game_config.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/shop/ad_watch_label.h"
#include "ui/kit/gauges.h"
#include "ui/timers/float_extension.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

const Tables::AllTables& DesignTables() {
    return Tables::TableHelper::AllTables();
}

// Each call makes a fresh plain config, so no state passes from one opening to the next.
void OpenOffer(UiWindows id) {
    UIManager::Instance()->OpenWindow(id, std::make_shared<BaseWindowConfig>());
}

}  // namespace

// Star pass

void StarPassIAPItem::OnCreate() {
    // The handler captures `this`, so its subscription is handed to the component to keep.
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnBuyClick(); }));
}

void StarPassIAPItem::SwitchOn() {
    Owner().SetActive(true);
    // The product id and the counter's key must belong to the same offer, or the label would show
    // another offer's progress.
    TxtAdCount->SetText(AdWatch::Label(AllTableExtension::GetStartPassProduct(DesignTables()).ProductId,
                                       IntPrefKey::starPass_ad_count));
}

void StarPassIAPItem::SwitchOff() {
    Owner().SetActive(false);
}

void StarPassIAPItem::OnBtnBuyClick() {
    OpenOffer(UiWindows::PopUpApplyBuyStarPass);
}

// Sport pack

void SportPackIAPItem::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnClick(); }));
}

// Has no switch of its own. Once everything in the pack is owned, the price gives way to the words
// for a full collection.
void SportPackIAPItem::UpdateUI() {
    TxtHeader->SetText(Presets::TextPresets::GetLocalization("item_name_part_pack_speed"));
    TxtPrice->SetText(GameConfig::SportPackAllClear()
                          ? Translate("已全收集")
                          : GameConfig::SportPackCost.GetFormattedValue(CurrencyIconPosition::Right, 100, true));
}

void SportPackIAPItem::OnBtnClick() {
    UIManager::Instance()->OpenWindow(UiWindows::PopUpSporterPack);
}

// First pack

void FirstPackIAPItem::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnBuyClick(); }));
}

void FirstPackIAPItem::SwitchOn() {
    Owner().SetActive(true);
    // Written at each `SwitchOn` and not once, so the title follows the current language.
    TxtHeader->SetText(Translate("惊喜礼包"));
    TxtAdCount->SetText(AdWatch::Label(AllTableExtension::GetFirstPackProduct(DesignTables()).ProductId,
                                       IntPrefKey::firstPack_ad_count));
}

void FirstPackIAPItem::SwitchOff() {
    Owner().SetActive(false);
}

void FirstPackIAPItem::OnBtnBuyClick() {
    OpenOffer(UiWindows::PopUpFirstPack);
}

// New-player pack

void NewPeoplePackIAPItem::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnBuyClick(); }));
}

void NewPeoplePackIAPItem::SwitchOn() {
    Owner().SetActive(true);
    UpdateUI();
}

void NewPeoplePackIAPItem::SwitchOff() {
    Owner().SetActive(false);
    // Stops the countdown, so `OnUpdate` leaves at once until the next `UpdateUI`.
    _timeTick = false;
}

// Title, timer and advert label all follow from one reading of `discounted`, so they cannot
// disagree. Outside the discount the timer is hidden and the tick ends.
void NewPeoplePackIAPItem::UpdateUI() {
    const bool discounted = GameConfig::NewPeoplePackInDiscountedTime();
    const auto& row = discounted ? AllTableExtension::GetNewPeoplePackProduct(DesignTables())
                                 : AllTableExtension::GetNewPeoplePackProductOriginal(DesignTables());
    TxtHeader->SetText(Translate(row.ProductName));
    TimerInfo->SetActive(discounted);
    _timeTick = discounted;
    TxtAdCount->SetText(AdWatch::Label(row.ProductId, IntPrefKey::newPeoplePack_ad_count));
}

void NewPeoplePackIAPItem::OnUpdate() {
    if (!_timeTick) return;
    const float left = GameConfig::GetNewPeoplePackCountDown();
    TxtTime->SetText(FloatExtension::FormatToHMSChinese(left));
    // At zero the item redraws itself. If the discount is over by then, `UpdateUI` takes the
    // original row and clears `_timeTick`, so this happens once; if not, the next update tries
    // again.
    if (left <= 0) UpdateUI();
}

void NewPeoplePackIAPItem::OnBtnBuyClick() {
    OpenOffer(UiWindows::PopUpNewPeoplePack);
}

// Proto pack

void PrototypeIAPItem::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnClick(); }));
}

void PrototypeIAPItem::SwitchOn() {
    Owner().SetActive(true);
    const auto& row = AllTableExtension::GetProtoPackProduct(DesignTables());
    TxtHeader->SetText(Translate(row.ProductName));
    // The row's arguments are shown as they stand, without any number formatting.
    TxtCoin->SetText(row.Arg2);
    TxtDiamond->SetText(row.Arg3);
    TxtAdCount->SetText(AdWatch::Label(row.ProductId, IntPrefKey::protoPack_ad_count));
}

void PrototypeIAPItem::SwitchOff() {
    Owner().SetActive(false);
}

void PrototypeIAPItem::OnBtnClick() {
    UIManager::Instance()->OpenWindow(UiWindows::PopUpProtoPack);
}

}  // namespace Quarn::UI

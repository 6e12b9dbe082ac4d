/*
 * Sells a pack of cards for the sport pack's parts. Opening sets up the button and price and makes
 * one cell per configured part the first time; each later opening only refreshes the cells.
 * Applying checks the collection and the balance again, has the service draw the pack, then takes
 * the price and grants the answer before the rest of the game is told.
 */
#include "economy/offer_packs/pop_up_buy_sport_pack.h"

#include <algorithm>

#include "core/events/event_center.h"
#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/game_config.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/api_extension.h"
#include "data/service/local_service.h"
#include "engine/base/log.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using GameCurrency::CurrencyManager::NeedMoreMoney;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void SportPackPartElementUI::Initialize(const std::string& partId) {
    _partId = partId;
    if (const auto* part = Data::RoverPartsManager::Instance().GetPartByID(partId)) {
        Icon->SetSprite(part->IconModelElement());
    }
    UpdateCom();
}

// The count shows only for an owned part that can still take cards. The other two signs are
// switched independently, so a part that is neither owned nor able to take cards would show both.
void SportPackPartElementUI::UpdateCom() {
    const bool owned = Data::CoreData::BasicUserProgress().IsRoverPartOwn(_partId);
    const int remaining = Backend::LocalService::GetRemainCount(_partId);
    TipsNewPart->SetActive(!owned);
    TipsMax->SetActive(remaining <= 0);
    CountCanvasGroup->SetActive(owned && remaining > 0);
    if (owned) {
        // The smaller number wins: with 3 cards still to take and 10 configured, the cell reads
        // "x3".
        TxtCount->SetText(
            "x" + std::to_string(std::min(remaining, GameConfig::GetSportPackPartCardCountAfterUnlock(_partId))));
    }
}

void PopUpBuySportPack::OnCreate() {
    BasePopUpApply::OnCreate();
    // Prefab is only the template. It stays hidden, and CreateItem switches on each copy that it
    // makes from it.
    Prefab->Owner().SetActive(false);
}

void PopUpBuySportPack::InitTextFields() {
    _uiTextHeader->SetText(GetLocalization("ITEM_NAME_part_pack_speed"));
}

void PopUpBuySportPack::Open(bool isForce) {
    BasePopUpApply::Open(isForce);
    if (GameConfig::SportPackAllClear()) {
        _uiButtonApply->SetInteractable(false);
        _uiTextApply->SetText(Translate("已全收集"));
    } else {
        _uiButtonApply->SetInteractable(true);
        _uiButtonApply->SetIsEnoughCoinsState(NeedMoreMoney(GameConfig::SportPackCost) <= 0);
        _uiTextApply->SetText(GameConfig::SportPackCost.GetFormattedValue(CurrencyIconPosition::Right, 100, true));
    }
    LoadPartElements();
    UpdatePartsElementUI();
}

SportPackPartElementUI& PopUpBuySportPack::CreateItem() {
    Object& clone = Instantiate(Prefab->Owner(), &PartContainer->Owner());
    clone.SetActive(true);
    return *clone.Get<SportPackPartElementUI>();
}

void PopUpBuySportPack::LoadPartElements() {
    // The cells outlive a closing, so without this test every opening would add another full row.
    if (!_items.empty()) return;
    for (const char* partId : GameConfig::SportPackParts) {
        SportPackPartElementUI& item = CreateItem();
        item.Initialize(partId);
        _items.emplace_back(item);
    }
}

void PopUpBuySportPack::UpdatePartsElementUI() {
    for (const auto& item : _items) item->UpdateCom();
}

void PopUpBuySportPack::OnApplyClick() {
    const auto& cost = GameConfig::SportPackCost;
    // Both conditions are tested again here, because Open worked out the button's state and the
    // balance may have changed since.
    if (GameConfig::SportPackAllClear()) return;
    if (NeedMoreMoney(cost) > 0) {
        UIManager::Instance()->ShowTooltip(GetLocalization(InGameText::NOT_ENOUGH_CRYSTALS),
                                           Vec3(_uiButtonApply->Box().WorldCentre(), 0));
        return;
    }
    Log::Info("购买超速礼包");
    // The service first: a pack that it refuses has taken nothing.
    const auto answer = Backend::LocalService::BuySportPack();
    GameCurrency::CurrencyManager::AddCurrency(cost * -1, true);
    Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(answer, true);
    // By now the price is taken and the cards are granted, so listeners and the reward window meet
    // the finished purchase.
    Close();
    Corvane::Event::EventCenter::Instance().Notice(Corvane::Event::EventID::BuySportPackSuccess);
    UIManager::Instance()->OpenWindow(UiWindows::RewardWindow, APIExtension::ToRewardWindowConfig(answer.Rewards()),
                                      false, true);
}

}  // namespace Quarn::UI

/*
 * Confirms one of the day's sales, either an amount of currency or cards of a part. Open fills the
 * window from the configured sale and then listens for changes of the sales; OnUpdate runs the
 * countdown. A change or the end of the day closes the window, and closing ends the listening. A
 * tap checks the balance again, closes, and leaves the purchase to DailySalesManager.
 */
#include "economy/purchase/pop_up_apply_buy_daily.h"

#include <cmath>
#include <stdexcept>

#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/currency_manager.h"
#include "data/currency/text_formatter.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/tables/all_table_extension.h"
#include "economy/sales/daily_sales_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using GameCurrency::CurrencyItem;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
using Tables::EnumDailyRewardType;

namespace {

constexpr int kIconPercent = 100;

/// Whole seconds, rounded up, as "01: 02: 05".
std::string FormatCountdown(float seconds) {
    // For example, 3661.2 seconds become 3662 and read "01: 01: 02". A negative time counts as
    // zero, and the hours do not wrap at 24.
    const auto total = static_cast<long long>(std::ceil(std::max(0.0f, seconds)));
    return Format("{0:00}: {1:00}: {2:00}", total / 3600, total / 60 % 60, total % 60);
}

// Every other type falls to crystals, even a card, so callers must sort out cards first, as
// UnwrapProductData does. HeaderOf follows the same rule.
CurrencyTypes CurrencyOf(EnumDailyRewardType type) {
    switch (type) {
        case EnumDailyRewardType::coin: return CurrencyTypes::COINS;
        case EnumDailyRewardType::keycard: return CurrencyTypes::KEYCARDS;
        default: return CurrencyTypes::CRYSTALS;
    }
}

InGameText HeaderOf(EnumDailyRewardType type) {
    switch (type) {
        case EnumDailyRewardType::coin: return InGameText::COINS;
        case EnumDailyRewardType::keycard: return InGameText::KEYCARDS;
        default: return InGameText::CRYSTALS;
    }
}

}  // namespace

void PopUpApplyBuyDaily::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    BasePopUpApply::SetWindowConfig(config);
    if (auto daily = std::dynamic_pointer_cast<PopUpApplyBuyDailyConfig>(config)) _popUpConfig = std::move(daily);
}

void PopUpApplyBuyDaily::Open(bool isForce) {
    // No sale is set by default. After the first one, a reopening without a configuration shows
    // the last sale again.
    if (!_popUpConfig) throw std::logic_error("PopUpApplyBuyDaily: opened without a sale");
    UnwrapProductData();
    BasePopUpApply::Open(isForce);
    SetInteractiveButton(true);
    // Subscribed only once the window is filled and open. The handler holds a bare this, so the
    // subscription must end before the window does.
    _updated = DailySalesManager::Instance().Updated.Subscribe([this] { OnUpdated(); });
}

void PopUpApplyBuyDaily::Close() {
    BasePopUpApply::Close();
    _updated.End();
}

// Covers a window that is destroyed without being closed first.
void PopUpApplyBuyDaily::OnDestroy() {
    _updated.End();
    BasePopUpApply::OnDestroy();
}

void PopUpApplyBuyDaily::OnUpdated() {
    if (IsActive()) Close();
}

// The two groups of elements exclude each other, and both are set every time because the window is
// reused for either kind of sale.
void PopUpApplyBuyDaily::SwitchToCurrency(bool isCurrency) {
    _uiCard->Owner().SetActive(!isCurrency);
    CardInfo->SetActive(!isCurrency);
    _uiImageProductCurrency->Owner().SetActive(isCurrency);
    _uiTextQuantityCurrency->Owner().SetActive(isCurrency);
}

void PopUpApplyBuyDaily::UnwrapProductData() {
    const DailySaleItemState& state = _popUpConfig->State;
    const EnumDailyRewardType type = state.GetRewardType();
    const bool isCurrency = type != EnumDailyRewardType::card;
    // Hidden first, because only the branch for a part not yet owned shows it. Otherwise it would
    // linger from an earlier sale.
    TipsNewPart->SetActive(false);
    SwitchToCurrency(isCurrency);
    if (isCurrency) {
        const CurrencyTypes currency = CurrencyOf(type);
        _uiImageProductCurrency->SetSprite(SpriteHelperUI::GetRewardSpriteSmallPack(currency));
        _uiProductShine->SetColor(SpriteHelperUI::GetCurrencyColor(currency));
        // The table holds the amount as text, and std::stoi throws if it does not begin with a
        // number.
        const int amount = std::stoi(state.GetTable().Arg1);
        _uiTextHeader->SetText(GetLocalization(HeaderOf(type)));
        _uiTextQuantityCurrency->SetText(
            CurrencyItem(amount, currency).GetFormattedValue(CurrencyIconPosition::Right, kIconPercent, true));
    } else {
        const auto* part = Data::RoverPartsManager::Instance().GetPartByID(state.PartId);
        if (!part) throw std::out_of_range("PopUpApplyBuyDaily: no part " + state.PartId);
        const RarityType rarity = part->Rarity();
        _uiCard->Show(rarity, Sprite::Find(part->IconModelElement()));
        _uiProductShine->SetColor(SpriteHelperUI::GetRarityColor(rarity));
        _uiTextHeader->SetText(GetLocalization(part->LocalizationName()));
        _uiTextQuantityCard->SetText(
            "X" + TextFormatter::FormatPartCards(state.GetCardCount(), rarity, CurrencyIconPosition::Right));
        auto& progress = Data::CoreData::BasicUserProgress();
        if (progress.IsRoverPartOwn(state.PartId)) {
            const auto& parts = Data::RoverPartsManager::Instance();
            const auto* owned = progress.RoverParts().Value().Find(state.PartId);
            // A part without a stored entry counts as level 0.
            const int level = owned && *owned ? (*owned)->Level.Value() : 0;
            // The goal is the card price of the next level: a part at level 3 asks for the price
            // of level 4. At the highest level there is no next price, and -1 is passed instead.
            const int needed =
                level >= parts.PartMaxLevel(state.PartId) ? -1 : parts.GetLevelPrice(state.PartId, level + 1).Cards();
            _uiCard->SetProgress(Data::CardsManager::GetFreeCardsHas(state.PartId), needed);
        } else {
            _uiCard->SetCaption("");
            TipsNewPart->SetActive(true);
        }
    }
    // Reset for each sale. A free one leaves it at 0, which is what lets OnApplyClick go on
    // without looking at the balance.
    _neededCurrency = 0;
    CurrencyItem cost;
    if (state.IsFree()) {
        _uiTextApply->SetText(GetLocalization(InGameText::FREE));
        _uiButtonApply->SetIsEnoughCoinsState(true);
    } else {
        cost = state.CalculateCost();
        _neededCurrency = GameCurrency::CurrencyManager::NeedMoreMoney(cost);
        _uiTextApply->SetText(cost.GetFormattedValue(CurrencyIconPosition::Right, kIconPercent, true));
        _uiButtonApply->SetIsEnoughCoinsState(_neededCurrency <= 0);
    }
    _uiTextProductDescription->SetText(FormatCountdown(DailySalesManager::Instance().GetCountDown()));
}

void PopUpApplyBuyDaily::OnUpdate() {
    if (!IsActive()) return;
    const float left = DailySalesManager::Instance().GetCountDown();
    // Closes as soon as the time runs out, so no later tap can reach a sale of the day that has
    // ended.
    if (left <= 0) return Close();
    _uiTextProductDescription->SetText(FormatCountdown(left));
}

void PopUpApplyBuyDaily::OnApplyClick() {
    const DailySaleItemState& state = _popUpConfig->State;
    // The balance may have changed since the window was filled, so the shortage is counted again.
    // A free sale keeps the 0 set there.
    if (!state.IsFree()) _neededCurrency = GameCurrency::CurrencyManager::NeedMoreMoney(state.CalculateCost());
    if (_neededCurrency != 0) {
        std::optional<InGameText> tip;
        switch (state.CalculateCost().CurrencyType()) {
            case CurrencyTypes::KEYCARDS: tip = InGameText::NOT_ENOUGH_KEYCARDS; break;
            case CurrencyTypes::CRYSTALS: tip = InGameText::NOT_ENOUGH_CRYSTALS; break;
            case CurrencyTypes::COINS: tip = InGameText::NOT_ENOUGH_MONEY; break;
            // For a currency without a text of its own no tooltip appears, but the purchase is
            // still refused.
            default: break;
        }
        if (tip)
            UIManager::Instance()->ShowTooltip(GetLocalization(*tip), Vec3(_uiButtonApply->Box().WorldCentre(), 0));
        return;
    }
    SetInteractiveButton(false);
    Log::Info(Format("购买每日特惠:{0}", state.ID));
    // Copied out first, so that the purchase does not depend on the configuration once the window
    // has closed.
    const int id = state.ID;
    // Closing first ends the subscription, so a change of the sales during Buy does not call back
    // into this window. Open makes the button usable again next time.
    Close();
    DailySalesManager::Instance().Buy(id);
}

}  // namespace Quarn::UI

/*
 * Confirms an exchange of currency. The configuration must be set before Open, which fills the
 * window from it. A tap compares price and balance again, then closes, exchanges and shows the
 * amount in a reward window.
 */
#include "economy/purchase/pop_up_apply_buy_coins.h"

#include <stdexcept>

#include "core/texts/text_presets.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using GameCurrency::CurrencyManager::NeedMoreMoney;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

constexpr int kIconPercent = 100;

}  // namespace

void PopUpApplyBuyCoins::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    BasePopUpApply::SetWindowConfig(config);
    if (auto exchange = std::dynamic_pointer_cast<PopUpApplyBuyCoinsConfig>(config))
        _popUpContent = std::move(exchange);
}

void PopUpApplyBuyCoins::Open(bool isForce) {
    // There is no default exchange, so a first opening without a configuration fails before the
    // window is shown.
    if (!_popUpContent) throw std::logic_error("PopUpApplyBuyCoins: opened without an exchange");
    UnwrapPrice();
    BasePopUpApply::Open(isForce);
}

void PopUpApplyBuyCoins::UnwrapPrice() {
    const auto& item = _popUpContent->CurrencyDataItem;
    _uiContainerCurrency->Instance(item);
    _uiTextHeader->SetText(item.Title);
    _uiTextApply->SetText(item.BuyCurrency.GetFormattedValue(CurrencyIconPosition::Right, kIconPercent, true));
    _neededCrystals = NeedMoreMoney(item.BuyCurrency);
    _animation->SetBackground(static_cast<int>(item.SortPosition));
    _uiButtonApply->SetIsEnoughCoinsState(_neededCrystals == 0);
}

void PopUpApplyBuyCoins::OnApplyClick() {
    const auto& item = _popUpContent->CurrencyDataItem;
    // Counted afresh, since the balance may have changed while the window was open. The result
    // also goes into the tooltip as the number missing.
    _neededCrystals = NeedMoreMoney(item.BuyCurrency);
    if (_neededCrystals != 0) {
        UIManager::Instance()->ShowTooltip(GetLocalization(InGameText::NOT_ENOUGH_CRYSTALS, _neededCrystals),
                                           Vec3(_uiTooltipNotEnough->WorldCentre(), 0));
        return;
    }
    SetInteractiveButton(false);
    // Close leaves _popUpContent in place, so the reference to the item stays good for the lines
    // below.
    Close();
    Data::CoreData::BasicUserProgress().ExchangeCurrency(item.ID);
    // This bundle only tells the reward window what to show. The exchange itself was made by its
    // ID above.
    Data::CompositeResource bought;
    bought.CurrencyItems().Add(item.GameCurrency.CurrencyType(), item.GameCurrency.Price());
    RewardWindowConfig::Bundles bundles{bought};
    auto config = std::make_shared<RewardWindowConfig>();
    config->SetChestsData(std::move(bundles), ChestType::AsIs, false);
    UIManager::Instance()->OpenWindow(UiWindows::RewardWindow, config);
}

// Undoes the lock that OnApplyClick puts on the button, so the reused window does not reopen with
// a dead one.
void PopUpApplyBuyCoins::Close() {
    BasePopUpApply::Close();
    SetInteractiveButton(true);
}

}  // namespace Quarn::UI

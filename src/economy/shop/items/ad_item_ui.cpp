/*
 * Shows one advert offer and passes a click on to `AdSalesManager`. SetCom keeps the state and
 * redraws everything from it, so the button plays the advert of the offer last set, and a change
 * in that offer shows only after another SetCom.
 */
#include "economy/shop/items/ad_item_ui.h"

#include "core/texts/translate.h"
#include "economy/advert_offers/ad_sales_manager.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

void AdItemUI::OnCreate() {
    Keep(BtnWatch->Clicked.Subscribe([this] { OnBtnClick(); }));
}

void AdItemUI::SetCom(const AdSaleState& state) {
    _state = state;
    const AdSalesManager& manager = AdSalesManager::Instance();
    const GameCurrency::CurrencyItem reward = state.GetReward();
    const CurrencyTypes currency = reward.CurrencyType();
    Icon->SetSprite(SpriteHelperUI::GetCurrencySpriteMiniPack(currency));
    const Color color =
        currency == CurrencyTypes::KEYCARDS ? _keycardColor : SpriteHelperUI::GetCurrencyColor(currency);
    // Only the hue follows the reward; the alpha already on the image is kept.
    BackLight->SetColor(color.WithAlpha(BackLight->GetColor().a));
    Particle->settings.color = color;
    TxtCount->SetText("x" + std::to_string(reward.Price()));

    const bool isComplete = state.IsComplete();
    const bool canWatch = manager.CanWatch(state);
    TipsComplete->SetActive(isComplete);
    // Complete outranks the other two: a finished offer shows neither the lock nor the progress,
    // whatever its state says about them.
    StateLocked->SetActive(state.IsLocked() && !isComplete);
    const auto& row = state.GetTable();
    ProgressInfo->SetActive(row.ProgressAd && !isComplete && !canWatch);
    if (row.ProgressAd) Slider->SetCount(manager.GetTotalWatchTimes(), row.ProgressNeed);
    BtnWatch->Owner().SetActive(canWatch);
    BtnWatch->Label().SetText(Translate("<sprite=0>观看"));
}

void AdItemUI::OnBtnClick() {
    AdSalesManager::Instance().WatchAD(_state);
}

}  // namespace Quarn::UI

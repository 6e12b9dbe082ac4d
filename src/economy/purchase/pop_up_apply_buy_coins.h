#pragma once

#include <memory>

#include "data/catalogue/currency_exchange_data_item.h"
#include "economy/shop/effects/apply_action_item_animation.h"
#include "ui/popups/base_pop_ups.h"
#include "ui/widgets/currency_item_ui.h"

namespace Quarn::UI {

/// The exchange that the pop-up confirms.
struct PopUpApplyBuyCoinsConfig : BaseWindowConfig {
    Data::DataItem::CurrencyExchangeDataItem CurrencyDataItem;
};

/// Confirms a pack of coins or keycards for crystals. With crystals short it says how many are missing and spends
/// nothing.
class PopUpApplyBuyCoins final : public BasePopUpApply {
public:
    static void Build(PopUpApplyBuyCoins& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;
    void Close() override;

private:
    void UnwrapPrice();
    void OnApplyClick() override;

    Engine::Ref<Engine::UiRect> _uiTooltipNotEnough;
    /// The pack's picture and the amount that it brings.
    Engine::Ref<CurrencyItemUI> _uiContainerCurrency;
    /// The glow behind the picture, styled by the pack's place in the shop.
    Engine::Ref<ApplyActionItemAnimation> _animation;
    std::shared_ptr<PopUpApplyBuyCoinsConfig> _popUpContent;
    int _neededCrystals = 0;
};

}  // namespace Quarn::UI

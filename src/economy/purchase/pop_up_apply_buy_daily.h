#pragma once

#include <memory>

#include "data/offers/sale_states.h"
#include "ui/kit/gauges.h"
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// The day's sale that the pop-up confirms.
struct PopUpApplyBuyDailyConfig : BaseWindowConfig {
    DailySaleItemState State;
};

/// Confirms one of the day's sales, with the time left of the day. It closes itself whenever the sales change and when
/// the day ends, so it never sells what is gone.
class PopUpApplyBuyDaily final : public BasePopUpApply {
public:
    static void Build(PopUpApplyBuyDaily& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;
    void Close() override;

private:
    void OnDestroy() override;
    void OnUpdate() override;
    void UnwrapProductData();
    void SwitchToCurrency(bool isCurrency);
    void OnApplyClick() override;
    void OnUpdated();

    Engine::Ref<Engine::Image> _uiImageProductCurrency;
    Engine::Ref<Kit::Card> _uiCard;
    Engine::Ref<Engine::Image> _uiProductShine;
    Engine::Ref<Engine::Text> _uiTextQuantityCard;
    Engine::Ref<Engine::Text> _uiTextQuantityCurrency;
    Engine::Ref<Engine::Text> _uiTextProductDescription;
    Engine::Ref<Engine::Object> TipsNewPart;
    Engine::Ref<Engine::Object> CardInfo;
    std::shared_ptr<PopUpApplyBuyDailyConfig> _popUpConfig;
    int _neededCurrency = 0;
    Engine::Subscription _updated;
};

}  // namespace Quarn::UI

#pragma once

#include <memory>
#include <string>

#include "data/currency/currency_item.h"
#include "data/service/answers.h"
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// The supply box that the pop-up sells: the keycards for one box, and the `partPack` row.
struct PopUpBuyPackConfig : BaseWindowConfig {
    GameCurrency::CurrencyItem Price;
    std::string Header;
    int PartPackID = 0;
};

/// Confirms a purchase of supply boxes for keycards: all the boxes of the row at once, opened in one reward window. A
/// box that the service cannot open spends nothing and frees the buttons again.
class PopUpBuyPack final : public BasePopUpApply {
public:
    static void Build(PopUpBuyPack& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;
    void Close() override;

private:
    void UpdateUI();
    void OnApplyClick() override;
    void HandleRequest(const Backend::ProfileAndRewardResponse& answer);
    GameCurrency::CurrencyItem Total() const;

    Engine::Ref<Engine::Text> _uiTextBuyAdditional;
    Engine::Ref<Engine::UiRect> _uiTooltipPlace;
    Engine::Ref<Engine::Image> _uiImageChest;
    std::shared_ptr<PopUpBuyPackConfig> config;
    bool _isRequestingReward = false;
};

}  // namespace Quarn::UI

#pragma once

#include <functional>
#include <memory>

#include "data/currency/currency_item.h"
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// What the prize wheel hands its shortage pop-up: crystals to offer a spin paid with them, any other currency to send
/// the player to the shop, and what the button does with it.
struct NotEnoughBellWindowConfig : BaseWindowConfig {
    GameCurrency::CurrencyItem CurrencyToShow;
    std::function<void(const GameCurrency::CurrencyItem&)> OnClick;
};

/// The wheel's word that bells are missing. With crystals enough it offers the spin for them; without, the shop. It
/// needs a configuration at every opening.
class PopUpNotEnoughBell final : public BasePopUpApply {
public:
    static void Build(PopUpNotEnoughBell& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;

private:
    void InitTextFields() override;
    void OnApplyClick() override;

    std::shared_ptr<NotEnoughBellWindowConfig> _windowConfig;
    Engine::Ref<Engine::Text> _uiTextPropose;
};

}  // namespace Quarn::UI

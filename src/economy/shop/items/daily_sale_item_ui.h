#pragma once

#include "data/offers/sale_states.h"
#include "ui/kit/controls.h"
#include "ui/widgets/card_slider_animation_ui.h"

namespace Quarn::UI {

/// One of the day's sales: currency, or cards of a part with the player's way to its next level, its price or "free",
/// and whether it is bought or can no longer be.
class DailySaleItemUI final : public Engine::Component {
public:
    static DailySaleItemUI& Create(Kit::Under parent, std::string name, const Kit::At& at);

    /// Throws for a sale of a kind that it cannot show.
    void SetCom(const DailySaleItemState& state);
    const DailySaleItemState& State() const { return _state; }
    /// Asks to confirm the sale, unless it is bought or has nothing to give.
    void OnBtnClick();
    void SwitchToCurrency(bool isCurrency);
    /// The picture and colour of what the sale gives; none and white for what it cannot show.
    void GetProductSpriteAndColor(std::optional<Engine::Sprite>& sprite, Engine::Color& color) const;

    Engine::Ref<Engine::Image> ImgShine;
    Engine::Ref<Engine::Image> CurrencyIcon;
    Engine::Ref<Engine::Image> PartIcon;
    Engine::Ref<Engine::Text> TxtCount;
    Engine::Ref<Engine::Text> TxtPrice;
    Engine::Ref<Engine::Object> CurrencyIconCanvasGroup;
    Engine::Ref<Engine::Object> PartIconCanvasGroup;
    Engine::Ref<Engine::Object> TipsComplete;
    Engine::Ref<Engine::Object> TipsLocked;
    Engine::Ref<Engine::Object> TipsFull;
    Engine::Ref<Engine::Object> TipsCostInfo;
    Engine::Ref<Engine::Object> TipsNewPart;
    Engine::Ref<Kit::PushButton> BtnBuy;
    Engine::Ref<CardSliderAnimationUI> CardSliderAnimation;

private:
    void OnCreate() override;

    DailySaleItemState _state;
};

}  // namespace Quarn::UI

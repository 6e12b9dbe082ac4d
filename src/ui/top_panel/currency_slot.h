#pragma once

#include "data/currency/currency.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui/kit/elements.h"
#include "ui/tips/tip_options.h"

namespace Quarn::UI {

class AccrualParticlesControllerUI;
class BaseCurrencySlotAnimationUI;
class UITipAnchorComponent;

/// The counter of one currency, which counts to each new value with a little show.
class CurrencySlot : public Engine::UiComponent {
public:
    static constexpr char TIP_TEXT_FORMAT[] = "BUBBLE_CURRENCY_{0}";

    /// A pill whose click explains the currency. At its best 72 high.
    static CurrencySlot& Create(Kit::Under parent, std::string name, const Kit::At& at);
    /// A bar toward the next stage of the star road, which takes no clicks.
    static CurrencySlot& CreateForStars(Kit::Under parent, std::string name, const Kit::At& at);

    /// Shows the bar balance as it is now. It does not follow it.
    void Setup(GameCurrency::Currency& model);
    CurrencyTypes CurrencyType() const { return _currencyType; }
    int FormattedCount() const { return _currentCurrencyValue; }
    /// With the show.
    void SetFormattedCount(int value);
    /// At once.
    virtual void SetCurrencyValue(int value);
    void SetCurrencyIcon(CurrencyTypes type);

    void SetTipAnchor(TipAnchor anchor);
    void SetButtonsState(bool isActive);
    /// False for a counter without a tip.
    bool TryShowTip();
    void ShowOrHideTip();

    /// In the world.
    Engine::Vec3 CurrencyIconPosition() const { return _currencyIcon->Owner().Position(); }
    Engine::Vec2 CurrencyIconSize() const { return _currencyIcon->Box().Size(); }
    Engine::UiRect& ViewContainer() const { return Box(); }
    Engine::CanvasGroup& CanvasGroup() const { return Owner().GetOrAdd<Engine::CanvasGroup>(); }
    Engine::Image& Background() const { return *_background; }
    BaseCurrencySlotAnimationUI* CurrencySlotAnimation() const;

    // This counter has no particles of its own, and needs no warning that currency is on its way.
    AccrualParticlesControllerUI* AccrualParticleController() const { return nullptr; }
    float AnimationPrewarmTime() const { return 0; }
    void PlayAddCurrencyAnimation(bool) {}

private:
    void OnCreate() override;
    std::string TipText() const;

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _currencyIcon;
    Engine::Ref<Engine::Text> _currencyLabel;
    // These three may be absent.
    Engine::Ref<Engine::Button> _uiButtonAddCurrency;
    Engine::Ref<BaseCurrencySlotAnimationUI> _currencySlotAnimation;
    Engine::Ref<UITipAnchorComponent> _tipAnchor;

    CurrencyTypes _currencyType{};
    int _currentCurrencyValue = 0;
    Engine::Tween _sequence;
};

}  // namespace Quarn::UI

#pragma once

#include <functional>
#include <optional>

#include "data/currency/currency.h"
#include "engine/ui/image.h"
#include "ui/motion/element_animations.h"

namespace Quarn::UI {

class CustomSliderUI;
class UIMaterialPropertyHandler;

/// The change that a counter is about to show.
struct CurrencySlotAnimationConfig {
    static CurrencySlotAnimationConfig GetSimpleConfig(int toValue) { return {.ToValue = toValue}; }
    static CurrencySlotAnimationConfig GetCoinsSlotConfig(int fromValue, int toValue) {
        return {.ToValue = toValue, .FromValue = fromValue};
    }
    /// `min` and `max` are the ends of the star road's bar.
    static CurrencySlotAnimationConfig GetStarSlotConfig(int from, int to, int min, int max) {
        return {.ToValue = to, .FromValue = from, .MinValue = min, .MaxValue = max};
    }

    CurrencyTypes CurrencyType = CurrencyTypes::COINS;
    int ToValue = 0;
    std::optional<int> FromValue;
    std::optional<int> MinValue;
    std::optional<int> MaxValue;
};

/// The show of a counter whose value changes: the icon flashes and pops up, then punches back.
class BaseCurrencySlotAnimationUI : public BaseWindowElementAnimationUI {
public:
    using Setter = std::function<void(int)>;

    explicit BaseCurrencySlotAnimationUI(Engine::Image& icon);

    /// `setter` puts a value on the counter. It is called at once with the currency's bar balance.
    virtual void Setup(const GameCurrency::Currency& currency, Setter setter);
    void SetupAnimation(const CurrencySlotAnimationConfig& config) { _config = config; }
    /// Killing the show snaps the icon back.
    Engine::Tween GetAnimationSequence() override;
    void PlaySequence() { GetAnimationSequence().Play(); }
    bool IsPlaying() const { return _sequence.IsPlaying(); }

    Engine::Event<> Completed;

protected:
    virtual void InitialCallback() { _setter(_config.ToValue); }
    virtual Engine::Tween GetIconScaleSequence();
    virtual Engine::Tween GetIconPunchSequence();

    CurrencySlotAnimationConfig _config;
    Engine::Transient<Setter> _setter;

private:
    void OnAttach() override;
    void ResetAnimation();

    Engine::Ref<Engine::Image> _currencyIcon;
    Engine::Ref<UIMaterialPropertyHandler> _materialPropertyHandler;
    Engine::Tween _sequence;
};

/// Counts a gain up during the punch; a loss shows at once. Needs a from value.
class CurrencySlotCoinsAnimationUI final : public BaseCurrencySlotAnimationUI {
public:
    /// A gain of `DeltaCap` or more is counted in `DurationCap` seconds, a smaller one in less.
    static constexpr float DeltaCap = 100;
    static constexpr float DurationCap = 1;

    using BaseCurrencySlotAnimationUI::BaseCurrencySlotAnimationUI;

private:
    void InitialCallback() override;
    Engine::Tween GetIconPunchSequence() override;
};

/// Moves the star road's bar with the punch, under a shine that shrinks away. Needs a from value and a maximum.
class CurrencySlotStarAnimationUI final : public BaseCurrencySlotAnimationUI {
public:
    CurrencySlotStarAnimationUI(Engine::Image& icon, CustomSliderUI& slider, Engine::UiRect& shine);

    void Setup(const GameCurrency::Currency& currency, Setter setter) override;
    /// Shows one star more than the player has, to preview the motion.
    void PlayStarSequence();

private:
    void InitialCallback() override;
    Engine::Tween GetIconPunchSequence() override;
    void ShowNewStars();

    Engine::Ref<CustomSliderUI> _customSlider;
    Engine::Ref<Engine::UiRect> _customSliderShine;
};

}  // namespace Quarn::UI

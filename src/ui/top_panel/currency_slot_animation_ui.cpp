/*
 * Builds a counter's show as one sequence: a start callback, the icon growing with a white flash,
 * the punch back to size, then Completed. The coin and star versions override the start callback
 * and the punch, where coins count up and stars move the bar. Numbers reach the counter through
 * the setter from Setup, and the config from SetupAnimation is read partly while the sequence is
 * built and partly while it plays. Both calls therefore have to come before the show.
 */
#include "ui/top_panel/currency_slot_animation_ui.h"

#include "data/catalogue/reward_road_manager.h"
#include "data/currency/currency_manager.h"
#include "engine/tween/tweens.h"
#include "ui/widgets/custom_slider_ui.h"
#include "ui/widgets/ui_material_property_handler.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopTime = 0.2f;
constexpr float kPunchTime = 0.2f;
constexpr float kShineTime = 0.6f;

const GameCurrency::Currency& StarBalance() {
    return GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::STARS);
}

}  // namespace

BaseCurrencySlotAnimationUI::BaseCurrencySlotAnimationUI(Image& icon) : _currencyIcon(icon) {}

void BaseCurrencySlotAnimationUI::OnAttach() {
    // GetIconScaleSequence and ResetAnimation use this handler without a check, so the component
    // must be attached before a sequence is built.
    _materialPropertyHandler = UIMaterialPropertyHandler::AddWhitening(*_currencyIcon);
}

void BaseCurrencySlotAnimationUI::Setup(const GameCurrency::Currency& currency, Setter setter) {
    _setter = std::move(setter);
    _setter(currency.BarBalanceItem().Price());
}

Tween BaseCurrencySlotAnimationUI::GetAnimationSequence() {
    return _sequence = BeginSequence()
                           .AppendCallback([this] { InitialCallback(); })
                           .Append(GetIconScaleSequence())
                           .Append(GetIconPunchSequence())
                           .AppendCallback([this] { Completed.Raise(); })
                           .OnKill([this] { ResetAnimation(); });
}

// The icon starts fully white and fades to its own colours in the same 0.2 seconds in which it
// grows to 1.2 times its size.
Tween BaseCurrencySlotAnimationUI::GetIconScaleSequence() {
    return Tween::Sequence(*this)
        .Append(Tweens::Scale(_currencyIcon->Owner(), kPopScale, kPopTime))
        .Join(_materialPropertyHandler->DOValue(0, kPopTime).From(1.0f))
        .SetEase(Ease::InQuad);
}

Tween BaseCurrencySlotAnimationUI::GetIconPunchSequence() {
    return Tween::Sequence(*this)
        .Append(Tweens::Scale(_currencyIcon->Owner(), 1.0f, kPunchTime))
        .SetEase(Ease::OutBack);
}

// A kill can come at any point of the show, so both things it changes on the icon are put back:
// scale to 1 and whitening to 0.
void BaseCurrencySlotAnimationUI::ResetAnimation() {
    _currencyIcon->Owner().SetLocalScale(1.0f);
    _materialPropertyHandler->SetFloat(0);
}

void CurrencySlotCoinsAnimationUI::InitialCallback() {
    BaseCurrencySlotAnimationUI::InitialCallback();
    // The base call has just put the final value on the counter. This takes it back, so that the
    // count has somewhere to start.
    if (_config.FromValue) _setter(*_config.FromValue);
}

// The from value is read while the sequence is built, so a config without one throws here, before
// anything plays.
Tween CurrencySlotCoinsAnimationUI::GetIconPunchSequence() {
    // In doubles, because a float cannot hold every balance.
    const double from = _config.FromValue.value();
    const double gain = _config.ToValue - from;
    // From 250 to 275 the gain is 25 and the count takes 0.25 seconds. A gain of 300 gives 3, cut
    // to 1, and a loss of 40 gives -0.4, raised to 0.
    const float duration = Clamp(static_cast<float>(gain) / DeltaCap, 0.0f, DurationCap);
    // The cast drops the fraction: halfway from 250 to 275 is 262.5, shown as 262. At the end the
    // sum is exactly the final value.
    const auto count = [this, from, gain](float way) { _setter(static_cast<int>(from + gain * way)); };
    return BaseCurrencySlotAnimationUI::GetIconPunchSequence().Join(Tweens::Value(*this, 0.0f, 1.0f, duration, count));
}

CurrencySlotStarAnimationUI::CurrencySlotStarAnimationUI(Image& icon, CustomSliderUI& slider, UiRect& shine)
    : BaseCurrencySlotAnimationUI(icon), _customSlider(slider), _customSliderShine(shine) {}

void CurrencySlotStarAnimationUI::Setup(const GameCurrency::Currency& currency, Setter setter) {
    BaseCurrencySlotAnimationUI::Setup(currency, std::move(setter));
    const auto stage = Data::RewardRoadManager::Instance().BarStage();
    _customSlider->SetMinValue(static_cast<float>(stage.previous));
    _customSlider->SetMaxValue(static_cast<float>(stage.stopping));
    // The bar takes its value from the star balance, whichever currency was passed in.
    _customSlider->SetValue(static_cast<float>(StarBalance().BarBalanceItem().Price()));
}

// Starts from Balance, where Setup uses the bar balance, and changes neither. With 7 stars the
// show runs from 7 to 8.
void CurrencySlotStarAnimationUI::PlayStarSequence() {
    const int stars = StarBalance().Balance().Value();
    const auto stage = Data::RewardRoadManager::Instance().BarStage();
    SetupAnimation(CurrencySlotAnimationConfig::GetStarSlotConfig(stars, stars + 1, stage.previous, stage.stopping));
    PlaySequence();
}

void CurrencySlotStarAnimationUI::InitialCallback() {
    BaseCurrencySlotAnimationUI::InitialCallback();
    if (_config.MinValue) _customSlider->SetMinValue(static_cast<float>(*_config.MinValue));
    if (_config.MaxValue) _customSlider->SetMaxValue(static_cast<float>(*_config.MaxValue));
    if (!_config.FromValue) return;
    _customSlider->SetValue(static_cast<float>(*_config.FromValue));
    _setter(*_config.FromValue);
}

// ShowNewStars comes first, so the bar is already at its new value while the shine shrinks. The
// shine takes 0.6 seconds against 0.2 for the punch, so Completed waits for the shine.
Tween CurrencySlotStarAnimationUI::GetIconPunchSequence() {
    const Tween shrinking = Tweens::Property(*_customSliderShine, &UiRect::Width, &UiRect::SetWidth, 0, kShineTime);
    return BaseCurrencySlotAnimationUI::GetIconPunchSequence()
        .PrependCallback([this] { ShowNewStars(); })
        .Join(shrinking.SetEase(Ease::InQuad));
}

void CurrencySlotStarAnimationUI::ShowNewStars() {
    const int gain = _config.ToValue - _config.FromValue.value();
    _customSlider->SetValue(static_cast<float>(_config.ToValue));
    _setter(_config.ToValue);
    // Beyond the bar's maximum the helper is given a gain of 1 instead of the real one. With a
    // maximum of 20, going from 18 to 23 passes 1, while 18 to 20 passes 2.
    const bool pastTheEnd = gain != 0 && _config.ToValue > _config.MaxValue.value();
    CustomSliderUIHelper::SnapToValue(*_customSlider, *_customSliderShine, pastTheEnd ? 1 : gain);
}

}  // namespace Quarn::UI

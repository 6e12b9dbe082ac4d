/*
 * Keeps the number a counter shows and moves it to new values. Setup hands the animation a setter
 * that leads back to SetCurrencyValue, so each step of a show updates the label and the stored
 * number together. SetFormattedCount builds the next show from that stored number, and on a slot
 * with an animation it needs Setup to have run first.
 */
#include "ui/top_panel/currency_slot.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/reward_road_manager.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/top_panel/currency_slot_animation_ui.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

void CurrencySlot::OnCreate() {
    if (_uiButtonAddCurrency) Keep(_uiButtonAddCurrency->Clicked.Subscribe([this] { ShowOrHideTip(); }));
    if (_currencySlotAnimation) _currencySlotAnimation->SetInitialValues();
}

void CurrencySlot::Setup(GameCurrency::Currency& model) {
    // An earlier show must not go on writing its values over the new balance.
    _sequence.Kill();
    _currencyType = model.CurrencyType();
    SetCurrencyValue(model.BarBalanceItem().Price());
    SetCurrencyIcon(_currencyType);
    if (_currencySlotAnimation) _currencySlotAnimation->Setup(model, [this](int value) { SetCurrencyValue(value); });
}

void CurrencySlot::SetFormattedCount(int value) {
    // First, because the shown value is on its way to another for as long as a show runs.
    _sequence.Kill(true);
    if (value == _currentCurrencyValue) return;
    if (!_currencySlotAnimation) return SetCurrencyValue(value);

    // The star bar needs the ends of its stage besides the two values, and ShowNewStars reads the
    // maximum without a check. Other currencies only count.
    if (_currencyType == CurrencyTypes::STARS) {
        const auto stage = Data::RewardRoadManager::Instance().BarStage();
        _currencySlotAnimation->SetupAnimation(CurrencySlotAnimationConfig::GetStarSlotConfig(
            _currentCurrencyValue, value, stage.previous, stage.stopping));
    } else {
        _currencySlotAnimation->SetupAnimation(
            CurrencySlotAnimationConfig::GetCoinsSlotConfig(_currentCurrencyValue, value));
    }
    _sequence = _currencySlotAnimation->GetAnimationSequence().Play();
}

void CurrencySlot::SetCurrencyValue(int value) {
    _currentCurrencyValue = value;
    _currencyLabel->SetText(std::to_string(value));
}

void CurrencySlot::SetCurrencyIcon(CurrencyTypes type) {
    _currencyIcon->SetSprite(SpriteHelperUI::GetCurrencyImage(type));
}

void CurrencySlot::SetTipAnchor(TipAnchor anchor) {
    if (_tipAnchor) _tipAnchor->SetTipAnchor(anchor);
}

void CurrencySlot::SetButtonsState(bool isActive) {
    if (_uiButtonAddCurrency) _uiButtonAddCurrency->SetInteractable(isActive);
    // The button that toggles the tip no longer reacts, so the tip is closed along with it.
    if (_tipAnchor && !isActive) _tipAnchor->Close(false);
}

// True says only that there is a tip anchor. Show may still have done nothing, because a tip was
// already up or showing was locked.
bool CurrencySlot::TryShowTip() {
    if (_tipAnchor) _tipAnchor->Show(TipText());
    return _tipAnchor != nullptr;
}

void CurrencySlot::ShowOrHideTip() {
    if (_tipAnchor) _tipAnchor->RotateStates(TipText());
}

std::string CurrencySlot::TipText() const {
    return Presets::TextPresets::GetLocalization(Format(TIP_TEXT_FORMAT, _currencyType));
}

BaseCurrencySlotAnimationUI* CurrencySlot::CurrencySlotAnimation() const {
    return _currencySlotAnimation;
}

}  // namespace Quarn::UI

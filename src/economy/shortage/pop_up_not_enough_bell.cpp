#include "economy/shortage/pop_up_not_enough_bell.h"

#include <cstdlib>
#include <stdexcept>

#include "core/texts/text_presets.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using GameCurrency::CurrencyItem;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

constexpr int kAmountIconSize = 100;

}  // namespace

void PopUpNotEnoughBell::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    BasePopUpApply::SetWindowConfig(config);
    _windowConfig = std::dynamic_pointer_cast<NotEnoughBellWindowConfig>(config);
}

void PopUpNotEnoughBell::Open(bool isForce) {
    // Its texts and its button have no variant to show without the wheel's word.
    if (!_windowConfig) throw std::logic_error("PopUpNotEnoughBell: opened without a NotEnoughBellWindowConfig");
    BasePopUpApply::Open(isForce);
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::IncorrectAction);
}

void PopUpNotEnoughBell::InitTextFields() {
    BasePopUpApply::InitTextFields();
    const CurrencyItem& shown = _windowConfig->CurrencyToShow;
    if (shown.CurrencyType() == CurrencyTypes::CRYSTALS) {
        // The wheel hands the spin's price as a spending, below 0.
        const CurrencyItem price(std::abs(shown.Price()), CurrencyTypes::CRYSTALS);
        _uiTextHeader->SetText(GetLocalization(InGameText::XMAS_ROULETTE_NOT_BELLS));
        _uiTextApply->SetText(price.GetFormattedValue(CurrencyIconPosition::Right, kAmountIconSize, true));
        _uiTextPropose->SetText(GetLocalization(InGameText::XMAS_ROULETTE_SPIN_FOR_CRYSTALS));
    } else {
        _uiTextHeader->SetText(GetLocalization(InGameText::XMAS_ROULETTE_NOT_CRYSTALS));
        _uiTextApply->SetText(GetLocalization(InGameText::TO_SHOP));
        _uiTextPropose->SetText(GetLocalization(InGameText::XMAS_ROULETTE_SPIN_FOR_CRYSTALS_DESCRIPTION));
    }
}

void PopUpNotEnoughBell::OnApplyClick() {
    // Taken first: the click may open the wheel's next pop-up, which brings a configuration of its own.
    const std::shared_ptr<NotEnoughBellWindowConfig> config = _windowConfig;
    Close();
    if (config->OnClick) config->OnClick(config->CurrencyToShow);
}

}  // namespace Quarn::UI

/*
 * Fills and wires a notice about a missing currency. InitTextFields sets the fixed words and
 * InitButtons the clicks, while SetWindowConfig writes the sentence with the amount, the one text
 * that depends on the configuration.
 */
#include "economy/shortage/pop_up_not_enough_resources.h"

#include "core/texts/text_presets.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

constexpr int kAmountIconSize = 100;

}  // namespace

void PopUpNotEnoughResources::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    WindowUI::SetWindowConfig(config);
    _windowConfig = std::dynamic_pointer_cast<NotEnoughResourcesWindowConfig>(config);
    // A null configuration, or one of another type, leaves `_windowConfig` null and the old
    // sentence in place.
    if (!_windowConfig) return;
    const std::string amount =
        _windowConfig->NeededCurrency.GetFormattedValue(CurrencyIconPosition::Right, kAmountIconSize, true);
    _uiTextPropose->SetText(GetLocalization(InGameText::NOT_ENOUGH_MONEY_X_GO_TO_SHOP, amount));
}

void PopUpNotEnoughResources::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonClose, [this] { Close(); });
    BindClick(_uiButtonBackClose, [this] { Close(); });
    // Closes before the shop opens, so that this notice is not left open with it.
    BindClick(_uiButtonToShop, [this] {
        Close();
        UIManager::Instance()->OpenWindow(UiWindows::Shop);
    });
}

void PopUpNotEnoughResources::InitTextFields() {
    WindowUI::InitTextFields();
    _uiTextHeader->SetText(GetLocalization(InGameText::NOT_ENOUGH_MONEY));
    _uiTextToShop->SetText(GetLocalization(InGameText::TO_SHOP));
}

void PopUpNotEnoughResources::Open(bool isForce) {
    WindowUI::Open(isForce);
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::IncorrectAction);
}

}  // namespace Quarn::UI

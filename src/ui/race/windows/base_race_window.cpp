/*
 * Adds the continue button's label and click to the base window's setup; the click goes to a
 * virtual method that derived windows can override.
 */
#include "ui/race/windows/base_race_window.h"

#include "core/texts/text_presets.h"

namespace Quarn::UI {

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void BaseRaceWindow::InitTextFields() {
    _uiTextContinue->SetText(GetLocalization(InGameText::CONTINUE));
    WindowUI::InitTextFields();
}

void BaseRaceWindow::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonContinue, [this] { OnContinueClick(); });
}

}  // namespace Quarn::UI

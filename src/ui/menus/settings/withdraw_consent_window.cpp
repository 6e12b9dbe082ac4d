/*
 * Fills the consent question with localized text and binds its two answers: Yes closes the window,
 * while No puts the game into its reload state.
 */
#include "ui/menus/settings/withdraw_consent_window.h"

#include "core/texts/text_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "ui/kit/controls.h"

namespace Quarn::UI {

using GameModes::GameModeManager;
using GameModes::GameModeState;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void WithdrawConsentWindow::InitTextFields() {
    WindowUI::InitTextFields();
    _uiTextHeader->SetText(GetLocalization(InGameText::GDPR_LABEL));
    _uiTextNo->SetText(GetLocalization(InGameText::NO));
    _uiTextYes->SetText(GetLocalization(InGameText::YES));
    _uiTextGDPR->SetText(GetLocalization(InGameText::GDPR_TEXT));
}

void WithdrawConsentWindow::InitButtons() {
    WindowUI::InitButtons();
    // This handler only closes the window, so the consent stays as it was stored.
    BindClick(_uiButtonYes, [this] { Close(); });
    // The reload forgets the stored consent.
    BindClick(_uiButtonNo, [] { GameModeManager::Instance()->SetGameState(GameModeState::RELOAD_GAME); });
}

}  // namespace Quarn::UI

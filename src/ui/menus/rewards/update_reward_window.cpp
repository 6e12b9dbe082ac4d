/*
 * Closes the window on the first press of its button, and refreshes the shown currency balances
 * whenever it closes.
 */
#include "ui/menus/rewards/update_reward_window.h"

#include "data/currency/currency_manager.h"
#include "ui/widgets/custom_button.h"

using namespace Quarn;

void UpdateRewardWindow::InitButtons() {
    WindowUI::InitButtons();
    // OnSubmitClick leaves the button disabled, so it is enabled again here.
    _submitButton->SetInteractable(true);
    BindClick(_submitButton, [this] { OnSubmitClick(); });
}

void UpdateRewardWindow::OnSubmitClick() {
    // A second click cannot close it twice.
    if (!_submitButton->IsInteractable()) return;
    _submitButton->SetInteractable(false);
    Close();
}

void UpdateRewardWindow::Close() {
    WindowUI::Close();
    GameCurrency::CurrencyManager::SyncAllCurrencyBarBalance();
}

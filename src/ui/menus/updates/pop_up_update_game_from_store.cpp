#include "ui/menus/updates/pop_up_update_game_from_store.h"

#include "ui/kit/controls.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

void PopUpUpdateGameFromStore::InitTextFields() {
    // The same words in every language.
    _uiTextHeader->SetText("Update is available!");
    _uiTextDescription->SetText("Good news! A new version of the game is available.");
    _uiTextButton->SetText("Update");
}

void PopUpUpdateGameFromStore::InitButtons() {
    // In place of the confirmation's own buttons, of which none is bound here: so past them, to the window's own.
    WindowUI::InitButtons();  // NOLINT(bugprone-parent-virtual-call)
    BindClick(_uiButtonUpdate, [this] { OnUpdateClick(); });
}

void PopUpUpdateGameFromStore::OnBackButton() {
    UIManager::Instance()->OpenWindow(UiWindows::PopUpQuitGame);
}

}  // namespace Quarn::UI

/*
 * Builds the consent dialog, with a shield on the left, the question beside it and two buttons
 * below, and keeps the references that the window's text and click setup work on.
 */
#include "ui/kit/kit.h"
#include "ui/menus/settings/withdraw_consent_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void WithdrawConsentWindow::Build(WithdrawConsentWindow& window) {
    const Dialog dialog = AddDialog(window, 1100, 640);
    // Yes and the back key leave; the cross and the backdrop do not.
    dialog.close.Owner().SetActive(false);
    window._uiTextHeader = dialog.title;

    Image& showcase = AddShowcase(dialog.body, "Showcase", At::AlongLeft(300));
    AddIcon(showcase, "Shield", At::Centre(200, 200), "shield");
    // The 360 starts the question 60 past the 300 wide showcase, and the 160 leaves 40 above the
    // 120 high buttons.
    window._uiTextGDPR = AddText(dialog.body, "Question", At::Fill(360, 160, 0, 0), kBody);
    window._uiButtonNo = AddButton(dialog.body, "No", At::BottomLeft(290, 120, 360, 0), Hue::Stop);
    window._uiTextNo = window._uiButtonNo->Label();
    window._uiButtonYes = AddButton(dialog.body, "Yes", At::BottomRight(290, 120), Hue::Go);
    window._uiTextYes = window._uiButtonYes->Label();
    window.HideViewBelow = true;
}

}  // namespace Quarn::UI

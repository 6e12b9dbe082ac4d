#include "ui/kit/kit.h"
#include "ui/menus/settings/gdpr_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void GDPRWindow::Build(GDPRWindow& window) {
    const Dialog dialog = AddDialog(window, 860, 700);
    // Accepting is the way out; there is no cross and the backdrop takes no tap.
    dialog.close.Owner().SetActive(false);
    window._uiTextHeader = dialog.title;

    Image& showcase = AddShowcase(dialog.body, "Showcase", At::Fill(0, 160, 0, 0));
    AddIcon(showcase, "Shield", At::Centre(220, 220, 0, 30), "shield");
    // A caption along the foot of the showcase, where the summary of the terms would stand.
    window._uiTextConsent = AddText(showcase, "Consent", At::Bottom(680, 100, 0, 10), kCaption);
    window._uiButtonPrivacyPolicy =
        AddButton(dialog.body, "PrivacyPolicy", At::BottomLeft(300, 120), Hue::Blue, {}, "document");
    window._uiTextPrivacyPolicy = window._uiButtonPrivacyPolicy->Label();
    window._uiButtonAccept = AddButton(dialog.body, "Accept", At::BottomRight(380, 120), Hue::Go, {}, "check_white");
    window._uiTextAccept = window._uiButtonAccept->Label();
}

}  // namespace Quarn::UI

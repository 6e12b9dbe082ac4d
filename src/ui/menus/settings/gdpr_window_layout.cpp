#include "ui/kit/kit.h"
#include "ui/menus/settings/gdpr_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void GDPRWindow::Build(GDPRWindow& window) {
    const Dialog dialog = AddDialog(window, 1100, 700);
    // Accepting is the way out; there is no cross and the backdrop takes no tap.
    dialog.close.Owner().SetActive(false);
    window._uiTextHeader = dialog.title;

    Image& showcase = AddShowcase(dialog.body, "Showcase", At::AlongLeft(360, 0, 0));
    AddIcon(showcase, "Shield", At::Centre(220, 220), "shield");
    window._uiTextConsent = AddText(dialog.body, "Consent", At::Fill(420, 160, 0, 0), kBody);
    window._uiButtonPrivacyPolicy =
        AddButton(dialog.body, "PrivacyPolicy", At::BottomLeft(340, 120, 420, 0), Hue::Blue, {}, "document");
    window._uiTextPrivacyPolicy = window._uiButtonPrivacyPolicy->Label();
    window._uiButtonAccept = AddButton(dialog.body, "Accept", At::BottomRight(420, 120), Hue::Go, {}, "check_white");
    window._uiTextAccept = window._uiButtonAccept->Label();
}

}  // namespace Quarn::UI

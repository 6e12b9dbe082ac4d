/*
 * Fills the texts of the consent window and leads its accept button to OnPolicyAgree, which ends
 * the window.
 */
#include "ui/menus/settings/gdpr_window.h"

#include "core/settings.h"
#include "core/texts/translate.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "sdk/analytics/zozavo_rirar.h"
#include "ui/kit/controls.h"

namespace Quarn::UI {

using namespace Engine;

void GDPRWindow::InitTextFields() {
    WindowUI::InitTextFields();
    // The Chinese wording is itself the key that Translate is given.
    _uiTextHeader->SetText(Translate("用户协议"));
    _uiTextConsent->SetText(Translate("我们会收集游戏数据，用于改进游戏。"));
    _uiTextAccept->SetText(Translate("同意"));
    _uiTextPrivacyPolicy->SetText(Translate("隐私政策"));
}

void GDPRWindow::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonAccept, [this] { OnPolicyAgree(); });
    // The address is looked up on each click, not once when the button is bound.
    BindClick(_uiButtonPrivacyPolicy, [] {
        if (const std::string page = Quarn::Settings::Text("links.privacyPolicy"); !page.empty()) Device::OpenUrl(page);
    });
    // The terms are accepted as a whole here; the policy and its summary are not offered in this window.
    _uiButtonPrivacyPolicy->Owner().SetActive(false);
    _uiTextConsent->Owner().SetActive(false);
}

void GDPRWindow::OnPolicyAgree() {
    // Stored before the event is raised, so that a listener which starts loading finds the time
    // already set.
    Lumo::ZozavoRirar::Instance().StartLoadingTime = static_cast<float>(Time::Now());
    OnGDPRAccepted.Raise();
    Close();
}

}  // namespace Quarn::UI

#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

namespace Kit {
class PushButton;
}

/// Asks the player to accept the terms of data use. Accepting is the only way out: the back key does nothing.
class GDPRWindow final : public WindowUI {
public:
    static void Build(GDPRWindow& window);

    /// The privacy policy, a page on the developer's server. An empty address leaves its button without effect.

    void OnBackButton() override {}
    /// Marks the moment that loading begins for the analytics, tells the listeners, then closes.
    void OnPolicyAgree();

    /// After the player has accepted, before the window closes.
    Engine::Event<> OnGDPRAccepted;

private:
    void InitTextFields() override;
    void InitButtons() override;

    Engine::Ref<Kit::PushButton> _uiButtonAccept;
    Engine::Ref<Kit::PushButton> _uiButtonPrivacyPolicy;
    Engine::Ref<Engine::Text> _uiTextConsent;
    Engine::Ref<Engine::Text> _uiTextAccept;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextPrivacyPolicy;
};

}  // namespace Quarn::UI

#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

namespace Kit {
class PushButton;
}

/// Asks whether the player withdraws the consent to the use of their data. Yes keeps it; No has the game forget it and
/// start again, so that it is asked for anew.
class WithdrawConsentWindow final : public WindowUI {
public:
    static void Build(WithdrawConsentWindow& window);

private:
    void InitTextFields() override;
    void InitButtons() override;

    Engine::Ref<Kit::PushButton> _uiButtonYes;
    Engine::Ref<Kit::PushButton> _uiButtonNo;
    Engine::Ref<Engine::Text> _uiTextNo;
    Engine::Ref<Engine::Text> _uiTextYes;
    Engine::Ref<Engine::Text> _uiTextGDPR;
    Engine::Ref<Engine::Text> _uiTextHeader;
};

}  // namespace Quarn::UI

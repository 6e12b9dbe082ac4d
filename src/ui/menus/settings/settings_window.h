#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

class SwitcherUI;
namespace Kit {
class PushButton;
}

/// The game's settings: sound effects, music, ghosts and sharing, the language, the consent, gift codes, customer
/// service, the community pages, and the version and the device's id for support. A switch stores its setting the
/// moment it is flipped; there is nothing to confirm. A community page shows its button only when the build names its
/// address.
class SettingsWindow final : public WindowUI {
public:
    static void Build(SettingsWindow& window);

    void Open(bool isForce) override;
    /// Anything opened over the settings replaces them, so they close instead.
    void Minimize(bool withAnimation) override;

    void OpenExchangeWindow();
    /// Shows that it was copied, then puts the bare device id on the clipboard.
    void CopyUserID();
    /// Says so in a toast when the service cannot be reached.
    void OpenCustomer();

protected:
    void OnCreate() override;

private:
    void InitTextFields() override;
    void InitButtons() override;
    /// Gives the columns and the panel the height of the rows that this opening shows.
    void FitToShownRows();

    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextSoundHeader;
    Engine::Ref<Engine::Text> _uiTextMusicHeader;
    Engine::Ref<Engine::Text> _uiTextReplaysHeader;
    Engine::Ref<Engine::Text> _uiTextShareHeader;
    Engine::Ref<Engine::Text> _uiTextSocialHeader;
    Engine::Ref<Engine::Text> _uiTextLanguageHeader;
    Engine::Ref<Engine::Text> _uiTextSelectedLanguage;
    Engine::Ref<Engine::Text> _uiTextHelpshiftHelp;
    Engine::Ref<Engine::Text> _uiTextManualLogin;
    Engine::Ref<Engine::Text> _uiTextGDPR;
    Engine::Ref<Engine::Text> _uiTextAboutVersion;
    Engine::Ref<Engine::Text> _uiTextExchange;
    Engine::Ref<Engine::Text> _uiTextCustomer;

    Engine::Ref<Engine::Button> _uiButtonEmptyBack;
    Engine::Ref<Engine::Button> _uiButtonClose;
    Engine::Ref<Kit::PushButton> _uiButtonDiscord;
    Engine::Ref<Kit::PushButton> _uiButtonReddit;
    Engine::Ref<Kit::PushButton> _uiButtonLanguage;
    Engine::Ref<Kit::PushButton> _uiButtonHelpshiftHelp;
    Engine::Ref<Kit::PushButton> _uiButtonWithdrawConsent;
    Engine::Ref<Kit::PushButton> _uiButtonManualLogin;

    Engine::Ref<SwitcherUI> _uiSwitcherSound;
    Engine::Ref<SwitcherUI> _uiSwitcherMusic;
    Engine::Ref<SwitcherUI> _uiSwitcherReplays;
    Engine::Ref<SwitcherUI> _uiSwitcherShare;

    Engine::Ref<Kit::PushButton> BtnExchange;
    Engine::Ref<Kit::PushButton> BtnCustomer;
    Engine::Ref<Kit::PushButton> BtnCopyUserID;
    Engine::Ref<Engine::Text> TxtUserID;
    Engine::Ref<Engine::Image> ReplayPart;
    Engine::Ref<Engine::Image> SharePart;
    Engine::Ref<Engine::Image> SocialPart;

    Engine::Ref<Engine::UiRect> _panel;
    Engine::Ref<Engine::UiRect> _switchRows;
    Engine::Ref<Engine::UiRect> _sideRows;
    Engine::Ref<Engine::UiRect> _moreButtons;
};

}  // namespace Quarn::UI

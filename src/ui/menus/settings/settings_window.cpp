/*
 * Runs the settings window: switches for sound, music, replays and sharing, and buttons that lead
 * to other windows, web pages and services. InitButtons binds most of the buttons and hides what
 * is not on offer, then fits the layout to the rest. Open loads the stored states into the
 * switches, and from then on each change goes straight back to the place it was read from. The
 * window holds no copy of these settings itself.
 */
#include "ui/menus/settings/settings_window.h"

#include "core/settings.h"
#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/config/game_config.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "engine/device/device.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/kit/controls.h"
#include "ui/widgets/switcher_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

using Audio::VolumeTypes;
using Lumo::LumoSdk;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

constexpr float kToastTime = 1.5f;

// Expects the Chinese wording, not a text that is already translated.
void Toast(const std::string& text) {
    LumoSdk::Instance().ShowToast(Translate(text), false, kToastTime);
}

}  // namespace

void SettingsWindow::OnCreate() {
    WindowUI::OnCreate();
    // These three are bound once and end with the window, while the switches are bound again on
    // each Open.
    Keep(BtnExchange->Clicked.Subscribe([this] { OpenExchangeWindow(); }));
    Keep(BtnCopyUserID->Clicked.Subscribe([this] { CopyUserID(); }));
    Keep(BtnCustomer->Clicked.Subscribe([this] { OpenCustomer(); }));
}

void SettingsWindow::Open(bool isForce) {
    OrvikAudio& sound = OrvikAudio::Instance();
    Data::UserProfile& profile = Data::CoreData::BasicUserProfile();
    // The audio keeps mute flags and the switch shows the opposite, so the value is negated both
    // here and in the handler. A muted channel gives a switch that is off; turning it on passes
    // !true, which is false, and lifts the mute.
    _uiSwitcherSound->Initialize(!sound.IsEffectsMute());
    _uiSwitcherMusic->Initialize(!sound.IsMusicMute());
    _uiSwitcherReplays->Initialize(profile.IsReplaysOn());
    _uiSwitcherShare->Initialize(BoolPlayerPref::Get(BoolPrefKey::ByteDanceShared));
    // Bound after setting them, so that showing the stored state stores nothing.
    WindowActiveSubscriber += _uiSwitcherSound->ChangeStatusEvent.Subscribe(
        [](bool isOn) { OrvikAudio::Instance().SwitchAudioTypeState(VolumeTypes::Effects, !isOn, true); });
    WindowActiveSubscriber += _uiSwitcherMusic->ChangeStatusEvent.Subscribe(
        [](bool isOn) { OrvikAudio::Instance().SwitchAudioTypeState(VolumeTypes::Music, !isOn, true); });
    // The profile is looked up again on each change instead of being captured, so the handler does
    // not depend on the reference taken at opening.
    WindowActiveSubscriber += _uiSwitcherReplays->ChangeStatusEvent.Subscribe(
        [](bool isOn) { Data::CoreData::BasicUserProfile().SetIsReplaysOn(isOn); });
    WindowActiveSubscriber += _uiSwitcherShare->ChangeStatusEvent.Subscribe(
        [](bool isOn) { BoolPlayerPref::Set(BoolPrefKey::ByteDanceShared, isOn, true); });

    // The version and the ID are filled in before the base class opens the window, so it comes up
    // with both in place.
    _uiTextAboutVersion->SetText(LumoSdk::Instance().GetVersionCode());
    TxtUserID->SetText("ID:" + LumoSdk::Instance().GetDeviceUniqueID());
    WindowUI::Open(isForce);
    // Tried on every opening, after the window itself has been opened.
    Lumo::LumoSdkExtension::TryShowInters(LumoSdk::Instance(), Lumo::IntersScene::setting);
}

// The window is not kept in the background: minimizing closes it for good, and it comes back
// through Open, which reads the switches afresh.
void SettingsWindow::Minimize(bool /*withAnimation*/) {
    Close();
}

void SettingsWindow::InitTextFields() {
    WindowUI::InitTextFields();
    _uiButtonManualLogin->Owner().SetActive(false);
    _uiTextSoundHeader->SetText(GetLocalization(InGameText::SOUND));
    _uiTextMusicHeader->SetText(GetLocalization(InGameText::MUSIC));
    _uiTextReplaysHeader->SetText(GetLocalization(InGameText::REPLAYS_SWITCH_HEADER));
    _uiTextSocialHeader->SetText(GetLocalization(InGameText::SOCIAL_HEADER));
    _uiTextLanguageHeader->SetText(GetLocalization(InGameText::LANGUAGE));
    _uiTextSelectedLanguage->SetText(GetLocalization(InGameText::CURRENT_LANGUAGE));
    _uiTextHelpshiftHelp->SetText(GetLocalization(InGameText::HELPSHIFT_CONVERSATION));
    _uiTextGDPR->SetText(GetLocalization(InGameText::GDPR_LABEL));
    // Texts of this window alone, kept under their Chinese wording.
    _uiTextHeader->SetText(Translate("设置"));
    _uiTextShareHeader->SetText(Translate("分享录屏"));
    _uiTextExchange->SetText(Translate("兑换码"));
    _uiTextCustomer->SetText(Translate("客服"));
    _uiTextManualLogin->SetText(Translate("登录"));
}

void SettingsWindow::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonEmptyBack, [this] { Close(); });
    BindClick(_uiButtonClose, [this] { Close(); });
    // Both addresses are read once and copied into the click handlers. The same strings decide
    // below whether the buttons show, so a visible button has an address to open.
    const std::string discord = Quarn::Settings::Text("links.discord");
    const std::string reddit = Quarn::Settings::Text("links.reddit");
    BindClick(_uiButtonDiscord, [discord] { Device::OpenUrl(discord); });
    BindClick(_uiButtonReddit, [reddit] { Device::OpenUrl(reddit); });
    BindClick(_uiButtonLanguage, [] { UIManager::Instance()->OpenWindow(UiWindows::PopUpSelectLanguage); });
    BindClick(_uiButtonWithdrawConsent, [] { UIManager::Instance()->OpenWindow(UiWindows::WithdrawConsent); });

    // A page that this build does not name has no button, and with neither page the row goes too. Help has no
    // action of its own (the customer service button offers it), so it is hidden like the login button.
    _uiButtonDiscord->Owner().SetActive(!discord.empty());
    _uiButtonReddit->Owner().SetActive(!reddit.empty());
    SocialPart->Owner().SetActive(!discord.empty() || !reddit.empty());
    _uiButtonHelpshiftHelp->Owner().SetActive(false);

    LumoSdk& sdk = LumoSdk::Instance();
    // The exchange and the replays depend on the game config, sharing and customer service on what
    // the SDK reports.
    BtnExchange->Owner().SetActive(GameConfig::CanExchange());
    SharePart->Owner().SetActive(sdk.CanRecord());
    ReplayPart->Owner().SetActive(GameConfig::ReplayValid());
    BtnCustomer->Owner().SetActive(sdk.HasCustomerService());
    // Comes last because it works from the parts that are still shown; one switched on or off
    // after it would not be counted.
    FitToShownRows();
}

void SettingsWindow::OpenExchangeWindow() {
    UIManager::Instance()->OpenWindow(UiWindows::PopUpExchange);
}

void SettingsWindow::CopyUserID() {
    Toast("复制成功");
    // The bare ID, without the "ID:" that the window shows in front of it.
    Device::SetClipboardText(LumoSdk::Instance().GetDeviceUniqueID());
}

void SettingsWindow::OpenCustomer() {
    LumoSdk& sdk = LumoSdk::Instance();
    // InitButtons already hides the button when there is no service; asking again covers an answer
    // that has changed since.
    if (!sdk.HasCustomerService()) return;
    // Of the two callbacks only the second does anything: it tells the player that the service is
    // unavailable for now.
    sdk.OpenCustomerService([] {}, [] { Toast("暂不可用"); });
}

}  // namespace Quarn::UI

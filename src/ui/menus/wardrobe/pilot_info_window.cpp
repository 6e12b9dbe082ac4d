/*
 * Runs a window that leaves the outfits and the player's choice to its clothes group. Opening
 * fills the group, Apply has it save the chosen pieces, and the back button has it select the worn
 * outfit again. Both buttons end in Close, which also hides the banner that Open showed and
 * reports the change of panel.
 */
#include "ui/menus/wardrobe/pilot_info_window.h"

#include "core/texts/text_presets.h"
#include "sdk/adverts/sdk_utlis.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/menus/wardrobe/pilot_skin_window_group.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void PilotInfoWindow::OnCreate() {
    WindowUI::OnCreate();
    // The group takes the window's bounds from here to decide which rows get an entrance; without
    // it those bounds are an empty rectangle.
    _clothesGroup->BaseWindow = this;
    _topPanelState.ShowBackButton = true;
    _topPanelState.WindowTitle = InGameText::WINDOW_SUIT_HEADER;
    _topPanelState.ShiftCurrencies = true;
    _topPanelState.ShowBackground = true;
    _topPanelState.OnBackButtonClicked = [this] {
        _clothesGroup->ReturnToDefaultSkin();
        Close();
    };
}

void PilotInfoWindow::InitTextFields() {
    _pilotName->SetText(GetLocalization(InGameText::PILOT));
    _applyCaption->SetText(GetLocalization(InGameText::APPLY));
}

void PilotInfoWindow::InitButtons() {
    BindClick(_applyButton, [this] {
        _clothesGroup->ApplySkin();
        Audio::PlayInterfaceSound(Audio::AudioClipsEnum::ClothesApply);
        Close();
    });
}

void PilotInfoWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    _clothesGroup->Open();
    Lumo::SDKUtlis::ShowBanner(Lumo::BannerScene::Skin);
    Lumo::LumoSdkExtension::TryShowInters(Lumo::LumoSdk::Instance(), Lumo::IntersScene::skin);
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "衣柜");
}

void PilotInfoWindow::Close() {
    WindowUI::Close();
    Lumo::SDKUtlis::HideBanner(Lumo::BannerScene::Skin);
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "主界面");
}

}  // namespace Quarn::UI

/*
 * Opens and closes the shop's sections together with the window and shows a reward when a crystal
 * grant is announced. Opening scrolls the strip back to its start, opens the special offers and
 * then the other sections, and only then turns the event listener on; closing turns it off again.
 * An announced grant passes through HandleEvent, which unpacks the message, to
 * HandleOnPayComplete, which decides whether the reward window opens.
 */
#include "economy/shop/shop_window.h"

#include "core/texts/translate.h"
#include "economy/offers/game_notification.h"
#include "flow/game_manager.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using Corvane::Event::EventID;
namespace Sdk = Lumo::LumoSdkExtension;

void ShopWindow::OnCreate() {
    WindowUI::OnCreate();
    _eventListener.emplace(*this, true);
    // Silent until Open turns it on, so a grant announced while the shop is closed opens no reward
    // window from here.
    _eventListener->DisableAll();
    _topPanelState.ShowBackButton = true;
    _topPanelState.ShowPilotSkinsButton = false;
    _topPanelState.ShowStarRoadButton = false;
    _topPanelState.ShowSettingsButton = false;
    _topPanelState.WindowTitle = Presets::InGameText::WINDOW_SHOP_HEADER;
    _topPanelState.OnBackButtonClicked = [this] { Close(); };
}

void ShopWindow::OnDestroy() {
    WindowUI::OnDestroy();
    if (_eventListener.has_value()) _eventListener->Dispose();
    _eventListener.reset();
}

void ShopWindow::InitTextFields() {
    _removeAdTipsText->SetText(Translate("本版本没有广告：观看即可直接领取"));
}

// The special offers are missing because SpecialOfferSubWindow is not a ShopSubWindow; Open and
// Close call it separately. Every reference is dereferenced, so Build must have filled them first.
std::vector<ShopSubWindow*> ShopWindow::Sections() const {
    return {&*_partPackSubWindow, &*_dailySalesSubWindow, &*_adSalesSubWindow,
            &*_keycardSubWindow,  &*_crystalsSubWindow,   &*_coinSubWindow};
}

void ShopWindow::Open(bool isForce) {
    UiRect& content = *_scrollRect->Content();
    content.SetAnchoredPosition({0, content.AnchoredPosition().y});
    WindowUI::Open(isForce);
    GameNotification::MarkNotificationDone(NotificationName::ShopNew);
    _specialOfferSubWindow->Open();
    for (ShopSubWindow* section : Sections()) section->Open();

    Lumo::LumoSdk& sdk = Lumo::LumoSdk::Instance();
    const bool sellsNoAdverts =
        sdk.Channel() == Lumo::AppChannel::Dovik && sdk.GetChannelName() != Lumo::ChannelName::Oppo;
    _removeAdTips->SetActive(sellsNoAdverts);
    if (_eventListener.has_value()) _eventListener->EnableAll();
    // Paired with OpenMainCameraRenderer in Close, so the two calls have to stay in step.
    if (const auto game = GameManager::Find()) game->CloseMainCameraRenderer();

    Sdk::DotEvent(sdk, Lumo::ShushuEventName::ui_show, Lumo::ShushuFieldName::game_ui);
    Sdk::TryShowInters(sdk, Lumo::IntersScene::shop);
    Sdk::DotEvent(sdk, Lumo::ShushuEventName::panel, Lumo::ShushuFieldName::scene, "商店");
}

void ShopWindow::Close() {
    _specialOfferSubWindow->Close();
    for (ShopSubWindow* section : Sections()) section->Close();
    WindowUI::Close();
    if (_eventListener.has_value()) _eventListener->DisableAll();
    if (const auto game = GameManager::Find()) game->OpenMainCameraRenderer();
}

std::vector<EventID> ShopWindow::EventList() const {
    return {EventID::OnPayComplete};
}

void ShopWindow::HandleEvent(EventID eventId, const std::any& data) {
    if (eventId != EventID::OnPayComplete) return;
    // The pointer form of any_cast gives null for data of another type, so such an event is
    // ignored instead of throwing.
    if (const auto* message = std::any_cast<PayCompleteMessage>(&data)) HandleOnPayComplete(*message);
}

void ShopWindow::HandleOnPayComplete(const PayCompleteMessage& message) {
    // Star pass and pack grants stop here, as does a crystal grant without a reward configuration.
    if (message.ActionType != PayCompleteActionType::AddCrystals || !message.RewardConfig) return;
    UIManager::Instance()->OpenWindow(UiWindows::RewardWindow, message.RewardConfig);
}

}  // namespace Quarn::UI

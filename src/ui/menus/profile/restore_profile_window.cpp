/*
 * Fills the window with another account's name, counts and wallet, and drives the moves between
 * its panels. The configuration has to come first: SetWindowConfig stores it, InitTextFields reads
 * the name and numbers from it, and Open turns its wallet into currency models for the slots. The
 * clicks bound in InitButtons then pass through ShowPanel, which leaves one panel active at a
 * time, until an answer on a confirmation closes the window.
 */
#include "ui/menus/profile/restore_profile_window.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/currency/text_formatter.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "ui/kit/controls.h"
#include "ui/lists/collection_instantiator.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/widgets/custom_slider_ui.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using GameCurrency::Currency;
using GameCurrency::CurrencyItem;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

/// The kinds of the other account's wallet that the window shows.
constexpr CurrencyTypes kShownCurrencies[] = {CurrencyTypes::COINS, CurrencyTypes::CRYSTALS, CurrencyTypes::KEYCARDS};

}  // namespace

void RestoreProfileWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    WindowUI::SetWindowConfig(config);
    // The cast gives null for a configuration of another type, which also drops an earlier
    // account, so Open refuses to show anything rather than show stale data.
    _restoreProfileWindowConfig = std::dynamic_pointer_cast<RestoreProfileWindowConfig>(config);
}

std::shared_ptr<Currency> RestoreProfileWindow::GetAnotherAccountCurrency(const CurrencyItem& item) {
    // The item's price carries the amount held: an item of 250 coins becomes a new model of kind
    // COINS with 250.
    return std::make_shared<Currency>(item.CurrencyType(), item.Price());
}

void RestoreProfileWindow::InitTextFields() {
    WindowUI::InitTextFields();
    _uiTextHeader->SetText(GetLocalization(InGameText::WINDOW_ANOTHER_ACCOUNT_HADER));
    _uiTextProgressMissions->SetText(GetLocalization(InGameText::MISSION_ANOTHER_ACCOUNT_PROGRESS));
    _uiTextProgressDiscoveryParts->SetText(GetLocalization(InGameText::DISCOVERY_PARTS_ANOTHER_ACCOUNT_PROGRESS));
    _uiTextUploadAccount->SetText(GetLocalization(InGameText::UPLOAD_ACCOUNT));
    _uiTextConfInformations->SetText(GetLocalization(InGameText::UPLOAD_ACCOUNT_INFORMATIONS));
    _uiTextNotConfInformations->SetText(GetLocalization(InGameText::NOT_UPLOAD_ACCOUNT_INFORMATIONS));
    _uiTextConfirm->SetText(GetLocalization(InGameText::OK));
    _uiTextNotConfirm->SetText(GetLocalization(InGameText::OK));

    // A configuration must be set before this runs, because the account's values are read straight
    // from it.
    const RestoreProfileWindowConfig& other = *_restoreProfileWindowConfig;
    _uiTextUserName->SetText(other.ID);
    _uiTextStarCount->SetText(TextFormatter::FormatNumber(other.ttl_stars));
    _uiTextProgressMissionsValue->SetText(TextFormatter::FormatNumber(other.ttl_mission_count));
    _uiTextProgressDiscoveryPartsValue->SetText(TextFormatter::FormatNumber(other.ttl_rover_parts_count));
    // The casts keep the fraction that integer division would drop: 150 stars of 600 give 0.25. A
    // road without stars gives 0 instead of a division by zero.
    const int maxStars = Data::RewardRoadManager::Instance().MaxStars();
    _uiSliderLevelProgress->SetNormalizedValue(
        maxStars > 0 ? static_cast<float>(other.ttl_stars) / static_cast<float>(maxStars) : 0);
}

void RestoreProfileWindow::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonTrySwitchAccount, [this] { TrySwitchAccount(); });
    // The cross does not close the window; it leads to the confirmation for keeping this account.
    BindClick(_uiButtonClose, [this] { TryNotSwitchAccount(); });
    BindClick(_uiButtonSwitchAccount, [this] { SwitchAccount(); });
    BindClick(_uiButtonCloseConfirm, [this] { CloseSwitchAccount(); });
    BindClick(_uiButtonNotSwitchAccount, [this] { NotSwitchAccount(); });
    BindClick(_uiButtonCloseNotConfirm, [this] { CloseNotSwitchAccount(); });
}

void RestoreProfileWindow::Open(bool isForce) {
    // A wallet entry that names no currency stops the opening before anything shows: the other account's record is not
    // one of ours. The window then leaves the stack at once, so that it holds up no other.
    if (!_restoreProfileWindowConfig) {
        Log::Error("RestoreProfileWindow.Open: there is no other account to show");
        return ForceClose();
    }
    // Gathered in a local list, so that a failure halfway leaves the lists of the last opening
    // untouched. The wallet's order and repeats are kept: two entries for coins give two models.
    std::vector<CurrencyItem> wallet;
    try {
        for (const Backend::SubclassCurrency& entry : _restoreProfileWindowConfig->wallet) {
            // Lower-casing first makes the lookup indifferent to the case of the ID.
            const CurrencyTypes type = GameCurrency::CurrencyTypesExtension::ToCurrencyTypes(ToLower(entry.ID));
            // A known kind that the window does not show is skipped, whereas an ID that makes the
            // lookup throw ends the opening.
            if (std::ranges::find(kShownCurrencies, type) == std::end(kShownCurrencies)) continue;
            wallet.emplace_back(entry.count, type);
        }
    } catch (const std::out_of_range& error) {
        Log::Error(std::string("RestoreProfileWindow.Open: ") + error.what());
        return ForceClose();
    }

    WindowUI::Open(isForce);
    // Needed at each opening, since an answer closes the window while a confirmation is still the
    // active panel.
    ShowPanel(*_uiContainerWindowAnotherAccountInformations);
    _otherProfileWalletState = std::move(wallet);

    // Clearing drops the window's hold on the models of the last opening before the new ones are
    // made.
    _shownCurrencies.clear();
    for (const CurrencyItem& item : _otherProfileWalletState)
        _shownCurrencies.push_back(GetAnotherAccountCurrency(item));
    CollectionInstantiator::Update<CurrencySlot>(
        _uiCurrencyContainer->Owner(), _shownCurrencies,
        [this](CurrencySlot& slot, const std::shared_ptr<Currency>& model) {
            slot.Owner().SetActive(true);
            slot.Setup(*model);
            slot.SetButtonsState(false);
            Ref<CurrencySlot> view = slot;
            // Held weakly, so that the callback does not prolong the model's life;
            // _shownCurrencies is what keeps it. The callback does nothing once the model or the
            // slot is gone.
            std::weak_ptr<Currency> followed = model;
            WindowActiveSubscriber +=
                model->VisualBalanceChangeAsObservable().SubscribeToChanges([view, followed](int) {
                    if (const auto shown = followed.lock(); shown && view)
                        view->SetFormattedCount(shown->Balance().Value());
                });
        });
}

void RestoreProfileWindow::Close() {
    UIManager::Instance()->CloseTips(true);
    WindowUI::Close();
}

void RestoreProfileWindow::ShowPanel(UiRect& panel) {
    // Panels are compared by address, so the argument must be one of these three; with another one
    // all three would be hidden.
    for (UiRect* each : {_uiContainerWindowAnotherAccountInformations.Get(),
                         _uiContainerWindowAnotherAccountConfirm.Get(), _uiContainerWindowThisAccountConfirm.Get()}) {
        each->Owner().SetActive(each == &panel);
    }
    // The cross belongs to the information panel; each confirmation has its own way back.
    _uiButtonClose->Owner().SetActive(&panel == _uiContainerWindowAnotherAccountInformations.Get());
}

void RestoreProfileWindow::TrySwitchAccount() {
    ShowPanel(*_uiContainerWindowAnotherAccountConfirm);
}

void RestoreProfileWindow::TryNotSwitchAccount() {
    ShowPanel(*_uiContainerWindowThisAccountConfirm);
}

void RestoreProfileWindow::CloseSwitchAccount() {
    ShowPanel(*_uiContainerWindowAnotherAccountInformations);
}

void RestoreProfileWindow::CloseNotSwitchAccount() {
    ShowPanel(*_uiContainerWindowAnotherAccountInformations);
}

void RestoreProfileWindow::SwitchAccount() {
    Close();
}

void RestoreProfileWindow::NotSwitchAccount() {
    Log::Warning("RestoreProfileWindow: switching accounts is not available from this window");
    Close();
}

}  // namespace Quarn::UI

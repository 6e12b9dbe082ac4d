/*
 * Applies a view's state to the strip: its buttons, the title, the counters and the stars.
 * OnCreate makes the club button once a run, OnEnable wires the clicks until OnDisable drops them,
 * and SetState replaces the balance subscriptions of the state before. ShowCounters and
 * ShowStarRoad both go through BindCurrencyView, which fills _currencySlots, the list behind
 * SetButtonsActive and GetCurrencySlotPosition. ShowCounters empties that list, so it has to run
 * before ShowStarRoad adds the stars.
 */
#include "ui/top_panel/top_panel.h"

#include "core/texts/text_presets.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/config/app_config.h"
#include "sdk/lumo_sdk.h"
#include "ui/layout/rect_helpers.h"
#include "ui/lists/collection_instantiator.h"
#include "ui/widgets/notification_mark.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr float kSlideTime = 0.2f;
constexpr int kClubButtonSize = 40;
/// Below the menu that these channels' host pages draw in the corner.
constexpr float kLoweredSettingsY = -135;
const std::vector kDefaultCurrencies{CurrencyTypes::KEYCARDS, CurrencyTypes::COINS, CurrencyTypes::CRYSTALS,
                                     CurrencyTypes::XMAS_BELL};

/// The host page draws this button, so it outlives the panel.
struct Club {
    std::shared_ptr<Lumo::IWXGameClubBtn> button;
};

// Does nothing while there is no button, so the callers need no check of their own.
void ShowClubButton(bool show) {
    if (const auto& button = PerRun<Club>().button) show ? button->Show() : button->Hide();
}

}  // namespace

void TopPanel::OnCreate() {
    auto& button = PerRun<Club>().button;
    // A panel created again in the same run finds the button there and leaves it where it was
    // first placed.
    if (button) return;
    auto& sdk = Lumo::LumoSdk::Instance();
    // The point's share of the panel is scaled to the mini game's screen: a share of 0.1 on a
    // screen 800 wide gives x = 80.
    const Vec2 place =
        sdk.GetMiniGameScreenSize() * RectTransformUtil::CalculateRelativePercentPosition(Box(), *_gameClubButtonPoint);
    button = sdk.CreateWXGameClubButton(static_cast<int>(place.x), static_cast<int>(place.y), kClubButtonSize,
                                        kClubButtonSize, "images/game_club_btn.png");
    ShowClubButton(false);
}

void TopPanel::OnEnable() {
    const Lumo::AppChannel channel = Lumo::AppConfig::CHANNEL();
    if (channel == Lumo::AppChannel::WeChat || channel == Lumo::AppChannel::ByteDanceMiniGameIOS) {
        _settingsButton->Box().SetAnchoredPosition({_settingsButton->Box().AnchoredPosition().x, kLoweredSettingsY});
    }
    _clicks += _backButton->Clicked.Subscribe([this] {
        // A copy, because going back replaces the action.
        if (const auto action = _backButtonAction) action();
    });
    _clicks += _pilotSkinsButton->Clicked.Subscribe([] { UIManager::Instance()->OpenWindow(UiWindows::PilotInfo); });
    _clicks += _starRoadButton->Clicked.Subscribe([this] {
        // The flag is read at the click, so a new state takes effect without subscribing again.
        if (!_isBlockStarRoadClick) UIManager::Instance()->OpenWindow(UiWindows::StarRoad);
    });
    _clicks += _settingsButton->Clicked.Subscribe([this] { ToggleSettings(); });
    ShowClubButton(true);
}

void TopPanel::SetState(const State& state) {
    // The stars slot is the same object in every state. Without this, each state would leave one
    // more subscription on it.
    _stateDisposable.Clear();
    // May be empty, and then a click on the back button does nothing.
    _backButtonAction = state.OnBackButtonClicked;
    _backButton->Owner().SetActive(state.ShowBackButton);
    _pilotSkinsButton->Owner().SetActive(state.ShowPilotSkinsButton);
    _settingsButton->Owner().SetActive(state.ShowSettingsButton);
    _background->Owner().SetActive(state.ShowBackground);
    _windowNameLabel->SetText(state.WindowTitle ? Presets::TextPresets::GetLocalization(*state.WindowTitle) : "");
    ShowCounters(state);
    ShowStarRoad(state);
    // Both flags are needed; showing the stars as progress only does not bring the club button up.
    ShowClubButton(state.ShowStarRoadButton && state.ShowPilotSkinsButton);
}

void TopPanel::ShowCounters(const State& state) {
    // A slide still running from the last state would go on pulling x toward its own target.
    _slide.Kill();
    _slide = Tweens::AnchoredMoveX(*_uiCurrencyContainer,
                                   state.ShiftCurrencies ? CURRENCY_POS_X_OFFSET : CURRENCY_POS_X, kSlideTime)
                 .SetEase(Ease::OutQuint)
                 .SetUnscaled();
    _currencySlots.clear();
    // A missing list and an empty one differ: without a list the four default currencies show,
    // with an empty list no counter does.
    CollectionInstantiator::Update<CurrencySlot>(_uiCurrencyContainer->Owner(),
                                                 state.CurrenciesToShow.value_or(kDefaultCurrencies),
                                                 [this](CurrencySlot& slot, CurrencyTypes type) {
                                                     slot.SetTipAnchor(TipAnchor::Up);
                                                     slot.Owner().SetActive(true);
                                                     BindCurrencyView(slot, type);
                                                 });
    // The stars are not in the list yet, so the last entry is the last of the row's counters. An
    // empty row has none to change.
    if (!_currencySlots.empty()) _currencySlots.back()->SetTipAnchor(TipAnchor::UpRight);
    // Whatever flies to a counter asks for its place right away.
    Layout::RebuildNow(_uiCurrencyContainer->Owner());
}

// Before there is user progress the notifier is null: the stars then look as if nothing were new,
// and the mark is not refreshed.
void TopPanel::ShowStarRoad(const State& state) {
    const INotifier* notifier =
        Data::CoreData::HasUserProgress() ? &Data::CoreData::BasicUserProgress().StarRoadNotifier() : nullptr;
    const bool isNew = notifier && notifier->TargetsCount() > 0;
    const bool isShown = state.ShowStarRoadButton || state.ShowStarRoadProgressOnly;
    // Progress only wins when a state sets both flags: the stars show, but without shine, plate,
    // mark or tap.
    _isBlockStarRoadClick = state.ShowStarRoadProgressOnly;
    _starRoadButton->Owner().SetActive(isShown);
    _starRoadNewShine->Owner().SetActive(isNew && !_isBlockStarRoadClick);
    _starRoadBackgroundImage->SetEnabled(!_isBlockStarRoadClick);
    // Where the star road cannot be opened, the stars are a counter and not a button: they take no tap.
    _starRoadButton->SetEnabled(!_isBlockStarRoadClick);
    _starRoadBackgroundImage->SetSprite(isNew ? "ui/kit/row_active" : "ui/kit/row");
    if (notifier) _starRoadMark->Refresh(*notifier);
    _starRoadMark->Owner().SetActive(!_isBlockStarRoadClick);
    // Hidden stars are not bound, so GetCurrencySlotPosition returns null for STARS in such a
    // state.
    if (isShown) BindCurrencyView(*_starsCurrencySlot, CurrencyTypes::STARS);
}

void TopPanel::BindCurrencyView(CurrencySlot& slot, CurrencyTypes type) {
    GameCurrency::Currency& balance = GameCurrency::CurrencyManager::GetCurrency(type);
    slot.Setup(balance);
    // The handler holds the slot by reference, so the subscription must not outlive it. SetState
    // clears it before the slots are updated.
    _stateDisposable +=
        balance.VisualBalanceChangeAsObservable().Subscribe([&slot](int value) { slot.SetFormattedCount(value); });
    _currencySlots.emplace_back(slot);
}

void TopPanel::ToggleSettings() {
    UIManager& manager = *UIManager::Instance();
    WindowUI* settings = manager.GetWindowByType(UiWindows::Settings);
    if (settings && settings->IsActive()) {
        // The icon is left alone here: the subscription made on opening changes it back once the
        // closing has finished.
        settings->Close();
    } else if (manager.OpenWindow(UiWindows::Settings)) {
        _settingsButton->Icon().SetSprite("ui/icons/close");
        _settingsClosing = settings->OnCloseFinished.SubscribeOnce([this] {
            if (_settingsButton) _settingsButton->Icon().SetSprite("ui/icons/settings");
        });
    }
}

void TopPanel::SetVisible(bool visible) {
    // A hidden panel must not catch the taps meant for what lies below it.
    CanvasGroup& group = *Owner().Get<CanvasGroup>();
    // Only the group changes and the object stays active, so the click and balance subscriptions
    // carry on while the panel is hidden.
    group.SetAlpha(visible ? 1 : 0);
    group.SetInteractable(visible);
    group.SetBlocksPointers(visible);
}

void TopPanel::SetButtonsActive(bool isActive) {
    // This takes in the stars slot too when the current state shows it.
    for (const auto& slot : _currencySlots) slot->SetButtonsState(isActive);
}

CurrencySlot* TopPanel::GetCurrencySlotPosition(CurrencyTypes type) const {
    const auto slot = std::ranges::find(_currencySlots, type, [](const auto& each) { return each->CurrencyType(); });
    return slot == _currencySlots.end() ? nullptr : slot->Get();
}

}  // namespace Quarn::UI

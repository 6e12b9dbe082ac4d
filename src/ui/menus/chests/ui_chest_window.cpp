/*
 * Plays a queue of chests as steps driven by one handler. OnEnable fills the shared options, takes
 * the first chest off the queue and makes the first step itself; from then on OnContinueClick asks
 * the chest controller for another item, then the reward list, then the next chest, and closes
 * when none of them has anything left. SetWindowConfig must run before each enabling, since
 * OnDisable drops the config.
 */
#include "ui/menus/chests/ui_chest_window.h"

#include <stdexcept>

#include "data/currency/currency_manager.h"
#include "ui/menus/chests/ui_chest_all_reward_controller.h"
#include "ui/widgets/custom_button.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

void UIChestWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    WindowUI::SetWindowConfig(config);
    // A config of another type gives null here, which OnEnable answers by throwing. The object is
    // shared with the caller, so the chests popped later leave the caller's queue too.
    _chestConfig = std::dynamic_pointer_cast<ChestsRewardWindowConfig>(config);
}

bool UIChestWindow::IsFromRaceStats() const {
    return _chestConfig && _chestConfig->OpenedFromUIWindow == UiWindows::RaceStats;
}

Vec3 UIChestWindow::TopOfScreen() const {
    const Canvas& canvas = UIManager::Instance()->OverlayCanvas();
    const UiRect* rect = canvas.Owner().Get<UiRect>();
    // An overlay 1080 high gives the local point (0, 540, 0); without a rect the canvas origin is
    // used.
    const float halfHeight = rect ? rect->Height() / 2 : 0;
    return canvas.Owner().TransformPoint(Vec3(0, halfHeight, 0));
}

void UIChestWindow::OnEnable() {
    WindowUI::OnEnable();
    // Bound first, so that even a window opened without chests goes at a tap.
    _onWindowEnableSub += _fullscreenButton->Clicked.Subscribe([this] { OnContinueClick(); });
    if (!_chestConfig) throw std::invalid_argument("No Chest Config");

    // The callbacks hold their own reference to the button instead of this window, and check it
    // before each use.
    Ref<CustomButton> button = _fullscreenButton;
    _options = {};
    _options.OnChestNew = [button] {
        if (button) button->Owner().SetActive(false);
    };
    _options.OnChestOpened = [button] {
        if (button) button->Owner().SetActive(true);
    };
    // Only the first chest can start from the config's position; OnContinueClick resets later ones
    // to the top of the screen.
    _options.StartPosition = IsFromRaceStats() ? _chestConfig->StartPosition : TopOfScreen();
    _options.FinishPosition = _finishMarkerTransform->Owner().Position();
    _options.OpenFromRaceStats = IsFromRaceStats();
    _options.FirstChest = true;

    _uiChestController->SetStartingCurrencyValues(_chestConfig->InitCoinsValue);
    if (_chestConfig->RewardedChests.empty()) {
        // Nothing to open: the window goes as it came.
        Close();
        return;
    }
    ChestRewardUIAdapter first = std::move(_chestConfig->RewardedChests.front());
    _chestConfig->RewardedChests.pop_front();
    SetChest(std::move(first));
    // The first step needs no tap.
    OnContinueClick();
}

void UIChestWindow::SetChest(ChestRewardUIAdapter chest) {
    // The list takes its copy before the chest is moved into the controller; the other way round
    // it would copy a moved-from chest.
    _uiChestAllRewardController->SetRewardItems({chest});
    _uiChestController->SetChest(std::move(chest));
    SetState(ChestWindowState::Chest);
}

void UIChestWindow::SetState(ChestWindowState state) {
    _state = state;
    const bool isChest = state == ChestWindowState::Chest;
    _uiChestAllRewardController->Owner().SetActive(!isChest);
    if (isChest) {
        _uiChestController->SetChestState(true);
    } else {
        _uiChestController->HideCard();
    }
}

void UIChestWindow::OnContinueClick() {
    // A window opened without chests has nothing to show, and goes at the first tap.
    if (!_chestConfig) {
        Close();
        return;
    }
    if (_uiChestController->TryPlayNext(_options)) return;
    if (!IsFromRaceStats() && _uiChestAllRewardController->TryPlayRewards({})) {
        SetState(ChestWindowState::AllRewards);
        return;
    }
    // Reached only when neither the items nor the list had anything more to play.
    _options.FirstChest = false;
    _options.StartPosition = TopOfScreen();
    if (!_chestConfig->RewardedChests.empty()) {
        ChestRewardUIAdapter next = std::move(_chestConfig->RewardedChests.front());
        _chestConfig->RewardedChests.pop_front();
        SetChest(std::move(next));
        // The new chest makes its first step on the same tap. Each such call has one chest fewer
        // in the queue, so the recursion ends.
        OnContinueClick();
        return;
    }
    if (IsFromRaceStats()) {
        ForceClose();
    } else {
        Close();
    }
}

void UIChestWindow::Close() {
    if (_fullscreenButton) _fullscreenButton->Owner().SetActive(false);
    WindowUI::Close();
}

void UIChestWindow::OnDisable() {
    WindowUI::OnDisable();
    _chestConfig = nullptr;
    // Without this a second enabling would leave two handlers on the button, and one tap would
    // make two steps.
    _onWindowEnableSub.Clear();
    // The counters of the top panel kept the old balances through the show; whichever way it closed, they catch up.
    GameCurrency::CurrencyManager::SyncAllCurrencyBarBalance();
}

}  // namespace Quarn::UI

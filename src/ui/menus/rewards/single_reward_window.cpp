/*
 * Shows the contents of one chest, item by item. Open takes the front chest out of the config,
 * gives it to the controller with callbacks that hide and show the tap area, and plays the first
 * item; each tap then asks for the next. Once the controller has nothing left, the window closes,
 * which happens at once when there was no chest to begin with.
 */
#include "ui/menus/rewards/single_reward_window.h"

#include "core/texts/text_presets.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::UI {

using namespace Engine;

void UISingleRewardController::SetReward(UISingleRewardOptions options) {
    _options = std::move(options);
    // Both pointers share one adapter, so items taken through this one are gone from the options
    // too.
    _currentChest = _options.RewardChest;
}

void UISingleRewardController::SetInitCurrencyValue(int initCoinsValue) {
    if (_rewardItem) _rewardItem->SetReward(CurrencyUIAdapter{{0, CurrencyTypes::COINS}, initCoinsValue});
}

// When the answer is false, the item passed in is left as it was.
bool UISingleRewardController::GetReward(ChestRewardObject& item) {
    if (!_currentChest) return false;
    std::optional<ChestRewardObject> next = TakeNextItem(*_currentChest);
    if (!next) return false;
    item = std::move(*next);
    return true;
}

bool UISingleRewardController::TryPlayAnimation() {
    ChestRewardObject item;
    if (!GetReward(item)) return false;
    _currentItem = item;
    _rewardItem->SetRewardItem(item);
    // The previous show has to stop before a new one drives the same card.
    _sequence.Kill();
    // Copied out of the options, so that a later SetReward cannot change the callbacks of a
    // sequence already running.
    const std::function<void()> onStart = _options.OnStartCallback;
    const std::function<void()> onEnd = _options.OnEndCallback;
    _sequence = Tween::Sequence(*this)
                    .AppendCallback([onStart] {
                        if (onStart) onStart();
                    })
                    .Append(_rewardItem->GetItemSequence(item, IsNewInChest(item)))
                    .AppendCallback([onEnd] {
                        if (onEnd) onEnd();
                    });
    return true;
}

void UISingleRewardWindow::OnCreate() {
    WindowUI::OnCreate();
    _tap = _fullScreenButton->Clicked.Subscribe([this] { TryPlayAnimation(); });
}

// A config of another type becomes null here, and Open then goes on without a chest and with 0
// coins.
void UISingleRewardWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    // The window is always modal; the record's own flag is not used.
    _rewardWindowConfig = std::dynamic_pointer_cast<RewardWindowConfig>(config);
}

void UISingleRewardWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    std::shared_ptr<ChestRewardUIAdapter> chest;
    if (_rewardWindowConfig && !_rewardWindowConfig->RewardedChests.empty()) {
        // Moving leaves an emptied element at the front, so the pop must follow. The config is
        // shared, and its other holders see the chest gone as well.
        chest = std::make_shared<ChestRewardUIAdapter>(std::move(_rewardWindowConfig->RewardedChests.front()));
        _rewardWindowConfig->RewardedChests.pop_front();
    }
    Ref<Object> button = _fullScreenButton->Owner();
    _uiSingleRewardController->SetReward(
        {chest, [button] { button->SetActive(false); }, [button] { button->SetActive(true); }});
    _uiSingleRewardController->SetInitCurrencyValue(_rewardWindowConfig ? _rewardWindowConfig->InitCoinsValue : 0);
    TryPlayAnimation();
}

void UISingleRewardWindow::TryPlayAnimation() {
    if (!_uiSingleRewardController->TryPlayAnimation()) Close();
}

}  // namespace Quarn::UI

#include "ui/menus/rewards/single_reward_window.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

/// Whether the card greets the item with its flash.
bool IsNew(const ChestRewardObject& item) {
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    return std::visit(
        [&progress](const auto& reward) {
            using T = std::decay_t<decltype(reward)>;
            if constexpr (std::is_same_v<T, SkinUIAdapter> || std::is_pointer_v<T>)
                return true;
            else
                return progress.IsNewItemInChest(reward);
        },
        item);
}

/// The first element of the list, taken out of it.
template <class T>
bool TakeFirst(std::vector<T>& list, std::optional<T>& item) {
    if (list.empty()) return false;
    item.emplace(std::move(list.front()));
    list.erase(list.begin());
    return true;
}

}  // namespace

void UISingleRewardController::SetReward(UISingleRewardOptions options) {
    _options = std::move(options);
    _currentChest = _options.RewardChest;
}

void UISingleRewardController::SetInitCurrencyValue(int initCoinsValue) {
    if (_rewardItem) _rewardItem->SetReward(CurrencyUIAdapter{{0, CurrencyTypes::COINS}, initCoinsValue});
}

bool UISingleRewardController::GetReward(ChestRewardObject& item) {
    if (!_currentChest) return false;
    ChestRewardUIAdapter& chest = *_currentChest;
    if (std::optional<CurrencyUIAdapter> currency; TakeFirst(chest.CurrencyRewards, currency)) {
        item = *currency;
    } else if (std::optional<PartCardUIAdapter> cards; TakeFirst(chest.PartRewards, cards)) {
        item = *cards;
    } else if (!chest.SkinsInfo.empty()) {
        item = &chest.SkinsInfo.front().DataItem();
        chest.SkinsInfo.erase(chest.SkinsInfo.begin());
    } else if (std::optional<LocationUIAdapter> location; TakeFirst(chest.LocationInfo, location)) {
        item = &Data::GameLocationsManager::Instance().GetGameItemByID(location->ID);
    } else {
        return false;
    }
    return true;
}

bool UISingleRewardController::TryPlayAnimation() {
    ChestRewardObject item;
    if (!GetReward(item)) return false;
    _currentItem = item;
    _rewardItem->SetRewardItem(item);
    _sequence.Kill();
    const std::function<void()> onStart = _options.OnStartCallback;
    const std::function<void()> onEnd = _options.OnEndCallback;
    _sequence = Tween::Sequence(*this)
                    .AppendCallback([onStart] {
                        if (onStart) onStart();
                    })
                    .Append(_rewardItem->GetItemSequence(item, IsNew(item)))
                    .AppendCallback([onEnd] {
                        if (onEnd) onEnd();
                    });
    return true;
}

void UISingleRewardWindow::OnCreate() {
    WindowUI::OnCreate();
    _tap = _fullScreenButton->Clicked.Subscribe([this] { TryPlayAnimation(); });
}

void UISingleRewardWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    // The window is always modal; the record's own flag is not used.
    _rewardWindowConfig = std::dynamic_pointer_cast<RewardWindowConfig>(config);
}

void UISingleRewardWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    std::shared_ptr<ChestRewardUIAdapter> chest;
    if (_rewardWindowConfig && !_rewardWindowConfig->RewardedChests.empty()) {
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

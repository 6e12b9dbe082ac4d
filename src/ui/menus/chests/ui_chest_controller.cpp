#include "ui/menus/chests/ui_chest_controller.h"

#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "ui/menus/chests/chest_counter_component.h"
#include "ui/menus/chests/ui_chest_component.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

/// Takes the first element out of `items`.
template <class T>
std::optional<T> TakeFront(std::vector<T>& items) {
    if (items.empty()) return std::nullopt;
    T front = std::move(items.front());
    items.erase(items.begin());
    return front;
}

}  // namespace

void UIChestController::SetChest(ChestRewardUIAdapter nextChest) {
    if (_currentChest && _smallCrate) _smallCrate->Owner().SetActive(false);
    _currentChest = std::move(nextChest);
    _isNewChest = true;
    if (_smallCrate) _smallCrate->ResetChest();
    // Stopped where it is: the callbacks of the last chest have nothing left to do.
    _sequence.Kill();
    _sequence = {};
}

int UIChestController::Remaining() const {
    if (!_currentChest) return 0;
    return static_cast<int>(_currentChest->CurrencyRewards.size() + _currentChest->PartRewards.size() +
                            _currentChest->SkinsInfo.size());
}

std::optional<ChestRewardObject> UIChestController::TakeNextItem() {
    if (!_currentChest) return std::nullopt;
    if (auto currency = TakeFront(_currentChest->CurrencyRewards)) return ChestRewardObject(*currency);
    if (auto cards = TakeFront(_currentChest->PartRewards)) return ChestRewardObject(*cards);
    if (auto skin = TakeFront(_currentChest->SkinsInfo)) return ChestRewardObject(&skin->DataItem());
    if (auto location = TakeFront(_currentChest->LocationInfo))
        return ChestRewardObject(&Data::GameLocationsManager::Instance().GetGameItemByID(location->ID));
    return std::nullopt;
}

bool UIChestController::TryPlayNext(UIChestControllerOptions options) {
    _options = std::move(options);
    if (IsPlaying()) {
        // A tap during a show skips to its end.
        const Tween running = std::exchange(_sequence, {});
        running.Complete();
        running.Kill();
        return true;
    }
    const std::optional<ChestRewardObject> item = TakeNextItem();
    if (!item || !_smallCrate) return false;

    UIChestComponent& crate = *_smallCrate;
    const int remaining = Remaining();
    const Tween sequence = Tween::Sequence(*this).Pause();
    Tween counter;
    if (_isNewChest) {
        crate.Owner().SetPosition(_options.StartPosition);
        sequence.AppendCallback([this] {
            if (_options.OnChestNew) _options.OnChestNew();
        });
        sequence.Append(
            crate.GetJumpSequence(_options.FinishPosition, _options.FirstChest && _options.OpenFromRaceStats));
        sequence.Append(crate.GetImpactSequence());
        sequence.Append(crate.GetLidLightBlink());
        sequence.Append(crate.GetPrewarm());
        sequence.Append(crate.GetLidFlash());
        sequence.Append(crate.GetLidFinalJump());
        sequence.AppendCallback([this] { _isNewChest = false; });
        sequence.AppendCallback([this] {
            if (_options.OnChestOpened) _options.OnChestOpened();
        });
        if (_counter) counter = _counter->GetInitialSequence(remaining);
    } else if (_counter) {
        counter = remaining > 0 ? _counter->GetCounterChangeSequence(remaining) : _counter->GetOutSequence();
    }
    // With the last thing added: after the opening of a new chest, at the very start otherwise.
    if (counter.IsAlive()) sequence.Join(counter);
    sequence.Append(GetItemSequence(*item, crate));
    _sequence = sequence.Play();
    return true;
}

Tween UIChestController::GetItemSequence(const ChestRewardObject& item, UIChestComponent& chest) {
    const Tween sequence = Tween::Sequence(*this);
    if (!_rewardItemComponent) return sequence.AppendCallback([] {});
    ChestRewardItemComponent& card = *_rewardItemComponent;
    card.SetRewardItem(item);
    sequence.Append(chest.GetItemPop(_itemPopDuration));
    Ref<Object> cardObject = card.Owner();
    sequence.AppendCallback([cardObject] {
        if (cardObject) cardObject->SetActive(true);
    });
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    const bool isNew = std::visit(
        [&progress](const auto& reward) {
            using T = std::decay_t<decltype(reward)>;
            if constexpr (std::is_same_v<T, SkinUIAdapter>)
                return progress.IsNewItemInChest(reward.DataItem());
            else if constexpr (std::is_pointer_v<T>)
                return progress.IsNewItemInChest(*reward);
            else
                return progress.IsNewItemInChest(reward);
        },
        item);
    if (chest.CardPosition()) {
        sequence.Append(card.GetJumpSequence(_itemJumpDuration, *chest.CardPosition(), {0, 1}, isNew));
        sequence.Join(chest.GetItemJumpGlow(_itemJumpDuration));
    }
    return sequence.Append(card.GetItemSequence(item, isNew));
}

void UIChestController::SetStartingCurrencyValues(int initValue) {
    if (!_rewardItemComponent) return;
    _rewardItemComponent->SetRewardItem(CurrencyUIAdapter{{0, CurrencyTypes::COINS}, initValue});
}

void UIChestController::SetChestState(bool state) {
    if (!_smallCrate) return;
    if (_smallCrate->Owner().IsActiveSelf() != state) {
        _smallCrate->ResetChest();
        HideCard();
    }
    _smallCrate->Owner().SetActive(state);
}

void UIChestController::HideCard() {
    if (_rewardItemComponent) _rewardItemComponent->Owner().SetActive(false);
}

Ref<UIChestComponent> UIChestController::GetChest(ChestType /*type*/) const {
    return _smallCrate;
}

void UIChestController::OnDisable() {
    // Stopped, not finished: what is still pending belongs to a show that nobody watches any more.
    _sequence.Kill();
    _sequence = {};
}

}  // namespace Quarn::UI

/*
 * Turns each tap into one sequence: the crate's opening if the chest is new, then the pop, flight
 * and display of one item card. SetChest supplies the chest, and TryPlayNext takes an item from
 * it, or finishes the show still running. The one handle `_sequence` tells whether a show is
 * running, so it is emptied wherever a show is cut short.
 */
#include "ui/menus/chests/ui_chest_controller.h"

#include "ui/menus/chests/chest_counter_component.h"
#include "ui/menus/chests/ui_chest_component.h"

namespace Quarn::UI {

using namespace Engine;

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

bool UIChestController::TryPlayNext(UIChestControllerOptions options) {
    // Replaced even when the tap only skips. The show's callbacks read `_options` as they fire, so
    // those still pending use the options of the latest call.
    _options = std::move(options);
    if (IsPlaying()) {
        // A tap during a show skips to its end.
        const Tween running = std::exchange(_sequence, {});
        // `_sequence` is already empty here, so a callback that fires during Complete and asks
        // IsPlaying finds no show running.
        running.Complete();
        running.Kill();
        return true;
    }
    const std::optional<ChestRewardObject> item =
        _currentChest ? TakeNextItem(*_currentChest) : std::optional<ChestRewardObject>();
    if (!item || !_smallCrate) return false;

    UIChestComponent& crate = *_smallCrate;
    const int remaining = Remaining();
    const Tween sequence = Tween::Sequence(*this).Pause();
    Tween counter;
    if (_isNewChest) {
        // Placed before the show plays, because the drop takes its start from wherever the crate
        // stands on the first update.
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
        // Cleared by the show, not while it is being built: if OnDisable kills the show before
        // this point, the flag stays set and the next tap plays the opening again.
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
    // The card gets its content while the sequence is being built, but is switched on only after
    // the pop, by the callback below.
    card.SetRewardItem(item);
    sequence.Append(chest.GetItemPop(_itemPopDuration));
    Ref<Object> cardObject = card.Owner();
    sequence.AppendCallback([cardObject] {
        if (cardObject) cardObject->SetActive(true);
    });
    const bool isNew = IsNewInChest(item);
    // Without a place for the card to leave from, flight and glow are left out and the card's own
    // sequence follows the pop directly.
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
    // Asking for the state the crate already has must not reset it, as that would close a crate in
    // the middle of its show.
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

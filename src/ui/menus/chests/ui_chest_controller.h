#pragma once

#include <functional>
#include <optional>

#include "data/reward_windows/reward_adapters.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/menus/rewards/chest_reward_item.h"

namespace Quarn::UI {

class ChestCounterComponent;
class UIChestComponent;

/// Hands out the rewards of one chest, one item a tap: the first tap of a chest plays the crate's whole opening and
/// its first item, each further tap pops the next item card out of the crate, and a tap while anything still moves
/// finishes it at once instead.
class UIChestController : public Engine::Component {
public:
    /// What the caller asks of each tap. Copied on every call.
    struct UIChestControllerOptions {
        std::function<void()> OnChestNew;
        std::function<void()> OnChestOpened;
        /// In the world: where a new crate stands before it drops, and where it lands.
        Engine::Vec3 StartPosition;
        Engine::Vec3 FinishPosition;
        bool OpenFromRaceStats = false;
        bool FirstChest = false;
    };

    /// The next chest to hand out. What still moved of the last one stops where it is.
    void SetChest(ChestRewardUIAdapter nextChest);
    /// True when it finished a running show or started the next item; false when the chest is empty.
    bool TryPlayNext(UIChestControllerOptions options);
    /// The card's coin counter starts from the player's balance before the chests.
    void SetStartingCurrencyValues(int initValue);
    /// Shows or hides the crate; a change also puts it back closed and hides the card.
    void SetChestState(bool state);
    void HideCard();
    /// Every kind of chest is played with the small crate.
    Engine::Ref<UIChestComponent> GetChest(ChestType type) const;

    /// Counts the items of the current chest that the counter shows. Planets are not counted.
    int Remaining() const;
    bool IsPlaying() const { return _sequence.IsAlive() && !_sequence.IsComplete(); }

    // The layout fills these.

    Engine::Ref<UIChestComponent> _smallCrate;
    Engine::Ref<UIChestComponent> _mediumCrate;
    Engine::Ref<UIChestComponent> _largeCrate;
    Engine::Ref<UIChestComponent> _locationCardPackCrate;
    Engine::Ref<ChestCounterComponent> _counter;
    float _itemPopDuration = 0.33f;
    float _itemJumpDuration = 0.25f;
    Engine::Ref<ChestRewardItemComponent> _rewardItemComponent;

private:
    void OnDisable() override;
    Engine::Tween GetItemSequence(const ChestRewardObject& item, UIChestComponent& chest);

    Engine::Tween _sequence;
    std::optional<ChestRewardUIAdapter> _currentChest;
    bool _isNewChest = false;
    UIChestControllerOptions _options;
};

}  // namespace Quarn::UI

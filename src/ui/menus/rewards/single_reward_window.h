#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "data/reward_windows/reward_window_config.h"
#include "ui/menus/rewards/chest_reward_item.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

class CustomButton;

/// Shows the items of one chest on the big card, one item each time it is asked.
class UISingleRewardController : public Engine::Component {
public:
    struct UISingleRewardOptions {
        /// Its lists are used up as the items are shown.
        std::shared_ptr<ChestRewardUIAdapter> RewardChest;
        std::function<void()> OnStartCallback;
        std::function<void()> OnEndCallback;
    };

    void SetReward(UISingleRewardOptions options);
    /// The card's coin counter starts from this balance.
    void SetInitCurrencyValue(int initCoinsValue);
    /// Takes the next item out of the chest: currencies, then cards, outfits and planets. False when none is left.
    bool GetReward(ChestRewardObject& item);
    /// False when nothing is left to show.
    bool TryPlayAnimation();

    Engine::Ref<ChestRewardItemComponent> _rewardItem;

private:
    void OnDisable() override { _sequence.Kill(); }

    UISingleRewardOptions _options;
    Engine::Tween _sequence;
    std::shared_ptr<ChestRewardUIAdapter> _currentChest;
    std::optional<ChestRewardObject> _currentItem;
};

/// The rewards of a planet's opening, one per tap on the screen; the tap after the last closes it.
class UISingleRewardWindow final : public WindowUI {
public:
    static void Build(UISingleRewardWindow& window);

    void Open(bool isForce) override;
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void TryPlayAnimation();

private:
    void OnCreate() override;

    Engine::Ref<UISingleRewardController> _uiSingleRewardController;
    Engine::Ref<CustomButton> _fullScreenButton;
    Engine::Ref<Engine::Text> _hint;
    std::shared_ptr<RewardWindowConfig> _rewardWindowConfig;
    Engine::Subscription _tap;
};

}  // namespace Quarn::UI

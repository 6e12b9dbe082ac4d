#pragma once

#include <memory>
#include <vector>

#include "data/reward_windows/reward_window_config.h"
#include "engine/scene/routine.h"
#include "ui/menus/rewards/reward_window_components.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

class CustomButton;

namespace Windows::RewardWindow {

/// All the items of a chest side by side, after they have each had their own show.
class UIRewardWindowAllRewardsAnimation : public Engine::Component {
public:
    Engine::Tween AllRewardsSequence(const std::vector<RewardShowItem>& rewards, const std::string& header);
    void ResetAnimation();

    /// The layout fills these.
    Engine::Ref<UIRewardWindowItemAnimation> _itemTemplate;
    Engine::Ref<Engine::Text> _header;
    float _itemSequenceDelay = 0.12f;

private:
    void OnCreate() override;
    void OnDisable() override { ResetAnimation(); }

    Fx::UIPool _rewardItemPool;
    std::vector<Engine::Ref<UIRewardWindowItemAnimation>> _items;
};

/// Plays the chests of a reward one after another: the crate, the flash, each item until a tap, then the summary.
class UIRewardWindowAnimation : public Engine::Component {
public:
    void SetConfig(std::shared_ptr<RewardWindowConfig> config) { _config = std::move(config); }
    void Play();
    /// Shows the button, and lasts until a tap lets the window go on.
    Engine::RoutineHandle WaitForFullscreenButton(std::function<bool()> interruptCallback);
    /// A tap: the first one finishes the item that is still moving; the next one goes on. An item that has only its
    /// last settle to go counts as still.
    void OnFullscreenButtonClicked();
    Engine::Tween ChangePartCounterSequence(int to);

    /// Every chest has been played.
    Engine::Event<> AnimationCompleted;

    /// The layout fills these.
    Engine::Ref<UIRewardWindowItemAnimation> _itemAnimation;
    Engine::Ref<UIRewardWindowBoxAnimation> _chestAnimation;
    Engine::Ref<UIRewardWindowItemCounterAnimation> _counterAnimation;
    Engine::Ref<UIRewardWindowFullscreenShineAnimation> _fullscreenShineAnimation;
    Engine::Ref<UIRewardWindowAllRewardsAnimation> _allRewardsAnimation;
    Engine::Ref<CustomButton> _fullscreenButton;
    Engine::Ref<Engine::Text> _fullscreenText;
    float _fullscreenPauseDuration = 0.5f;

private:
    void OnCreate() override;
    void OnDisable() override;
    Engine::Routine MainRoutine();
    Engine::Routine ChestStep(ChestRewardUIAdapter chest);
    Engine::Routine RewardsStep(ChestRewardUIAdapter chest);
    Engine::Routine SummaryStep(ChestRewardUIAdapter chest);
    /// Plays one item's show, and waits for it and then for the tap.
    Engine::Routine ItemStep(Engine::Tween sequence, bool waitForSequence);
    Engine::Routine ButtonWait();

    std::shared_ptr<RewardWindowConfig> _config;
    Engine::RoutineHandle _mainRoutine;
    Engine::RoutineHandle _buttonWait;
    Engine::Tween _hintSequence;
    std::function<bool()> _lastAnimationInterrupt;
    Engine::Subscription _tap;
};

}  // namespace Windows::RewardWindow

namespace Windows {

/// Shows, one at a time, everything that the player has just been given, and closes itself after the last.
class UIRewardWindow final : public WindowUI {
public:
    static void Build(UIRewardWindow& window);

    void Open(bool isForce) override;
    void Close() override;
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;

private:
    void OnCreate() override;

    Engine::Ref<RewardWindow::UIRewardWindowAnimation> _animation;
    std::shared_ptr<RewardWindowConfig> _config;
    Engine::Subscription _completed;
};

}  // namespace Windows

}  // namespace Quarn::UI

#pragma once

#include <memory>

#include "data/reward_windows/reward_window_config.h"
#include "engine/reactive/subscription.h"
#include "ui/menus/chests/ui_chest_controller.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

class CustomButton;
class UIChestAllRewardController;

/// Opens a queue of chests one after another. Each tap, or the back key, goes one step: the next item out of the
/// crate, then the list of all that the chest held (not for chests from the race results), then the next chest; after
/// the last one the window closes.
class UIChestWindow final : public WindowUI {
public:
    enum class ChestWindowState { Chest = 0, AllRewards = 1 };

    static void Build(UIChestWindow& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void OnBackButton() override { OnContinueClick(); }
    void Close() override;
    /// One step.
    void OnContinueClick();

    ChestWindowState State() const { return _state; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetChest(ChestRewardUIAdapter chest);
    void SetState(ChestWindowState state);
    bool IsFromRaceStats() const;
    /// The middle of the top edge of the whole interface, in the world.
    Engine::Vec3 TopOfScreen() const;

    Engine::Ref<UIChestController> _uiChestController;
    Engine::Ref<UIChestAllRewardController> _uiChestAllRewardController;
    Engine::Ref<Engine::UiRect> _finishMarkerTransform;
    Engine::Ref<CustomButton> _fullscreenButton;
    std::shared_ptr<ChestsRewardWindowConfig> _chestConfig;
    Engine::Subscriptions _onWindowEnableSub;
    UIChestController::UIChestControllerOptions _options;
    ChestWindowState _state = ChestWindowState::Chest;
};

}  // namespace Quarn::UI

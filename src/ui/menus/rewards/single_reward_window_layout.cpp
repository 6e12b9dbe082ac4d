#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/menus/rewards/single_reward_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void UISingleRewardWindow::Build(UISingleRewardWindow& window) {
    AddBackdrop(window, 0.86f);
    auto& controller = window.Owner().Add<UISingleRewardController>();
    window._uiSingleRewardController = controller;
    controller._rewardItem = ChestRewardItemComponent::Create(window, "Reward", At::Centre(640, 800, 0, -40));

    // Above everything, so that a tap anywhere counts. It is hidden while an item plays.
    CustomButton& tap = AddHitArea(window, "TapToContinue", At::Fill());
    window._fullScreenButton = tap;
    window._hint =
        AddText(tap, "Hint", At::Bottom(900, 70, 0, 30), kLabel.In(kPale), Presets::InGameText::TAP_TO_CONTINUE);

    window.HideViewBelow = true;
    window._topPanelState.ShowBackground = false;
}

}  // namespace Quarn::UI

/*
 * Builds the pop-up window from the backdrop and rays to the card and its hint, and hands the
 * window the pieces it drives.
 */
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/menus/rewards/pop_up_reward_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpRewardWindow::Build(PopUpRewardWindow& window) {
    AddBackdrop(window, 0.86f);
    UiRect& shine = AddBox(window, "Shine", At::Centre(1500, 1500, 0, -40));
    UIRaysShaderComponent& rays = UIRaysShaderComponent::CreateSunburst(shine, kBrass.WithAlpha(0.5f));
    // This window turns the rays itself, slowly.
    rays.RotationSpeed = 0;
    window._uiImageShine = shine;
    window._uiReward = ChestRewardItemComponent::Create(window, "Reward", At::Centre(640, 800, 0, -20));
    // The tap area fills the window and is added after the card, so a tap on the card counts too.
    window._uiButtonTapToContinue = AddHitArea(window, "TapToContinue", At::Fill());
    window._uiTextTapToContinue =
        AddText(window._uiButtonTapToContinue, "Hint", At::Bottom(900, 70, 0, 30), kLabel.In(kPale));
    window._topPanelState.ShowBackground = false;
}

}  // namespace Quarn::UI

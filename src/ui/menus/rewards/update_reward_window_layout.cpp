/*
 * Lays out the update reward dialog, a gift on a showcase above a single button. Build also fills
 * the references that the window's logic relies on, such as the button that InitButtons binds.
 */
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/menus/rewards/update_reward_window.h"

using namespace Quarn::UI;
using namespace Quarn::UI::Kit;
using namespace Engine;

void UpdateRewardWindow::Build(UpdateRewardWindow& window) {
    const Dialog dialog = AddDialog(window, 1100, 760, Quarn::Presets::InGameText::BIG_UPDATE);
    // The reward is taken with the button alone.
    dialog.close.Owner().SetActive(false);
    Image& showcase = AddShowcase(dialog.body, "Reward", At::Top(520, 360, 0, 0));
    window._rewardTransform = showcase.Box();
    // Added before the gift so that they lie behind it. The rays are 360 wide and the gift 240,
    // which leaves 60 of them showing on each side.
    UIRaysShaderComponent::CreateSunburst(AddBox(showcase, "Rays", At::Centre(360, 360)), kBrass.WithAlpha(0.6f));
    AddIcon(showcase, "Gift", At::Centre(240, 240), "gift");
    window._submitButton =
        AddButton(dialog.body, "Submit", At::Bottom(480, 120), Hue::Go, Quarn::Presets::InGameText::GET_REWARD);
    window._topPanelState.CurrenciesToShow = std::vector<Quarn::CurrencyTypes>{
        Quarn::CurrencyTypes::KEYCARDS, Quarn::CurrencyTypes::COINS, Quarn::CurrencyTypes::CRYSTALS};
}

#include "ui/menus/wiring.h"

#include "ui/menus/rewards/reward_window.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {

using namespace UI;

void WireMenusUi() {}

void AddMenusUiWindows(UIManager& manager) {
    manager.AddWindow<Windows::UIRewardWindow>(UiWindows::RewardWindow);
}

}  // namespace Quarn

#pragma once

#include <string>

#include "data/currency/currency_item.h"
#include "data/reward_windows/base_window_config.h"
#include "data/reward_windows/reward_adapters.h"
#include "engine/scene/ref.h"

namespace Quarn::Data::DataItem {
class RoverModelElement;
}

namespace Quarn::UI {

/// Where the upgrade window was opened from. Also known as `PartUpgradeWindow::UpgradeWindowState`.
enum class UpgradeWindowState { Constructor, PlanetMenu };

/// For the windows that upgrade and double a part.
struct ConstructorPartWindowConfig : BaseWindowConfig {
    Engine::Ref<const Data::DataItem::RoverModelElement> ModelElement;
    UI::UpgradeWindowState UpgradeWindowState{};
    std::string LocationName;
};

struct NotEnoughResourcesWindowConfig : BaseWindowConfig {
    /// What the player lacks.
    GameCurrency::CurrencyItem NeededCurrency;
};

/// For the `RewardApply` window.
struct ExpRewardWindowConfig : BaseWindowConfig {
    BaseRewardUIAdapter BaseRewards;
};

}  // namespace Quarn::UI

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/kinds/ui_ids.h"
#include "data/reward_windows/base_window_config.h"
#include "data/reward_windows/reward_adapters.h"
#include "data/rewards/composite_resource.h"
#include "engine/base/math.h"

namespace Quarn::UI {

/// What the reward window shows. Fill it after the rewards were given: it works back from the live balances to what
/// the player had before each item.
class RewardWindowConfig : public BaseWindowConfig {
public:
    using Bundles = std::vector<Data::CompositeResource>;

    /// All the bundles come out of one chest.
    void SetChestsData(Bundles chests, Quarn::ChestType chestType, bool showStarPass);
    /// One amount, without a chest.
    void SetCurrencyChestData(CurrencyTypes currencyType, int before, int after);
    /// Builds `RewardedChests` from the bundles and the balances of this moment.
    void InitValueBeforeAdding(const Bundles& chests);
    /// The same for the bundles of `SetChestsData`.
    void ReInitValueBeforeAdding() { InitValueBeforeAdding(_chestRewards); }

    /// The title of the summary.
    std::string Header;
    Quarn::ChestType ChestType{};
    /// The window takes them from the front.
    std::deque<ChestRewardUIAdapter> RewardedChests;
    /// Where the window's coin counter starts.
    int InitCoinsValue = 0;

private:
    Bundles _chestRewards;
    bool _showStarPass = false;
};

/// Rewards whose chest may fly in from the window in which they were earned.
class ChestsRewardWindowConfig : public RewardWindowConfig {
public:
    UiWindows OpenedFromUIWindow{};
    /// In the world. Used when that window is `RaceStats`.
    Engine::Vec3 StartPosition;
};

}  // namespace Quarn::UI

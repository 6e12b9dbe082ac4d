/*
 * Resets its pickups in one pass, passing over empty entries and those that the track controller
 * already lists as woken.
 */
#include "world/loot/loot_obst_group.h"

#include "world/loot/coin_loot_obst.h"
#include "world/track/track_controller.h"

namespace Quarn::GameObstacles {

void LootObstGroup::SetDefaultState() {
    SetIsActive(true);
    if (!Owner().IsActive()) return;
    const auto& wokenAlone = Track::TrackController::Instance()->AlreadyCullingObjects();
    for (std::size_t index = 0; index < _lootObstacles.size(); ++index) {
        LootObst* loot = _lootObstacles[index];
        if (!loot || wokenAlone.contains(loot->Owner().InstanceId())) continue;
        loot->SetDefaultState();
        if (dynamic_cast<CoinLootObst*>(loot)) {
            // The delay follows the place in the whole list: in a group of four, the starts are 0,
            // 0.25, 0.5 and 0.75 seconds.
            loot->PlayIdleAnimation(static_cast<float>(index) / static_cast<float>(_lootObstacles.size()));
        }
    }
}

void LootObstGroup::OnCreate() {
    // Reverses the list once, so Bake must have filled it before.
    if (_reverseEnable) std::ranges::reverse(_lootObstacles);
}

}  // namespace Quarn::GameObstacles

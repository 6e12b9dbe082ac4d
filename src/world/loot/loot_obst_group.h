#pragma once

#include "world/loot/loot_obst.h"

namespace Quarn::GameObstacles {

/// Pickups that wake together. Its coins start to jump one after the other, within a second.
class LootObstGroup : public BaseObst {
public:
    /// With `reverseEnable` the last coin starts.
    explicit LootObstGroup(bool reverseEnable = false) : _reverseEnable(reverseEnable) {}

    void Bake(std::vector<Engine::Ref<LootObst>> lootObstacles) { _lootObstacles = std::move(lootObstacles); }
    void SetDefaultState() override;

private:
    void OnCreate() override;

    std::vector<Engine::Ref<LootObst>> _lootObstacles;
    bool _reverseEnable;
};

}  // namespace Quarn::GameObstacles

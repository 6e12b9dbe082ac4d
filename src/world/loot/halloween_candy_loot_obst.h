#pragma once

#include "engine/draw/sprite.h"
#include "world/loot/coin_loot_obst.h"

/// A coin that looks like a sweet, another one after each reset, and sways as it jumps.
class HalloweenCandyLootObst : public Quarn::GameObstacles::CoinLootObst {
public:
    HalloweenCandyLootObst(const Parts& parts, Engine::SpriteRenderer* underlay, std::vector<Engine::Sprite> variants)
        : CoinLootObst(parts, underlay), _visualVariants(std::move(variants)) {}

    void SetDefaultState() override;

private:
    Engine::Tween GetIdleAnimation() override;

    std::vector<Engine::Sprite> _visualVariants;
};

#pragma once

#include <vector>

#include "world/effects/base_part_fx.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quarn::FX {

/// Flashes a part's sprites when it takes damage, at most twice a second. Their shader reads "_DamageShine".
class PartDamageShineFX : public BasePartFX {
public:
    static constexpr float ShineDuration = 0.1f;

    PartDamageShineFX(Physics::RoverPhysicsElement& element, std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites)
        : BasePartFX(element), _spritesToShine(std::move(sprites)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine Shine();
    void SetShine(float shine);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spritesToShine;
    Engine::RoutineHandle _coShine;
    Engine::Subscriptions _whileEnabled;
};

}  // namespace Quarn::FX

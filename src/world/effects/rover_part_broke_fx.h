#pragma once

#include "engine/base/color.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_mask.h"
#include "world/effects/base_part_fx.h"

namespace Quarn::FX {

/// Shows how badly a part is hurt: smoke from three quarters of its health down, lightning from half, an explosion when
/// it breaks, heavy smoke from a battery that is cut off, and fumes while it is in acid.
class RoverPartBrokeFX : public BasePartFX {
public:
    struct Systems {
        Engine::ParticleSystem& smoke;
        Engine::ParticleSystem& lightning;
        Engine::ParticleSystem& explosion;
        Engine::ParticleSystem& explosion2;
        Engine::ParticleSystem& bigSmoke;
        Engine::ParticleSystem& acidBigSmoke;
    };
    /// The smoke's rate at no health left; a share of it follows the health lost.
    static constexpr float kFullSmokeRate = 14;

    RoverPartBrokeFX(Physics::RoverPhysicsElement& element, const Systems& systems,
                     Engine::SpriteMask* spriteMask = nullptr);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHealth(float previous, float current);
    void OnBroken();
    /// How far the smoke has turned dark, in 0..1, for a health fraction.
    static float Darkness(float health);

    Engine::Ref<Engine::ParticleSystem> _smokeParticles;
    Engine::Ref<Engine::ParticleSystem> _lightingParticles;
    Engine::Ref<Engine::ParticleSystem> _energyExplosionParticles;
    Engine::Ref<Engine::ParticleSystem> _energyExplosionParticles2;
    Engine::Ref<Engine::ParticleSystem> _bigSmokeParticles;
    Engine::Ref<Engine::ParticleSystem> _acidBigSmokeParticles;
    Engine::Ref<Engine::SpriteMask> spriteMask;
    /// The smoke's start colours as set on the template: the light one and the dark one.
    Engine::Color _smokeLight;
    Engine::Color _smokeDark;
    Engine::Subscriptions _healthSubscription;
    Engine::Subscriptions _events;
};

}  // namespace Quarn::FX

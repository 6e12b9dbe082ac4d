#pragma once

#include "engine/draw/sprite.h"
#include "engine/physics/contact.h"
#include "engine/tween/tween.h"
#include "rover/ports.h"
#include "world/obstacles/base_obst.h"

class SnowImpactParticleSystem;

namespace Engine {
class Collider;
}

namespace Quarn::GameObstacles {

/// A wall of ice across the track, which blocks the way until the rover breaks it. Every hit by a part of the rover
/// costs it health by the speed of the hit and the part's obstacle damage, and a saw grinding against it wears it down.
/// It cracks from where it was first hit, throws shards, and at no health fades out and lets everything through.
///
/// Its sprite's material reads "_SpriteUV", "_HitPos", "_BrokeFactor" and "_Fill" (see the shader "ice_wall").
class RoverTrackObstacle : public BaseObst, public Engine::ContactListener, public ISawableObstacle {
public:
    struct Settings {
        float maxHealth = 3;
        /// Health lost for each metre a second of a hit, and for each point of a saw's cutting strength.
        float collisionMagnitudeDamageCoeff = 10;
        /// Of the fade once it breaks, in seconds.
        float fadeDuration = 0.2f;
    };

    /// Records its intact look at once, so that a wall that is reset before it ever wakes keeps it.
    RoverTrackObstacle(Engine::SpriteRenderer& sprite, Engine::Collider& collider, SnowImpactParticleSystem& shards,
                       Settings settings);

    float Health() const { return _health; }
    void SetHealth(float health) { _health = health; }
    float MaxHealth() const { return _maxHealth; }
    /// Off once it has broken.
    bool IsStanding() const;

    void Damage(float damage) override;
    void Destroy();
    void SetDefaultState() override;
    void ToggleState(bool isEnable);

private:
    void OnContactBegin(const Engine::Contact& contact) override;
    void OnContactStay(const Engine::Contact& contact) override;
    void OnDestroy() override { destroySequence.Kill(); }

    /// Takes the loss, shows the cracks, and breaks or sounds.
    void Lose(float loss);
    Engine::Contact LastContact() const;

    float _maxHealth;
    float _collisionMagnitudeDamageCoeff;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<SnowImpactParticleSystem> _destroyParticleSystem;
    Engine::Tween destroySequence;
    float _fadeDuration;
    Audio::AudioClipsEnum _onHitAudioEffect = Audio::AudioClipsEnum::IceWallObstacleHit;
    Audio::AudioClipsEnum _onDestroyAudioEffect = Audio::AudioClipsEnum::IceWallObstacleDestroy;
    Engine::Sprite _defaultSprite;
    bool _isFirstHit = true;
    float _health;
    /// The point and the relative velocity of the first contact of the last hit.
    Engine::Vec2 _lastCollisionPoint{0};
    Engine::Vec2 _lastCollisionVelocity{0};
};

}  // namespace Quarn::GameObstacles

#pragma once

#include "engine/draw/particle_system.h"
#include "engine/scene/object.h"
#include "rover/ports.h"

/// Puts the burst on `node`, with its two emitters below it, for something of about `size` metres.
class SnowImpactParticleSystem;
SnowImpactParticleSystem& AddIceShards(Engine::Object& node, Engine::Vec2 size, const char* sortingLayer);

/// The burst of ice shards where something hits ice: shards thrown up from the whole block, and shards from the point
/// of the hit, both as fast as the hit.
class SnowImpactParticleSystem : public Engine::Component, public Quarn::IImpactShards {
public:
    struct Settings {
        float upperShardsCoef = 0.5f;
        float centerShardsCoef = 0.5f;
        /// Slower centre shards than this are not thrown at all.
        float impactMinimalSpeed = 1;
    };

    SnowImpactParticleSystem(Settings settings, Engine::ParticleSystem& upperShards,
                             Engine::ParticleSystem& centerShards);

    static constexpr float kFastestUpperShards = 10;

    void Play(const Engine::Contact& contact);
    void PlayUpperShards(const Engine::Contact& contact);
    void PlayCenterShards(const Engine::Contact& contact) override;
    void RemoveParticles();

    const Engine::ParticleSystem& UpperShards() const { return *_upperShards; }
    const Engine::ParticleSystem& CenterShards() const { return *_centerShards; }

private:
    float _upperShardsCoef;
    Engine::Ref<Engine::ParticleSystem> _upperShards;
    float _centerShardsCoef;
    Engine::Ref<Engine::ParticleSystem> _centerShards;
    float _impactMinimalSpeed;
};

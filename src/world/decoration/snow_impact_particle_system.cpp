/*
 * Builds and fires two ice shard emitters for a hit, one spread over the whole block and one at
 * the contact point. AddIceShards makes both as children of the node and hands them to the
 * component. On a hit, the component derives the shard speed from the contact's relative velocity,
 * writes it into the emitters' settings and only then plays them.
 */
#include "world/decoration/snow_impact_particle_system.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite.h"
#include "engine/physics/contact.h"

using namespace Engine;

namespace {

constexpr float kLeastFactor = 0.75f;
constexpr float kMostFactor = 1.25f;

// The arc is centred on the direction: 90 with a spread of 120 runs from 30 to 150, while a spread
// of 360 covers the full circle.
ParticleSettings Shards(Vec2 box, float direction, float spread, int burst) {
    return {.sprites = {Sprite::Find("track/ice_shard_1"), Sprite::Find("track/ice_shard_2"),
                        Sprite::Find("track/ice_shard_3")},
            .burst = burst,
            .duration = 0.1f,
            .maxParticles = 40,
            .shape = {.angle = direction - spread / 2, .arc = spread, .box = box},
            .lifetime = {0.5f, 0.9f},
            .speed = 3,
            .size = {0.08f, 0.2f},
            .angle = {0, 360},
            .spin = {-360, 360},
            .gravity = {0, -12},
            .alphaOverLife = Curve::Linear({{0, 1}, {0.75f, 1}, {1, 0}})};
}

float Jitter() {
    return CosmeticRandom().Range(kLeastFactor, kMostFactor);
}

}  // namespace

SnowImpactParticleSystem& AddIceShards(Object& node, Vec2 size, const char* sortingLayer) {
    auto& upper = node.AddChild("UpperShards").Add<ParticleSystem>(Shards(size, 90, 120, 8), sortingLayer, 20);
    auto& centre = node.AddChild("CenterShards").Add<ParticleSystem>(Shards({0, 0}, 0, 360, 10), sortingLayer, 21);
    return node.Add<SnowImpactParticleSystem>(SnowImpactParticleSystem::Settings{}, upper, centre);
}

SnowImpactParticleSystem::SnowImpactParticleSystem(Settings settings, ParticleSystem& upperShards,
                                                   ParticleSystem& centerShards)
    : _upperShardsCoef(settings.upperShardsCoef),
      _upperShards(upperShards),
      _centerShardsCoef(settings.centerShardsCoef),
      _centerShards(centerShards),
      _impactMinimalSpeed(settings.impactMinimalSpeed) {}

void SnowImpactParticleSystem::Play(const Contact& contact) {
    PlayUpperShards(contact);
    PlayCenterShards(contact);
}

void SnowImpactParticleSystem::PlayUpperShards(const Contact& contact) {
    const float v = glm::length(contact.relativeVelocity);
    // With the default factor of 0.5, a hit at 10 gives 3.75 to 6.25 after the jitter; above about
    // 27 the cap of 10 applies whatever the jitter.
    const float speed = std::clamp(v * _upperShardsCoef * Jitter(), 0.0f, kFastestUpperShards);
    _upperShards->settings.speed = speed;
    _upperShards->settings.speedFactor = v * _upperShardsCoef * Jitter();
    _upperShards->Play();
}

void SnowImpactParticleSystem::PlayCenterShards(const Contact& contact) {
    const float speed = glm::length(contact.relativeVelocity) * _centerShardsCoef * Jitter();
    // The threshold is tested after the jitter, so a hit near it may or may not throw: at 2 with a
    // factor of 0.5, the speed falls between 0.75 and 1.25 against a minimum of 1.
    if (speed < _impactMinimalSpeed) return;
    // The contact point is converted into the emitter's local space, since the shape is placed
    // relative to the emitter.
    _centerShards->settings.shape.position = _centerShards->Owner().InverseTransformPoint(contact.point);
    _centerShards->settings.speed = speed;
    _centerShards->Play();
}

void SnowImpactParticleSystem::RemoveParticles() {
    _upperShards->Clear();
    _centerShards->Clear();
}

#include "world/decoration/snow_impact_particle_system.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/contact.h"

using namespace Engine;

namespace {

constexpr float kLeastFactor = 0.75f;
constexpr float kMostFactor = 1.25f;

float Jitter() {
    return CosmeticRandom().Range(kLeastFactor, kMostFactor);
}

}  // namespace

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
    const float speed = std::clamp(v * _upperShardsCoef * Jitter(), 0.0f, kFastestUpperShards);
    _upperShards->settings.speed = speed;
    _upperShards->settings.speedFactor = v * _upperShardsCoef * Jitter();
    _upperShards->Play();
}

void SnowImpactParticleSystem::PlayCenterShards(const Contact& contact) {
    const float speed = glm::length(contact.relativeVelocity) * _centerShardsCoef * Jitter();
    if (speed < _impactMinimalSpeed) return;
    _centerShards->settings.shape.position = _centerShards->Owner().InverseTransformPoint(contact.point);
    _centerShards->settings.speed = speed;
    _centerShards->Play();
}

void SnowImpactParticleSystem::RemoveParticles() {
    _upperShards->Clear();
    _centerShards->Clear();
}

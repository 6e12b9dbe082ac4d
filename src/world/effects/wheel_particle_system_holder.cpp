/*
 * Sprays particles from a wheel according to the physics material that it touches. OnCreate
 * indexes the configured entries by material name, and the other calls look theirs up through
 * EntryFor and do nothing for a material without one. The transform updates aim the emitters at
 * the contact point, while Emit decides by rim speed and skid whether to add skid sound and how
 * many particles to release. Aiming and emitting are separate calls, so Emit uses the position and
 * angle that were set last.
 */
#include "world/effects/wheel_particle_system_holder.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "world/audio/rover_audio_controller.h"

using namespace Engine;

namespace {

float DirectionOf(Vec2 vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

Vec2 Turned(Vec2 vector, float degrees) {
    const float radians = glm::radians(degrees);
    // Positive degrees turn counterclockwise: (0, 1) turned by 90 becomes (-1, 0).
    return {vector.x * std::cos(radians) - vector.y * std::sin(radians),
            vector.x * std::sin(radians) + vector.y * std::cos(radians)};
}

/// In 0..360, as an Euler angle reads.
float Wrapped(float degrees) {
    // The remainder keeps the sign of its input, so -20 stays -20 here and becomes 340 below.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void WheelParticleSystemHolder::OnCreate() {
    _wheelParticleFXDictionary.clear();
    for (std::size_t i = 0; i < WheelParticleFXValues.size(); ++i) {
        // Stores positions in the list, so the list must not be reordered or shortened after this
        // without building the index again.
        _wheelParticleFXDictionary.emplace(WheelParticleFXValues[i].TargetMaterial, i);
    }
}

std::vector<Ref<ParticleSystem>> WheelParticleSystemHolder::AllParticleSystems() const {
    std::vector<Ref<ParticleSystem>> systems;
    // Empty references are passed on as they are, whereas Place and Emit skip them.
    for (const ::WheelParticleFXValues& entry : WheelParticleFXValues) {
        for (const WheelParticleFXValue& emitter : entry.TargetParticleSystems)
            systems.push_back(emitter.TargetParticleSystem);
    }
    return systems;
}

const WheelParticleFXValues* WheelParticleSystemHolder::EntryFor(const PhysicsMaterialPtr& material) const {
    if (!material) return nullptr;
    const auto found = _wheelParticleFXDictionary.find(material->name);
    return found == _wheelParticleFXDictionary.end() ? nullptr : &WheelParticleFXValues[found->second];
}

void WheelParticleSystemHolder::UpdateParticleSystemTransform(Vec3 contactPoint, Vec3 contactNormal,
                                                              float angularVelocity,
                                                              const PhysicsMaterialPtr& material) {
    if (const ::WheelParticleFXValues* entry = EntryFor(material)) {
        Place(*entry, contactPoint, contactNormal, angularVelocity < 0);
    }
}

void WheelParticleSystemHolder::UpdateChainFxParticleSystemTransform(Vec3 contactPoint, Vec3 contactNormal,
                                                                     float /*angularVelocity*/,
                                                                     const PhysicsMaterialPtr& material) {
    // Contact point and normal are remembered even when the material has no entry. The direction
    // is fixed, so the angular velocity plays no part here.
    point = contactPoint;
    norm = contactNormal;
    if (const ::WheelParticleFXValues* entry = EntryFor(material)) Place(*entry, contactPoint, contactNormal, true);
}

void WheelParticleSystemHolder::Place(const ::WheelParticleFXValues& entry, Vec3 contactPoint, Vec3 contactNormal,
                                      bool throwsBackwards) {
    for (const WheelParticleFXValue& emitter : entry.TargetParticleSystems) {
        ParticleSystem* system = emitter.TargetParticleSystem.Get();
        if (!system) continue;
        EmitterShape& shape = system->settings.shape;
        shape.position = Vec2(system->Owner().InverseTransformPoint(contactPoint));
        // A wheel that turns forwards, clockwise, throws behind it; the arc then ends at the normal.
        const float turn = throwsBackwards ? 90 - shape.arc : -90;
        const Vec2 target = Turned(Vec2(contactNormal), turn);
        const Vec2 along = system->Owner().Right();
        // The shape's angle is relative to the emitter, so the emitter's own direction is taken
        // off. With the normal straight up and an arc of 30, throwing backwards turns it by 60 to
        // 150 degrees, and throwing the other way gives 0. For an emitter tilted by 20 these
        // become 130 and 340.
        shape.angle = Wrapped(DirectionOf(target) - DirectionOf(along));
    }
}

void WheelParticleSystemHolder::Emit(const PhysicsMaterialPtr& material, float rimSpeed, float skidFactor) {
    const ::WheelParticleFXValues* entry = EntryFor(material);
    if (!entry) return;
    const float speed = std::abs(rimSpeed);
    // A comparison with a skid factor that is not a number is false, as it should be.
    if (std::abs(skidFactor) > std::abs(entry->AudioFxTargetSkidFactor) ||
        speed > std::abs(entry->AudioFxTargetVelocity)) {
        if (auto* sounds = Quarn::Audio::RoverAudioController::Current())
            sounds->AddWheelSkidTime(entry->AudioClipsEnum);
    }
    if (speed <= std::abs(entry->TargetVelocity)) return;
    for (const WheelParticleFXValue& emitter : entry->TargetParticleSystems) {
        const float used =
            speed < entry->TargetVelocity ? entry->TargetVelocity : std::min(speed, emitter.TargetEmitMaxVelocity);
        // The speed sets both how fast the particles fly and how many there are. At speed 12 with
        // a maximum of 10, the result lies between 9 and 11, and a count of 3 then gives 27 to 33
        // particles.
        const float scaled = CosmeticRandom().Range(0.9f, 1.1f) * used;
        ParticleSystem* system = emitter.TargetParticleSystem.Get();
        if (!system) continue;
        system->settings.speed = std::abs(scaled);
        // A probability of 0.25 emits on about a quarter of the calls. The cast drops fractions,
        // so a small count at low speed can come to no particles at all.
        if (emitter.EmitProbability > CosmeticRandom().Range(0.0f, 1.0f)) {
            system->Emit(static_cast<int>(emitter.TargetParticleCount * scaled));
        }
    }
}

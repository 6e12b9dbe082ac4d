#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/kinds/audio_kinds.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/material.h"

// What a wheel throws up from the ground it runs on, surface by surface. These have no namespace of their own, as
// they are shared by every kind of wheel effect.

/// One emitter of a surface.
struct WheelParticleFXValue {
    Engine::Ref<Engine::ParticleSystem> TargetParticleSystem;
    /// The highest rim speed that still adds to the emission.
    float TargetEmitMaxVelocity = 0;
    /// Particles for each metre a second of rim speed.
    float TargetParticleCount = 0;
    /// The chance of emitting on a step.
    float EmitProbability = 1;
};

/// What one surface throws up and how it sounds under a sliding tyre.
struct WheelParticleFXValues {
    /// The surface's material, by its name: every planet makes its own materials, named after its surfaces.
    std::string TargetMaterial;
    Quarn::Audio::AudioClipsEnum AudioClipsEnum = Quarn::Audio::AudioClipsEnum::TyresSkidGround;
    /// The rim speed above which it emits; also the least speed that the emission uses.
    float TargetVelocity = 0;
    /// The rim speed above which the skid sounds.
    float AudioFxTargetVelocity = 1.6f;
    /// The skid factor above which the skid sounds.
    float AudioFxTargetSkidFactor = 1;
    std::vector<WheelParticleFXValue> TargetParticleSystems;
};

/// The emitters of one wheel and the table that says which of them each surface uses.
class WheelParticleSystemHolder : public Engine::Component {
public:
    std::vector<::WheelParticleFXValues> WheelParticleFXValues;
    /// The last contact of a chain, kept to look at.
    Engine::Vec3 norm{0};
    Engine::Vec3 point{0};

    /// Every emitter of the table, entry by entry.
    std::vector<Engine::Ref<Engine::ParticleSystem>> AllParticleSystems() const;

    /// Puts the surface's emitters at the contact and turns them to throw away from the way the wheel turns.
    void UpdateParticleSystemTransform(Engine::Vec3 contactPoint, Engine::Vec3 contactNormal, float angularVelocity,
                                       const Engine::PhysicsMaterialPtr& material);
    /// The same for a chain, which always throws backwards.
    void UpdateChainFxParticleSystemTransform(Engine::Vec3 contactPoint, Engine::Vec3 contactNormal,
                                              float angularVelocity, const Engine::PhysicsMaterialPtr& material);
    /// Feeds the skid sound and emits by the rim speed. A skid factor that is not a number never counts.
    void Emit(const Engine::PhysicsMaterialPtr& material, float rimSpeed, float skidFactor);

private:
    void OnCreate() override;
    const ::WheelParticleFXValues* EntryFor(const Engine::PhysicsMaterialPtr& material) const;
    /// Turns each emitter's shape so that it throws along `target`, turned on by the shape's arc.
    void Place(const ::WheelParticleFXValues& entry, Engine::Vec3 contactPoint, Engine::Vec3 contactNormal,
               bool throwsBackwards);

    std::map<std::string, std::size_t> _wheelParticleFXDictionary;
};

/// Lets a wheel's dirt fall through the triggers of the track instead of reacting to them.
class WheelDirtTriggerHandlerFX : public Engine::Component {
public:
    static constexpr std::size_t kBufferCapacity = 10;

    explicit WheelDirtTriggerHandlerFX(Engine::ParticleSystem& particles) : _ps(particles) {
        _particles.reserve(kBufferCapacity);
    }

    /// Particles that touch a trigger carry on as they were.
    void OnParticleTrigger() {}

private:
    Engine::Ref<Engine::ParticleSystem> _ps;
    std::vector<Engine::Particle> _particles;
};

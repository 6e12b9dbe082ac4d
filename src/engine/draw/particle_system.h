#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/draw/particle_settings.h"

namespace Engine {

/// One live particle, in the space of its system.
struct Particle {
    float RemainingLifetime() const { return lifetime - age; }

    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    Color color;
    std::size_t sprite = 0;
};

/// Emits, moves and draws small sprites, after the late updates. Disabling it stops it and removes its particles.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings initial = {}, std::string sortingLayer = kDefaultSortingLayer,
                            int order = 0);

    // These three also act on the systems below its object, so that an effect of several layers is handled as one.

    /// Starts a round from its beginning, unless it is playing in a loop already.
    void Play();
    /// Ends the emission. The particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// Whether it is emitting by itself.
    bool IsPlaying() const { return _state.playing; }
    /// Playing, or with particles left.
    bool IsAlive() const { return IsPlaying() || !_state.particles.empty(); }

    /// Emits at once, playing or not, as far as `maxParticles` allows.
    void Emit(int count);
    /// Emits one with the shape moved to `position`, in the particles' space. The result is for adjusting it on the
    /// spot, and null when there is no room.
    Particle* EmitAt(Vec2 position);
    const std::vector<Particle>& Particles() const { return _state.particles; }
    std::vector<Particle>& EditParticles();
    /// Systems with the same seed and settings emit the same particles.
    void SetSeed(std::uint64_t seed) { _state.random.emplace(seed); }

    Rect ShapeBounds() const override;
    Space ShapeSpace() const override { return settings.space; }
    void Draw(Painter& painter) const override;

    /// May be changed at any time.
    ParticleSettings settings;

private:
    struct State {
        std::vector<Particle> particles;
        std::optional<RandomSource> random;
        bool playing = false;
        bool burstDue = false;
        bool prewarmDue = false;
        float time = 0;
        /// The fraction of a particle that the rate has earned so far.
        float owed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start();
    void Advance();
    bool IsResting() const;
    void Simulate(float seconds);
    void EmitByRate(float seconds);
    /// A direction or an offset of the shape, in the particles' space.
    Vec2 FromShape(Vec2 vector) const;
    float SizeOf(const Particle& particle) const;
    const Sprite& SpriteOf(const Particle& particle) const;

    Transient<State> _state;
};

}  // namespace Engine

/*
 * Emits particles into one vector, ages and moves them, and turns them into quads. `Start` only
 * sets flags and a clock in `_state`; `Advance`, which runs in the effects phase while the system
 * is enabled, works them off through `Simulate`. That moves the old particles first and then lets
 * `EmitByRate` add new ones through `Emit` and `EmitAt`. `EditParticles` reports a change of shape
 * whenever it hands the vector out, while `ShapeBounds` and `Draw` only read it.
 */
#include "engine/draw/particle_system.h"

#include <limits>

#include "engine/draw/affine.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/draw/roster.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr int kPrewarmSteps = 30;

float Factor(const Curve& overLife, const Particle& particle) {
    return overLife.Keys().empty() ? 1 : overLife.Evaluate(InverseLerp(0, particle.lifetime, particle.age));
}

/// The rectangle of a sprite that is one unit wide, around its pivot.
Rect UnitArea(const Sprite& sprite) {
    const Vec2 size(1, sprite ? sprite.Size().y / sprite.Size().x : 1);
    // Puts the pivot at the origin: a sprite of 32 by 64 with its pivot at (0.5, 0.5) gives (-0.5,
    // -1) to (0.5, 1).
    return {-sprite.Pivot() * size, (1.0f - sprite.Pivot()) * size};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial, std::string sortingLayer, int order)
    : settings(std::move(initial)) {
    SetSorting(std::move(sortingLayer), order);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->_state.playing = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->EditParticles().clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Vec2 local = settings.shape.position;
    const Vec2 position = settings.space == Space::World ? Owner().TransformPoint(local) : local;
    while (count > 0 && EmitAt(position)) --count;
}

Particle* ParticleSystem::EmitAt(Vec2 position) {
    if (std::ssize(_state.particles) >= settings.maxParticles) return nullptr;
    if (!_state.random) SetSeed(CosmeticRandom().Index(std::numeric_limits<std::size_t>::max()));
    RandomSource& random = *_state.random;
    const auto draw = [&random](Between range) { return random.Range(range.min, range.max); };

    const EmitterShape& shape = settings.shape;
    const Vec2 direction = Rotated({1, 0}, shape.angle + shape.arc * random.Value());
    const Vec2 inBox{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    // The root spreads them evenly over the disc.
    const Vec2 offset = inBox * shape.box + direction * shape.radius * std::sqrt(random.Value());
    // Braces evaluate from top to bottom, so the order of these draws is part of what a seed
    // gives, and moving one changes the particles that follow. Normalizing after `FromShape` keeps
    // the object's scale out of the speed.
    return &EditParticles().emplace_back(
        Particle{.position = position + FromShape(offset),
                 .velocity = Normalized(FromShape(direction)) * draw(settings.speed),
                 .lifetime = draw(settings.lifetime),
                 .size = draw(settings.size),
                 .angle = draw(settings.angle),
                 .spin = draw(settings.spin),
                 .color = Lerp(settings.color, settings.otherColor.value_or(settings.color), random.Value()),
                 .sprite = random.Index(settings.sprites.size())});
}

std::vector<Particle>& ParticleSystem::EditParticles() {
    ShapeChanged();
    return _state.particles;
}

Rect ParticleSystem::ShapeBounds() const {
    std::optional<Rect> bounds;
    for (const Particle& particle : _state.particles) {
        // Its diagonal is the furthest it can reach, however it is turned.
        const float reach = glm::length(UnitArea(SpriteOf(particle)).Size()) * SizeOf(particle);
        // A sprite 3 wide and 4 high at size 3 has a diagonal of 5, which gives a box of 10 by 10.
        const Rect area = Rect::Around(particle.position, Vec2(2 * reach));
        bounds = area.Union(bounds.value_or(area));
    }
    return bounds.value_or(Rect());
}

void ParticleSystem::Draw(Painter& painter) const {
    std::vector<Vertex> quads;
    const Texture* page = nullptr;
    for (const Particle& particle : _state.particles) {
        const Sprite& sprite = SpriteOf(particle);
        // Neighbours in the vector that share a page go out together. A change of page sends the
        // run so far, which keeps the drawing order.
        if (page && *page != sprite.Page()) painter.DrawQuads(*page, std::exchange(quads, {}), Tint());
        page = &sprite.Page();

        const float age = InverseLerp(0, particle.lifetime, particle.age);
        Color color = Lerp(particle.color, settings.endColor.value_or(particle.color), age);
        color.a *= Factor(settings.alphaOverLife, particle);
        const float angle = particle.angle + (settings.alignToVelocity ? AngleOf(particle.velocity) : 0);
        const Vec2 right = Rotated({SizeOf(particle), 0}, angle);
        // The y axis is the x axis turned by a quarter and just as long, since `UnitArea` already
        // holds the proportions: (2, 0) goes with (0, 2).
        const Affine place(right, {-right.y, right.x}, particle.position);
        const Rect area = UnitArea(sprite);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            quads.push_back({place.Point(area.min + area.Size() * corner), sprite.UvAt(corner), color});
        }
    }
    if (page) painter.DrawQuads(*page, quads, Tint());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Roster<ParticleSystem>::Join(*this, Phase::Effects, &ParticleSystem::Advance);
    if (settings.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Roster<ParticleSystem>::Leave(*this);
    _state.playing = false;
    _state.particles.clear();
    Renderer::OnDisable();
}

void ParticleSystem::Start() {
    if (_state.playing && settings.loop) return;
    // The particles come in `Advance`, by when the caller has put the object in its place.
    _state.playing = true;
    _state.burstDue = true;
    _state.prewarmDue = settings.prewarm;
    _state.time = 0;
}

void ParticleSystem::Advance() {
    // Resting returns before the prewarm flag is taken, so a prewarm still due waits until the
    // system wakes.
    if (!IsAlive() || IsResting()) return;
    if (std::exchange(_state.prewarmDue, false)) {
        for (int step = 0; step < kPrewarmSteps; ++step) Simulate(settings.lifetime.max / kPrewarmSteps);
    }
    Simulate(settings.unscaledTime ? Time::RealDelta() : Time::Delta());
}

bool ParticleSystem::IsResting() const {
    if (!settings.playOnEnable || !settings.loop || !IsSeenByCameras()) return false;
    const Camera* camera = Camera::Main();
    if (!camera || !(camera->LayerMask() >> Owner().Layer() & 1)) return false;
    const Rect view = camera->VisibleArea();
    const Rect source = Affine(Owner().WorldMatrix()).Box(Rect::Around(settings.shape.position, settings.shape.box));
    // The margin is one whole view on each side: a view 20 wide around 0 keeps awake what lies
    // between -30 and 30. The emitter's box is tested, not the particles.
    return !Rect::Around(view.Centre(), view.Size() * 3.0f).Overlaps(source);
}

void ParticleSystem::Simulate(float seconds) {
    // The exponential makes the decay independent of the frame rate: two steps of 0.1 seconds slow
    // as much as one of 0.2.
    const float slowing = std::exp(-settings.drag * seconds);
    for (Particle& particle : EditParticles()) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) * slowing;
        particle.position += particle.velocity * (settings.speedFactor * seconds);
        particle.angle += particle.spin * seconds;
    }
    // Expired ones go before the emission, which makes room under `maxParticles`.
    std::erase_if(_state.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_state.playing) EmitByRate(seconds);
}

void ParticleSystem::EmitByRate(float seconds) {
    if (std::exchange(_state.burstDue, false)) Emit(settings.burst);
    // A round that ends within the step earns only its remainder: at 0.875 of 1 second, a step of
    // 0.25 counts as 0.125.
    const float emitting = settings.loop ? seconds : Clamp(settings.duration - _state.time, 0.0f, seconds);
    _state.owed += std::max(settings.rate, 0.0f) * emitting;
    Emit(FloorToInt(_state.owed));
    // Keeps the fraction: 10 a second in steps of 0.25 earns 2.5, emits 2 and carries 0.5, so the
    // next step emits 3. Whole particles that found no room are dropped as well, and do not pile
    // up.
    _state.owed -= std::floor(_state.owed);

    _state.time += seconds;
    if (_state.time < settings.duration) return;
    // The overshoot counts towards the next round of a loop: 1.125 of 1 second goes on at 0.125.
    _state.time -= settings.duration;
    _state.playing = settings.loop;
    _state.burstDue = true;
}

Vec2 ParticleSystem::FromShape(Vec2 vector) const {
    return settings.space == Space::World ? Affine(Owner().WorldMatrix()).Direction(vector) : vector;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    // A curve may dip below zero; the clamp keeps the sprite from flipping over and the reach in
    // `ShapeBounds` from turning negative.
    return std::max(0.0f, particle.size * Factor(settings.sizeOverLife, particle));
}

const Sprite& ParticleSystem::SpriteOf(const Particle& particle) const {
    static const Sprite plain;
    // The settings may change under living particles, so the stored index is wrapped: 4 among 3
    // sprites is 1.
    return settings.sprites.empty() ? plain : settings.sprites[particle.sprite % settings.sprites.size()];
}

}  // namespace Engine

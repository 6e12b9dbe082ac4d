/*
 * Plays dust and sparks from two particle systems that are made once and moved to each place
 * before they emit. Points are queued first; StartWelding then puffs dust and starts a routine
 * that sparks at one point after another. A finished weld leaves its points in the queue, and
 * StopWelding empties it.
 */
#include "rover/garage/constructor_effects.h"

#include "core/presets/sorting_presets.h"
#include "engine/draw/particle_system.h"
#include "engine/scene/object.h"

namespace Quarn {

using namespace Engine;

namespace {

/// The dust lies between the grid and the parts.
constexpr int kDustOrder = -10;

ParticleSettings Sparks() {
    return {.sprites = {Sprite::Find("fx/spark")},
            .lifetime = {0.25f, 0.55f},
            .speed = {1.5f, 4.5f},
            .size = {0.16f, 0.34f},
            .color = Color::Hex(0xfff6c8),
            .otherColor = Color::Hex(0xffd873),
            .endColor = Color::Hex(0xff7a2a),
            .gravity = {0, -7},
            .drag = 2,
            .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.2f}}),
            .alignToVelocity = true};
}

ParticleSettings Dust() {
    return {.sprites = {Sprite::Find("fx/dust_1"), Sprite::Find("fx/dust_2"), Sprite::Find("fx/dust_3")},
            .shape = {.radius = 0.4f},
            .lifetime = {0.35f, 0.6f},
            .speed = {1.2f, 2.4f},
            .size = {0.45f, 0.8f},
            .angle = {0, 360},
            .spin = {-90, 90},
            .color = Color::Hex(0xdfe8f5, 0.5f),
            .drag = 3,
            .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}})};
}

}  // namespace

void ConstructorEffects::OnAttach() {
    _weldingFX = Owner().AddChild("Welding").Add<ParticleSystem>(Sparks(), Presets::SortingPresets::kEffects);
    _dustFX = Owner().AddChild("Dust").Add<ParticleSystem>(Dust(), Presets::SortingPresets::kConstructor, kDustOrder);
    _weldingFX->SetMaterial(Material(Lighting::Unlit));
    _dustFX->SetMaterial(Material(Lighting::Unlit));
}

void ConstructorEffects::DustUnderParts(Vec2 position) {
    // The offset is negative, so the dust goes to a depth of 0.3 and the sparks to -0.3.
    _dustFX->Owner().SetPosition(Vec3(position, -CONSTRUCTOR_FX_OFFSET));
    _dustFX->Emit(DUST_EMMIT_COUNT);
}

void ConstructorEffects::StartWelding(Vec2 partPosition) {
    if (!Owner().IsActive() || _weldingFXPositionsQueue.empty()) return;
    DustUnderParts(partPosition);
    _welding = StartRoutine(Weld());
}

void ConstructorEffects::StopWelding() {
    // The routine works on its own copy of the points, so emptying the queue alone would not end a
    // weld under way.
    _welding.Stop();
    _weldingFXPositionsQueue.clear();
}

Routine ConstructorEffects::Weld() {
    // The queue is read only at the end of the frame, so points queued after StartWelding in the
    // same frame are still welded.
    co_await EndOfFrame();
    // A copy, because the queue may grow or be emptied while the routine waits, which would
    // invalidate the loop's iterators.
    const std::vector<Vec2> points = _weldingFXPositionsQueue;
    for (const Vec2& point : points) {
        _weldingFX->Owner().SetPosition(Vec3(point, CONSTRUCTOR_FX_OFFSET));
        _weldingFX->Emit(WELDING_EMMIT_COUNT);
        co_await EndOfFrame();
    }
}

}  // namespace Quarn

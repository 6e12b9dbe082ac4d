/*
 * Builds the dirt that a wheel part throws up and the skid sounds that go with it. Two constant
 * tables drive it: one says how each look of particle flies, the other gives each ground material
 * a sound, a starting speed and the looks to mix. AddWheelEffects finds the tyres of a part and
 * calls AddWheelSprays, which makes one emitter for each look and fills the holder's table with
 * references to them. The holder then goes to an effect component, together with the main tyre and
 * those at the ends.
 */
#include "world/effects/wheel_sprays.h"

#include <algorithm>

#include "core/presets/sorting_presets.h"
#include "engine/draw/particle_system.h"
#include "engine/scene/object.h"
#include "rover/templates/part_template.h"
#include "rover/wheels/track_wheel.h"
#include "rover/wheels/wheel_component.h"
#include "rover/wheels/wheel_part.h"
#include "world/effects/basic_wheel_fx.h"
#include "world/layout/track_sprites.h"

namespace Quarn::FX {

using namespace Engine;
using enum Audio::AudioClipsEnum;

namespace {

/// Lumps that fly off the tyre and fall back.
ParticleSettings Clods(Color color, Color other,
                       std::initializer_list<const char*> sprites = {"fx/debris_1", "fx/debris_2", "fx/debris_3"}) {
    // Opacity stays full for the first 70% of a lump's life and then fades: one that lives 0.8 s
    // starts to fade at 0.56 s.
    return {.sprites = Track::FindSprites(sprites),
            .maxParticles = 80,
            .shape = {.arc = 55, .radius = 0.05f},
            .lifetime = {0.45f, 0.8f},
            .size = {0.1f, 0.22f},
            .angle = {0, 360},
            .spin = {-360, 360},
            .color = color,
            .otherColor = other,
            .gravity = {0, -16},
            .drag = 0.6f,
            .alphaOverLife = Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}})};
}

/// A cloud that hangs in the air behind the wheel.
ParticleSettings Puffs(Color color) {
    // Gravity is slightly positive, so a puff drifts up, and the strong drag soon takes away the
    // speed it was thrown with. It grows from 0.6 to 1.5 times its size as it fades, so one of 0.4
    // ends at 0.6.
    return {.sprites = Track::FindSprites({"fx/dust_1", "fx/dust_2", "fx/dust_3"}),
            .maxParticles = 40,
            .shape = {.arc = 40, .radius = 0.1f},
            .lifetime = {0.55f, 0.95f},
            .size = {0.4f, 0.8f},
            .angle = {0, 360},
            .spin = {-60, 60},
            .color = color,
            .gravity = {0, 0.5f},
            .drag = 3.5f,
            .sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.5f}}),
            .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}})};
}

/// Drops of something wet.
ParticleSettings Drops(Color color, Color other) {
    ParticleSettings drops = Clods(color, other, {"fx/droplet", "fx/dot"});
    drops.size = {0.09f, 0.18f};
    // Clods gives a random start angle and spin. Both are cleared because a drop points along its
    // flight.
    drops.spin = 0;
    drops.angle = 0;
    drops.alignToVelocity = true;
    return drops;
}

// Clods in a single colour, with a weaker pull and three times the drag, 1.8 against 0.6, so that
// flakes float down instead of dropping.
ParticleSettings Flakes(Color color) {
    ParticleSettings flakes = Clods(color, color, {"fx/snowflake", "fx/dot"});
    flakes.gravity = {0, -6};
    flakes.drag = 1.8f;
    flakes.size = {0.1f, 0.2f};
    return flakes;
}

/// Emission is truncated to whole particles, so a count times the highest speed must reach one or more.
struct Spray {
    // The name of an entry in Looks(). AddWheelSprays throws std::out_of_range for a name that is
    // not there.
    const char* look;
    float maxSpeed;
    // A highest speed of 3 with a count of 0.4 makes 1.2, so one particle at full speed; a count
    // of 0.3 would make 0.9 and emit nothing.
    float count;
    float probability = 1;
};

// One row of the ground table. Each material in it gets an entry of its own with the same sound,
// speed and sprays.
struct SurfaceSprays {
    std::vector<const char*> materials;
    Audio::AudioClipsEnum sound;
    /// Rim speeds in metres a second.
    float from;
    std::vector<Spray> sprays;
};

/// How each look of spray flies, by name.
const std::vector<std::pair<const char*, ParticleSettings>>& Looks() {
    // Built on the first call, which also looks up the sprites, and kept for later ones. Names
    // must be unique, as they become the keys of the emitter map.
    static const std::vector<std::pair<const char*, ParticleSettings>> looks{
        {"grass", Clods(Color::Hex(0x7cc653), Color::Hex(0x4d9a3c), {"fx/leaf", "fx/debris_2"})},
        {"soil", Clods(Color::Hex(0x8a6444), Color::Hex(0x5f432d))},
        {"soil_dust", Puffs(Color::Hex(0xb89c7c, 0.45f))},
        {"grit", Clods(Color::Hex(0x9c958c), Color::Hex(0x6f6a63))},
        {"rock_dust", Puffs(Color::Hex(0xb3ada5, 0.4f))},
        {"sand", Clods(Color::Hex(0xf0cf86), Color::Hex(0xc99a55), {"fx/dot", "fx/debris_3"})},
        {"sand_dust", Puffs(Color::Hex(0xf2dca6, 0.5f))},
        {"snow", Flakes(Color::Hex(0xffffff))},
        {"powder", Puffs(Color::Hex(0xeef6ff, 0.6f))},
        {"ice", Clods(Color::Hex(0xdff4ff), Color::Hex(0x9fd4f2), {"fx/spark", "fx/debris_1"})},
        {"slime", Drops(Color::Hex(0xb4f04a), Color::Hex(0x6cc23a))},
        {"mud", Drops(Color::Hex(0x6e5038), Color::Hex(0x4a3526))},
        {"moss", Clods(Color::Hex(0x5f8f4a), Color::Hex(0x3f6a35), {"fx/leaf", "fx/debris_1"})},
    };
    return looks;
}

const std::vector<SurfaceSprays>& Surfaces() {
    // A spray reads look, highest speed, count, probability. Grass starts above 2 m/s; its leaves
    // reach 6 * 0.45 = 2.7, cut to two particles, at a chance of 45% a step, and the soil reaches
    // 5 * 0.3 = 1.5, cut to one, at 35%.
    static const std::vector<SurfaceSprays> surfaces{
        {{"grass"}, TyresSkidGround, 2, {{"grass", 6, 0.45f, 0.45f}, {"soil", 5, 0.3f, 0.35f}}},
        {{"dirt"}, TyresSkidGround, 2, {{"soil", 6, 0.45f, 0.45f}, {"soil_dust", 3, 0.4f, 0.25f}}},
        {{"rock", "ceiling"}, TyresSkidGround, 3, {{"grit", 5, 0.3f, 0.35f}, {"rock_dust", 3, 0.4f, 0.25f}}},
        {{"sand"}, TyresSkidSand, 1.5f, {{"sand", 6, 0.5f, 0.55f}, {"sand_dust", 3, 0.45f, 0.35f}}},
        {{"snow"}, TyresSkidSnow, 1.5f, {{"snow", 5, 0.5f, 0.55f}, {"powder", 3, 0.45f, 0.35f}}},
        {{"ice"}, TyresSkidSnow, 4, {{"ice", 5, 0.3f, 0.3f}}},
        {{"slime"}, TyresSkidAcid, 1.5f, {{"slime", 5, 0.5f, 0.45f}}},
        {{"mud"}, TyresSkidLiquid, 1.5f, {{"mud", 5, 0.5f, 0.45f}, {"soil_dust", 3, 0.4f, 0.2f}}},
        {{"moss"}, TyresSkidGround, 2, {{"moss", 5, 0.4f, 0.4f}, {"rock_dust", 3, 0.4f, 0.2f}}},
    };
    return surfaces;
}

/// The part's tyres from front to back, the main one included.
std::vector<Physics::RoverPartWheelComponentPhysics*> TyresFrontToBack(Physics::RoverPartWheelSpecialPhysics& wheel) {
    std::vector<Physics::RoverPartWheelComponentPhysics*> tyres;
    for (const auto& tyre : wheel.AdditionalWheel()) {
        // Empty references are dropped here because the sort below reads each tyre's owner.
        if (tyre) tyres.push_back(tyre.Get());
    }
    // The part faces along +x, so the largest x comes first.
    std::ranges::sort(tyres, std::greater{}, [](const auto* tyre) { return tyre->Owner().LocalPosition().x; });
    return tyres;
}

}  // namespace

WheelParticleSystemHolder& AddWheelSprays(Object& part) {
    Object& sprays = part.AddChild("WheelSprays");
    auto& holder = sprays.Add<WheelParticleSystemHolder>();
    std::map<std::string, Ref<ParticleSystem>> systems;
    // Among the rover's parts, so that the ground hides what falls back into it.
    for (const auto& [name, look] : Looks()) {
        // One emitter serves every surface that uses the look: soil_dust, for instance, is shared
        // by dirt and mud. They all have to exist before the table below refers to them.
        systems[name] = sprays.AddChild(name).Add<ParticleSystem>(look, Presets::SortingPresets::kRover);
    }
    for (const SurfaceSprays& surface : Surfaces()) {
        for (const char* material : surface.materials) {
            // The thresholds of the skid sound keep their defaults, a rim speed of 1.6 and a skid
            // factor of 1. On ice the sound can therefore start well before the spray, which waits
            // for 4.
            WheelParticleFXValues entry{
                .TargetMaterial = material, .AudioClipsEnum = surface.sound, .TargetVelocity = surface.from};
            for (const Spray& spray : surface.sprays) {
                entry.TargetParticleSystems.push_back(
                    {systems.at(spray.look), spray.maxSpeed, spray.count, spray.probability});
            }
            holder.WheelParticleFXValues.push_back(std::move(entry));
        }
    }
    return holder;
}

void AddWheelEffects(const PartTemplate& part) {
    auto* wheel = part.Root().Get<Physics::RoverPartWheelSpecialPhysics>();
    if (!wheel) return;
    WheelParticleSystemHolder& holder = AddWheelSprays(part.Root());
    Physics::RoverPartWheelComponentPhysics* main = wheel->MainWheel().WheelComponent.Get();
    if (!main) return;
    const auto tyres = TyresFrontToBack(*wheel);
    // The end tyres count only when they are not the main one. With three tyres and the main one
    // in the middle both are set; with two and the main one in front only the back one is; with a
    // single tyre neither is.
    Physics::RoverPartWheelComponentPhysics* forward = tyres.size() > 1 ? tyres.front() : nullptr;
    Physics::RoverPartWheelComponentPhysics* back = tyres.size() > 1 ? tyres.back() : nullptr;
    if (forward == main) forward = nullptr;
    if (back == main) back = nullptr;
    // A track throws its ground at the chain's own speed, whatever its rollers do.
    if (dynamic_cast<Physics::RoverPartTrackWheelSpecialPhysics*>(wheel)) {
        part.Root().Add<ChainFX>(part.Element(), holder, *main, forward, back);
    } else {
        part.Root().Add<BasicWheelFX>(part.Element(), holder, *main, forward, back);
    }
}

}  // namespace Quarn::FX

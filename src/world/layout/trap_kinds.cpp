/*
 * Builds the two traps, the ice wall and the geyser, from their entries. Each asks the
 * `TrackBuilder` for its place, adds a sleeping object there, and hangs pictures, colliders and
 * particle systems on it. The behaviour component is added last, because it is handed references
 * to those parts and the numbers read from the entry. Both then keep decoration away from their
 * foot.
 */
#include "world/layout/trap_kinds.h"

#include <utility>

#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/physics/layer_mask.h"
#include "world/decoration/snow_impact_particle_system.h"
#include "world/layout/track_builder.h"
#include "world/layout/track_sprites.h"
#include "world/obstacles/geyser_obst.h"
#include "world/obstacles/rover_track_obstacle.h"

using namespace Engine;
using namespace Quarn::GameObstacles;
using namespace Quarn::Presets;

namespace Quarn::Track {
namespace {

// At the default brittleness, one hit must come at about 23.3 m/s to use up all of this (70 / 3).
constexpr float kWallHealth = 70;
/// Health lost for each metre a second of a hit.
constexpr float kWallBrittleness = 3;
/// The outline of the wall's picture, from its foot.
const std::vector<Vec2> kWallOutline{{-0.72f, 0},    {-0.77f, 1.5f}, {-0.68f, 3.6f}, {-0.3f, 4.0f},
                                     {0.42f, 3.97f}, {0.72f, 3.45f}, {0.77f, 1.1f},  {0.72f, 0}};
/// The crack's centre in the cracked picture, as fractions from its lower left corner.
constexpr Vec2 kCrackCentre{0.497f, 0.427f};
/// How far the cracks reach from it, in metres, when the wall is about to burst.
constexpr float kCrackReach = 2.6f;
/// Of the jet, in metres, from the vent up.
constexpr Vec2 kJetSize{1.3f, 5};
/// The pillar waits this far down while the geyser sleeps.
constexpr float kPillarDown = -4.6f;
// Where the top spray sits on the pillar's holder. With the holder at `kPillarDown` the two cancel
// out, so the spray starts level with the vent.
constexpr float kPillarTop = 4.6f;
/// The layers that the jet pushes and kicks: the rover, whole or in pieces, its pilot and loose stones.
constexpr LayerMask kJetLayers =
    MaskOf({LayerPresets::Default, LayerPresets::RoverPhysicParts, LayerPresets::RoverPhysicWheels,
            LayerPresets::RoverPhysicWheelElements, LayerPresets::RoverPhysicTracks,
            LayerPresets::BrokenRoverPhysicParts, LayerPresets::DisabledRoverPhysicParts, LayerPresets::Hero});

std::vector<Sprite> Shards() {
    return {Sprite::Find("track/ice_shard_1"), Sprite::Find("track/ice_shard_2"), Sprite::Find("track/ice_shard_3")};
}

/// Shards thrown up off the whole wall.
ParticleSettings UpperShards() {
    // A shard stays opaque for the first 80% of its life and then fades evenly: one that lives 1 s
    // is half transparent at 0.9 s.
    return {.sprites = Shards(),
            .burst = 14,
            .duration = 0.1f,
            .maxParticles = 60,
            .shape = {.angle = 50, .arc = 80, .box = {1.3f, 3.4f}},
            .lifetime = {0.8f, 1.4f},
            .size = {0.12f, 0.3f},
            .angle = {0, 360},
            .spin = {-360, 360},
            .color = Color::Hex(0xffffff),
            .gravity = {0, -9.81f},
            .alphaOverLife = Curve::Linear({{0, 1}, {0.8f, 1}, {1, 0}})};
}

/// Shards from where the wall was hit, back toward what hit it.
ParticleSettings CentreShards() {
    return {.sprites = Shards(),
            .burst = 5,
            .duration = 0.1f,
            .maxParticles = 80,
            .shape = EmitterShape::Cone(150, 100),
            .lifetime = {0.5f, 0.9f},
            .size = {0.08f, 0.2f},
            .angle = {0, 360},
            .spin = {-480, 480},
            .color = Color::Hex(0xffffff),
            .gravity = {0, -9.81f},
            .alphaOverLife = Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}})};
}

// The look that all five of the geyser's emitters share; they differ only in the arguments. The
// cap leaves room for the busiest, the top spray: 40 a second, each living at most 1.1 s, makes
// about 44 at once.
ParticleSettings Acid(float rate, Between lifetime, Between speed, Between size, EmitterShape shape) {
    return {.sprites = {Sprite::Find("fx/droplet"), Sprite::Find("fx/bubble")},
            .rate = rate,
            .loop = true,
            .maxParticles = 120,
            .shape = std::move(shape),
            .lifetime = lifetime,
            .speed = speed,
            .size = size,
            .angle = {0, 360},
            .color = Color::Hex(0xd4ff6b),
            .otherColor = Color::Hex(0x9be85a),
            .endColor = Color::Hex(0x7dffe9, 0),
            .gravity = {0, -6}};
}

// Each system gets a child of its own, so it can be placed apart from the object it belongs to. On
// the track layer, order 5 puts it between the geyser's pillar at 0 and its vent at 10.
ParticleSystem& AddParticles(Object& parent, const char* name, Vec2 at, ParticleSettings settings,
                             const char* sortingLayer = SortingPresets::kTrack) {
    Object& holder = parent.AddChild(name);
    holder.SetLocalPosition(Vec3(at, 0));
    return holder.Add<ParticleSystem>(std::move(settings), sortingLayer, 5);
}

}  // namespace

void AddIceWall(TrackBuilder& track, const JsonReader& entry) {
    const Vec2 place = track.PlaceOf(entry);
    Object& wall = track.AddBaked("IceWall", place);
    wall.SetLayer(LayerPresets::Default);
    auto& collider = wall.Add<PolygonCollider>(kWallOutline);
    auto& picture = wall.Add<SpriteRenderer>(Sprite::Find("track/ice_wall"), SortingPresets::kTrack);
    const Sprite cracked = Sprite::Find("track/ice_wall_cracked_3");
    const Rect& crackUv = cracked.Uv();
    // The cracked picture takes up only a part of its page, so the material needs both the page
    // and the rectangle within it. The rectangle is passed as min x, max x, min y, max y, and not
    // corner by corner.
    picture.SetMaterial(Material("ice_wall")
                            .Set("_CrackTex", cracked.Page())
                            .Set("_CrackUV", Vec4(crackUv.min.x, crackUv.max.x, crackUv.min.y, crackUv.max.y))
                            .Set("_CrackCentre", Vec4(kCrackCentre, kCrackReach, 0)));
    auto& upper = AddParticles(wall, "UpperShards", {0, 0}, UpperShards(), SortingPresets::kEffects);
    // Raised to half the wall's height of 4 m, so that the shards come off the whole wall and not
    // just its foot.
    upper.settings.shape.position = {0, 2};
    auto& centre = AddParticles(wall, "CentreShards", {0, 0}, CentreShards(), SortingPresets::kEffects);
    auto& shards = wall.Add<SnowImpactParticleSystem>(
        SnowImpactParticleSystem::Settings{
            .upperShardsCoef = 0.6f, .centerShardsCoef = 0.5f, .impactMinimalSpeed = 0.8f},
        upper, centre);
    const RoverTrackObstacle::Settings settings{
        .maxHealth = entry["health"].Float(kWallHealth),
        .collisionMagnitudeDamageCoeff = entry["brittleness"].Float(kWallBrittleness)};
    // The wall is already partly built when these two checks run. A throw leaves it below the
    // root, which `TrackBuilder` then destroys. Health must be above 0, while a brittleness of 0
    // is allowed and makes hits cost nothing.
    if (settings.maxHealth <= 0) entry["health"].Mismatch("more than 0");
    if (settings.collisionMagnitudeDamageCoeff < 0) entry["brittleness"].Mismatch("0 or more");
    track.Lists().ObstaclesList.emplace_back(wall.Add<RoverTrackObstacle>(picture, collider, shards, settings));
    track.KeepClear(place.x - 1.5f, place.x + 1.5f);
}

void AddGeyser(TrackBuilder& track, const JsonReader& entry) {
    const Vec2 place = track.PlaceOf(entry);
    Object& geyser = track.AddBaked("Geyser", place);
    // The pillar hangs on a holder, so that it and the top spray can move together while the vent
    // and the other emitters stay where they are.
    Object& holder = geyser.AddChild("Pillar");
    holder.SetLocalPosition({0, kPillarDown, 0});
    auto& pillar = AddSprite(holder, "track/geyser_pillar", {0, 0}, SortingPresets::kTrack);
    pillar.SetMaterial(Material("geyser_pillar", Blend::Normal));
    AddSprite(geyser, "track/geyser_vent", {0, 0}, SortingPresets::kTrack, 10);

    // These are pointers to components that belong to the geyser's children, so they hold only as
    // long as those children do. Only the top spray is added to `holder`; the others go on the
    // geyser itself.
    const GeyserObst::Particles particles{
        .prepare = &AddParticles(geyser, "Prepare", {0, 0.3f},
                                 Acid(14, {0.4f, 0.8f}, {1, 2.5f}, {0.08f, 0.18f}, EmitterShape::Cone(90, 50, 0.3f))),
        .foam = &AddParticles(geyser, "Foam", {0, 0.5f},
                              Acid(20, {0.5f, 0.9f}, {1.5f, 3}, {0.12f, 0.25f}, EmitterShape::Cone(90, 110, 0.4f))),
        .sprayTop = &AddParticles(holder, "SprayTop", {0, kPillarTop},
                                  Acid(40, {0.6f, 1.1f}, {2, 4.5f}, {0.15f, 0.32f}, EmitterShape::Cone(90, 160, 0.5f))),
        .sprayBottom = &AddParticles(geyser, "SprayBottom", {0, 0.4f},
                                     Acid(18, {0.4f, 0.7f}, {2, 3.5f}, {0.1f, 0.2f}, EmitterShape::Cone(90, 150))),
        .foamBottom =
            &AddParticles(geyser, "FoamBottom", {0, 0.2f},
                          Acid(30, {0.5f, 1}, {0.5f, 1.5f}, {0.2f, 0.4f}, EmitterShape::Cone(90, 170, 0.8f)))};

    Object& jet = geyser.AddChild("Jet");
    // The box is shifted up by half its height, so it reaches from the vent to 5 m above it.
    auto& jetCollider = jet.Add<BoxCollider>(kJetSize, Vec2(0, kJetSize.y / 2));
    jetCollider.SetTrigger(true);
    auto& effector = jet.Add<AreaEffector>();
    // Bodies on layers outside the mask are not pushed.
    effector.mask = kJetLayers;
    effector.forceMagnitude = entry["push"].Float(200);
    // A second trigger over the same space as the jet, on an object without the effector, so the
    // kick and the steady push can be handled separately.
    Object& kick = geyser.AddChild("Kick");
    auto& trigger = kick.Add<BoxCollider>(kJetSize, Vec2(0, kJetSize.y / 2));
    trigger.SetTrigger(true);

    // With the defaults, the four stages add up to 6.8 s.
    const GeyserObst::Timers timers{.sleep = entry["sleep"].Float(3),
                                    .prepare = entry["prepare"].Float(1.2f),
                                    .overshoot = entry["overshoot"].Float(0.6f),
                                    .active = entry["active"].Float(2)};
    geyser.Add<GeyserObst>(holder, pillar, particles, jetCollider, effector, trigger, entry["kick"].Float(6), timers);
    track.KeepClear(place.x - 2, place.x + 2);
}

}  // namespace Quarn::Track

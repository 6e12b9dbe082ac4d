/*
 * Builds pools, bridges, rock falls, floating stones, bushes and lamps from a track's JSON
 * entries. Each Add function finds its place through the TrackBuilder, puts objects, colliders and
 * particles together, and, where the thing moves or reacts, hands them to the component that runs
 * it. An entry that does not suit the ground is refused with an error that names it. Tuning shared
 * by all hazards of a kind comes from the "hazards" document, which Hazards reads once and checks
 * as a whole. Most kinds end by telling the track which stretch to keep clear.
 */
#include "world/layout/hazard_kinds.h"

#include <algorithm>
#include <cmath>

#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "engine/draw/animator.h"
#include "engine/draw/light.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"
#include "world/decoration/bushes_bone_controller.h"
#include "world/decoration/levitation_stone.h"
#include "world/layout/track_builder.h"
#include "world/layout/track_sprites.h"
#include "world/light/light_material_selector.h"
#include "world/obstacles/falling_bridge_obst.h"
#include "world/obstacles/falling_stones_obst.h"
#include "world/obstacles/fluid_object.h"

using namespace Engine;
using namespace Quarn::GameObstacles;
using namespace Quarn::Presets;

namespace Quarn::Track {
namespace {

/// The pool reaches this far below the lowest ground of its hollow, so that no gap shows under the surface.
constexpr float kPoolFooting = 0.3f;
// A pool whose surface lies less than this above its lowest ground is refused.
constexpr float kShallowestPool = 0.3f;
// The surface lies at this many times the height given to FluidObject, so AddPool divides by it to
// get that height and multiplies by it to get the surface back.
constexpr float kSurfaceFactor = 1.5f;
// Distance between the ground samples under a pool, and also how far its right rim may lie below
// the surface.
constexpr float kSampleStep = 0.25f;
// The slab width at which the picture is drawn unstretched. Bridges choose their number of slabs
// to come near it.
constexpr float kSlabWidth = 2.1667f;
/// From the slab picture's pivot to its top, which is the deck.
constexpr float kSlabTop = 0.08f;
// Depth of a slab's collider, measured down from the deck.
constexpr float kSlabThickness = 0.6f;
constexpr float kSlabMass = 30;
/// A slab needs this much fall below it to come down at all.
constexpr float kLeastFall = 0.5f;
constexpr float kRockFallWidth = 5;
// The falling stone is hung this far below the ceiling.
constexpr float kStoneHang = 0.2f;
constexpr int kBranchCount = 5;
constexpr float kBranchLength = 1.6f;
constexpr float kHandleRadius = 0.22f;
constexpr float kHandleMass = 0.02f;
// Height of both the glow picture and the light above the foot of the lamp.
constexpr float kLampHeight = 2.6f;

// Declared early because the check below runs it on each fluid.
FluidObject::Settings ReadFluid(const JsonReader& fluid, float width, float height);

/// Throws, naming the entry, for tuning that a hazard reads and the document lacks or holds of another kind. The
/// hazards are built as a track is, long after the start; the tracks' own entries are checked then.
void RequireWhatTheHazardsRead(const JsonReader& document) {
    const std::vector<std::pair<std::string, JsonReader>> fluids = document["fluids"].Required().Members();
    // A pool without a "fluid" is a swamp.
    document["fluids"]["swamp"].Required();
    // This check has to keep in step with the builders: a key that they read but this leaves out
    // would fail only when a track is built. Values marked Required must be there; the others are
    // read so that one of the wrong kind is found.
    for (const auto& [name, fluid] : fluids) {
        // The result is dropped and the size of 1 by 1 has no meaning; the call is made for the
        // errors that it throws.
        ReadFluid(fluid, 1, 1);
        fluid["picture"].Required().String();
        fluid["deep"].Required().Colour();
        fluid["spray"].Colour();
        fluid["bubbles"].Colour();
        fluid["glow"].Colour();
        for (const char* number : {"opacity", "density", "drag"}) fluid[number].Float();
    }
    document["bridge"].Required()["shakeTime"].Float();
    for (const char* number : {"shakeTime", "dropAfter", "delay", "stoneMass"}) {
        document["rockFall"].Required()[number].Float();
    }
    for (const char* number : {"duration", "distance"}) document["floatingStone"].Required()[number].Float();
    document["lamp"].Required()["colour"].Required().Colour();
    document["lamp"]["radius"].Float();
}

// Reads the document on the first call of a run and keeps it. It is stored only after the check
// has passed, so a failed read leaves nothing behind and the next call tries again.
const JsonReader& Hazards() {
    auto& document = PerRun<std::optional<JsonReader>>();
    if (!document) {
        const std::string text = Content::ReadText("hazards");
        document = Content::Reading(Content::PathOf("hazards"), [&] {
            JsonReader read = JsonReader::Parse(text, "hazards.json");
            RequireWhatTheHazardsRead(read);
            return read;
        });
    }
    return *document;
}

Sprite Art(const std::string& name) {
    return Sprite::Find(name);
}

// Gives the system a child object of its own, so that callers can move it or set its layer without
// touching the parent.
ParticleSystem& AddParticles(Object& parent, const char* name, ParticleSettings settings, int order = 5) {
    return parent.AddChild(name).Add<ParticleSystem>(std::move(settings), SortingPresets::kEffects, order);
}

// Full strength for the first 70% of a life, then a straight fade: at 85% the particle is half
// gone.
const Curve kFadeOut = Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});

// ---- Pools ----

FluidObject::Settings ReadFluid(const JsonReader& fluid, float width, float height) {
    FluidObject::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.isAcid = fluid["acid"].Bool();
    // "goUnder" and "damage" are switched on by being present. "goUnder" must then have a speed
    // and a maximum.
    if (const JsonReader under = fluid["goUnder"]; under.IsPresent()) {
        settings.enableGoUnder = true;
        settings.goUnderSpeed = under["speed"].Required().Float();
        settings.goUnderMax = under["max"].Required().Float();
        under["velocity"].Into(settings.goUnderVelocityAffector);
    }
    if (const JsonReader damage = fluid["damage"]; damage.IsPresent()) {
        settings.enableDamage = true;
        damage["value"].Into(settings.damageValue);
        damage["timeout"].Into(settings.damageTimeout);
    }
    const JsonReader waves = fluid["waves"];
    waves["length"].Into(settings.waveLength);
    waves["amplitude"].Into(settings.waveAmplitude);
    waves["filled"].Into(settings.waveFilledAmplitude);
    waves["speed"].Into(settings.waveSpeed);
    waves["noise"].Into(settings.noiseStrength);
    waves["noiseFilled"].Into(settings.noiseFilledStrength);
    waves["fill"].Into(settings.fillChangeTime);
    const JsonReader splash = fluid["splash"];
    splash["strength"].Into(settings.splashStrength);
    splash["width"].Into(settings.splashWidth);
    splash["duration"].Into(settings.splashDuration);
    // The two decay curves are the same for all fluids and are not read from the document.
    settings.splashDecayByDistance = Curve::Smooth({{0, 1}, {1, 0}});
    settings.splashDecayByTime = Curve::Smooth({{0, 1}, {0.6f, 0.5f}, {1, 0}});
    fluid["flow"].Into(settings.idleFluidSpeed);
    fluid["sink"]["speed"].Into(settings.sinkSpeed);
    fluid["sink"]["damping"].Into(settings.sinkDamping);
    return settings;
}

// Works in the pool's own space, where x runs from 0 to width and surface is the height above the
// pool's origin. Parts that the fluid does not ask for stay unset in the result.
FluidObject::Effects AddPoolEffects(Object& pool, const JsonReader& fluid, float width, float surface) {
    FluidObject::Effects effects;
    auto& line = pool.AddChild("Surface").Add<LineRenderer>(Sprite{}, 0.06f, Space::Local);
    line.SetSorting(SortingPresets::kFluid, -9);
    line.SetTint(Color::Hex(0x1b2238, 0.85f));
    effects.surfaceLine = line;
    const Color spray = fluid["spray"].Colour(Color::White());
    effects.splash = AddParticles(pool, "Splash",
                                  {.sprites = FindSprites({"fx/droplet", "fx/splash"}),
                                   .maxParticles = 60,
                                   .shape = EmitterShape::Cone(90, 50, 0.2f),
                                   .lifetime = {0.6f, 1.1f},
                                   .speed = {3, 6},
                                   .size = {0.12f, 0.3f},
                                   .angle = {0, 360},
                                   .color = spray,
                                   .gravity = {0, -14},
                                   .alphaOverLife = kFadeOut});
    // One recipe for three systems. `loop` also decides playOnEnable, so a looping system starts
    // by itself and the other waits to be set off.
    const auto bubbles = [&](const char* name, Color colour, float rate, bool loop) -> ParticleSystem& {
        ParticleSystem& system = AddParticles(
            pool, name,
            {.sprites = {Art("fx/bubble")},
             .rate = rate,
             .loop = loop,
             .playOnEnable = loop,
             .maxParticles = 40,
             .shape = {.position = {width / 2, surface - 0.25f}, .angle = 90, .arc = 20, .box = {width, 0.3f}},
             .lifetime = {0.8f, 1.6f},
             .speed = {0.1f, 0.3f},
             .size = {0.08f, 0.2f},
             .color = colour,
             .sizeOverLife = Curve::Linear({{0, 0.4f}, {1, 1.2f}}),
             .alphaOverLife = kFadeOut},
            -5);
        system.Owner().SetLayer(LayerPresets::TrackDecor);
        return system;
    };
    if (const JsonReader colour = fluid["bubbles"]; colour.IsPresent()) {
        effects.bubbles = bubbles("Bubbles", colour.Colour(), 0, false);
        // Rates grow with the width, so wide pools look as lively as narrow ones: a pool 12 m wide
        // gets a rate of 2 here and 18 for the acid bubbles.
        effects.regularBubbles = bubbles("RegularBubbles", colour.Colour(), width / 6, true);
    }
    // The acid effects depend on "glow", not on the "acid" flag. Without a "bubbles" colour the
    // acid bubbles take that of the glow.
    if (const JsonReader glow = fluid["glow"]; glow.IsPresent()) {
        effects.acidBubbles = bubbles("AcidBubbles", fluid["bubbles"].Colour(glow.Colour()), width * 1.5f, true);
        // Undoes what the recipe set for a looping system, so these bubbles do not start along
        // with the pool.
        effects.acidBubbles->settings.playOnEnable = false;
        effects.acidGlow = AddParticles(pool, "AcidGlow",
                                        {.sprites = {Art("fx/glow")},
                                         .rate = width / 2,
                                         .loop = true,
                                         .maxParticles = 30,
                                         .shape = {.position = {width / 2, surface}, .box = {width, 0.2f}},
                                         .lifetime = {0.8f, 1.4f},
                                         .speed = {0.05f, 0.2f},
                                         .size = {0.8f, 1.6f},
                                         .color = glow.Colour().WithAlpha(0.5f),
                                         .alphaOverLife = Curve::Linear({{0, 0}, {0.3f, 1}, {1, 0}})});
        // Additive blending lets overlapping glows brighten each other, and Unlit keeps them
        // bright in the dark.
        effects.acidGlow->SetMaterial(Material(Lighting::Unlit, Blend::Additive));
    }
    return effects;
}

// ---- Falling rocks ----

ParticleSettings Crumbs(float rate, Vec2 box, Color colour) {
    return {.sprites = FindSprites({"fx/debris_1", "fx/debris_2", "fx/debris_3"}),
            .rate = rate,
            .loop = true,
            .maxParticles = 30,
            .shape = {.angle = -100, .arc = 20, .box = box},
            .lifetime = {0.6f, 1.1f},
            .speed = {0.2f, 0.8f},
            .size = {0.08f, 0.18f},
            .angle = {0, 360},
            .spin = {-200, 200},
            .color = colour,
            .gravity = {0, -9},
            .alphaOverLife = kFadeOut};
}

// The slow partner of Crumbs: larger, half transparent, swelling from 0.6 to 1.4 of its size as it
// sinks under a weak pull.
ParticleSettings Dust(float rate, Vec2 box, Color colour) {
    return {.sprites = FindSprites({"fx/dust_1", "fx/dust_2", "fx/dust_3"}),
            .rate = rate,
            .loop = true,
            .maxParticles = 30,
            .shape = {.angle = -110, .arc = 40, .box = box},
            .lifetime = {0.9f, 1.6f},
            .speed = {0.1f, 0.4f},
            .size = {0.3f, 0.6f},
            .angle = {0, 360},
            .spin = {-40, 40},
            .color = colour.WithAlpha(0.5f),
            .gravity = {0, -0.6f},
            .sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.4f}}),
            .alphaOverLife = Curve::Linear({{0, 0}, {0.2f, 1}, {1, 0}})};
}

// With `big`, fast debris that drops back under strong gravity; without it, slow dust whose
// slightly positive gravity makes it rise while the higher drag holds it. No rate or loop is set,
// unlike in Crumbs and Dust.
ParticleSettings Burst(bool big, Color colour) {
    ParticleSettings burst{.sprites = big ? FindSprites({"fx/debris_1", "fx/debris_2", "fx/debris_3"})
                                          : FindSprites({"fx/dust_1", "fx/dust_2", "fx/dust_3"}),
                           .maxParticles = 40,
                           .shape = EmitterShape::Cone(90, 160, 0.3f),
                           .lifetime = big ? Between(0.7f, 1.3f) : Between(0.8f, 1.6f),
                           .speed = big ? Between(3, 7) : Between(0.5f, 2),
                           .size = big ? Between(0.12f, 0.32f) : Between(0.4f, 0.9f),
                           .angle = {0, 360},
                           .spin = {-300, 300},
                           .color = big ? colour : colour.WithAlpha(0.55f),
                           .gravity = big ? Vec2(0, -14) : Vec2(0, 0.4f),
                           .drag = big ? 0.5f : 1.5f,
                           .alphaOverLife = kFadeOut};
    return burst;
}

const Color kRockDust = Color::Hex(0xb9a58c);
const Color kRockCrumbs = Color::Hex(0x8a7a6a);

// A trapezoid around the picture's pivot, from 0.08 above it to 0.52 below. The top keeps the full
// width, so neighbouring slabs meet without a gap in the deck, while the underside is 0.15 shorter
// at each end. The width must be more than 0.3 or the lower corners would cross; AddBridge makes
// slabs wider than 1 m.
std::vector<Vec2> SlabOutline(float width) {
    const float half = width / 2;
    return {{-half, kSlabTop},
            {half, kSlabTop},
            {half - 0.15f, kSlabTop - kSlabThickness},
            {-half + 0.15f, kSlabTop - kSlabThickness}};
}

}  // namespace

// The entry's x is the left rim. The surface is at "level" when that is given, otherwise at the
// height of the ground at the left rim.
void AddPool(TrackBuilder& track, const JsonReader& entry) {
    const std::string kind = entry["fluid"].String("swamp");
    const JsonReader fluid = Hazards()["fluids"][kind];
    if (!fluid.IsPresent()) entry["fluid"].Fail("there is no fluid \"" + kind + "\"");
    const float left = track.XOf(entry);
    const float width = entry["width"].Required().Float();
    if (width <= 0) entry["width"].Mismatch("more than 0");
    const auto rim = track.GroundAt(left);
    const auto level = entry["level"].OptionalFloat();
    // Either value may be missing but not both, since the next line reads one of them. This relies
    // on Fail not returning, as do the checks below.
    if (!rim && !level) entry.Fail("stands over a pit, so it needs a \"level\"");
    const float surface = level ? *level : *rim;
    float bottom = surface;
    // Runs one step too far and clamps x, so the right rim itself is sampled whatever the width.
    // With a width of 1.1 the samples lie at 0, 0.25, 0.5, 0.75, 1 and 1.1.
    for (float x = left; x < left + width + kSampleStep; x += kSampleStep) {
        const auto ground = track.GroundAt(std::min(x, left + width));
        if (!ground) entry.Fail("needs ground all under it");
        bottom = std::min(bottom, *ground);
    }
    if (surface - bottom < kShallowestPool) entry.Fail("needs a hollow below its surface");
    // The loop ended on this same point, so there is ground to read. A rim up to 0.25 m below the
    // surface is let through.
    if (*track.GroundAt(left + width) < surface - kSampleStep) entry.Fail("would spill over its right rim");
    // With the surface 1.2 m above the lowest ground, this gives (1.2 + 0.3) / 1.5 = 1, and
    // surfaceHeight below becomes 1.5. Counted from the origin 0.3 m under the lowest ground, that
    // is the surface again.
    const float height = (surface - bottom + kPoolFooting) / kSurfaceFactor;

    Object& pool = track.AddBaked("Pool", {left, bottom - kPoolFooting});
    pool.SetLayer(LayerPresets::Water);
    const Sprite picture = Art(fluid["picture"].Required().String());
    // Starts without a mesh; the renderer is passed to FluidObject below.
    auto& renderer = pool.Add<MeshRenderer>(nullptr, picture.Page());
    // Repeats the picture at its own size instead of stretching it: a picture 4 m wide is repeated
    // three times over a pool of 12 m.
    renderer.SetMaterial(
        Material("fluid")
            .Set("_Tiling", Vec4(width / picture.Bounds().Width(), 2 * height / picture.Bounds().Height(), 0, 0))
            .Set("_DeepColor", fluid["deep"].Colour())
            .Set("_Opacity", fluid["opacity"].Float(1)));
    auto& collider = pool.Add<BoxCollider>(Vec2(width, surface - bottom));
    // As a trigger it lets bodies enter instead of holding them up, and the effector then acts on
    // those inside.
    collider.SetTrigger(true);
    collider.SetUsedByEffector(true);
    auto& buoyancy = pool.Add<BuoyancyEffector>();
    // Bodies on layers outside this mask do not float or feel the drag.
    buoyancy.mask =
        MaskOf({LayerPresets::RoverPhysicParts, LayerPresets::RoverPhysicWheels, LayerPresets::RoverPhysicWheelElements,
                LayerPresets::RoverPhysicTracks, LayerPresets::Hero, LayerPresets::Default});
    buoyancy.density = fluid["density"].Float(2);
    buoyancy.linearDrag = buoyancy.angularDrag = fluid["drag"].Float(1);
    buoyancy.flowAngle = -90;
    const float surfaceHeight = kSurfaceFactor * height;
    FluidObject::Effects effects = AddPoolEffects(pool, fluid, width, surfaceHeight);
    Object& mask = pool.AddChild("FluidMask");
    mask.SetLayer(LayerPresets::FluidMask);
    effects.mask = mask.Add<MeshRenderer>();
    effects.mask->SetMaterial(Material(Lighting::Unlit));
    // Comes last, since it takes over the effects, whose mask is filled in just above, and needs
    // the collider and the effector to exist.
    pool.Add<FluidObject>(ReadFluid(fluid, width, height), std::move(effects), renderer, collider, buoyancy);
    track.KeepClear(left, left + width);
}

// Spans from "x" to "to" with equal slabs, at the height "y" or, without it, at that of the ground
// at the left end.
void AddBridge(TrackBuilder& track, const JsonReader& entry) {
    const float left = track.XOf(entry);
    const float right = entry["to"].Required().Float();
    if (right <= left + 1) entry["to"].Fail("must lie more than 1 m beyond \"x\"");
    const auto lip = track.GroundAt(left);
    const auto deckHeight = entry["y"].OptionalFloat();
    if (!lip && !deckHeight) entry.Fail("starts over a pit, so it needs a \"y\"");
    const float deck = deckHeight ? *deckHeight : *lip;
    // Rounds to the nearest whole number of slabs, then shares the span out evenly. A span of 10 m
    // gives 4.6, so 5 slabs of 2 m, with their pictures squeezed to 0.92 of their width.
    const int count = std::max(1, static_cast<int>(std::lround((right - left) / kSlabWidth)));
    const float slab = (right - left) / static_cast<float>(count);

    Object& bridge = track.AddBaked("Bridge", {left, deck});
    const float shake = Hazards()["bridge"]["shakeTime"].Float(0.5f);
    for (int index = 0; index < count; ++index) {
        const float middle = slab * (static_cast<float>(index) + 0.5f);
        // A slab cracks only on the ground, so one over a pit would fall for ever.
        const auto ground = track.GroundAt(left + middle);
        if (!ground || deck - *ground < kLeastFall) entry.Fail("needs ground below every slab, lower than its deck");
        Object& part = bridge.AddChild("Slab");
        // The bridge's origin is at deck height, so lowering the slab by kSlabTop puts its top
        // edge exactly on the deck.
        part.SetLocalPosition(Vec2(middle, -kSlabTop));
        auto& body = part.Add<Body>(BodyType::Static);
        body.SetMass(kSlabMass);
        auto& collider = part.Add<PolygonCollider>(SlabOutline(slab));
        const char* pictures[] = {"track/bridge_slab_1", "track/bridge_slab_2", "track/bridge_slab_3"};
        SpriteRenderer& picture = AddSprite(part, pictures[index % 3], {0, 0}, SortingPresets::kTrack, 2);
        picture.Owner().SetLocalScale(Vec2(slab / kSlabWidth, 1));
        const Vec2 underside(slab * 0.8f, 0.1f);
        // Dust, stones and crumbs belong to the slab and move with it. The two bursts belong to
        // the bridge, so they do not depend on where the slab is or whether it is shown.
        FallingBridgePartObst::Effects effects{
            .dust = AddParticles(part, "Dust", Dust(0.6f, underside, kRockDust)),
            .stones = AddParticles(part, "Stones", Crumbs(0.8f, underside, kRockCrumbs)),
            .falling = AddParticles(part, "Falling", Crumbs(0.3f, underside, kRockCrumbs)),
            .dustExplosion = AddParticles(bridge, "DustBurst", Burst(false, kRockDust)),
            .stoneExplosion = AddParticles(bridge, "StoneBurst", Burst(true, kRockCrumbs))};
        // Moves the three emitters to the slab's underside, 0.52 below its origin, and lets them
        // run from the start.
        for (auto* system : {effects.dust.Get(), effects.stones.Get(), effects.falling.Get()}) {
            system->Owner().SetLocalPosition(Vec2(0, kSlabTop - kSlabThickness));
            system->settings.playOnEnable = true;
        }
        part.Add<FallingBridgePartObst>(body, &collider, picture, shake, std::move(effects));
    }
    // Posts stand at both ends, one sorting step in front of the slabs.
    for (const float end : {0.0f, right - left})
        AddSprite(bridge, "track/bridge_post", {end, 0}, SortingPresets::kTrack, 3);
    // Added once all slabs are in place beneath it, as it is given no list of them.
    bridge.Add<FallingBridgeObst>();
    track.KeepClear(left - 1, right + 1);
}

// A trigger zone between ground and ceiling with a stone hanging in its middle. Ground and ceiling
// are measured at the middle only, and a given "y" wins over the track's ceiling.
void AddRockFall(TrackBuilder& track, const JsonReader& entry) {
    const float left = track.XOf(entry);
    const float width = entry["width"].Float(kRockFallWidth);
    if (width <= 0) entry["width"].Mismatch("more than 0");
    const float middle = left + width / 2;
    const auto floor = track.GroundAt(middle);
    if (!floor) entry.Fail("stands over a pit");
    const auto ceiling = entry["y"].OptionalFloat() ? entry["y"].OptionalFloat() : track.CeilingAt(middle);
    if (!ceiling || *ceiling < *floor + 2) entry.Fail("needs a ceiling 2 m or more above the ground, or a \"y\"");

    const JsonReader tuning = Hazards()["rockFall"];
    Object& zone = track.AddBaked("RockFall", {left, *floor});
    // The zone's origin is its lower left corner on the ground, so the box needs an offset of half
    // its size to fill the space up to the ceiling.
    auto& trigger = zone.Add<BoxCollider>(Vec2(width, *ceiling - *floor), Vec2(width / 2, (*ceiling - *floor) / 2));
    trigger.SetTrigger(true);
    const float top = *ceiling - *floor;

    std::vector<Ref<Object>> topParts;
    for (const auto& [x, picture] :
         {std::pair{width * 0.22f, "track/ceiling_rock_1"}, std::pair{width * 0.78f, "track/ceiling_rock_2"}}) {
        topParts.emplace_back(AddSprite(zone, picture, {x, top}, SortingPresets::kTrack, 4).Owner());
    }
    // The stone sits at the origin of a holder of its own, so its local position is zero while it
    // hangs.
    Object& holder = zone.AddChild("StoneHolder");
    holder.SetLocalPosition(Vec2(width / 2, top - kStoneHang));
    Object& stone = holder.AddChild("Stone");
    // Static, so the stone stays up until something changes its body.
    auto& body = stone.Add<Body>(BodyType::Static);
    body.SetMass(tuning["stoneMass"].Float(25));
    // A narrow triangle with its tip down, 1.9 m from base to tip.
    auto& outline = stone.Add<PolygonCollider>(std::vector<Vec2>{{-0.45f, 0.05f}, {0.45f, 0.05f}, {0.08f, -1.85f}});
    SpriteRenderer& picture = stone.Add<SpriteRenderer>(Art("track/stalactite_1"), SortingPresets::kTrack, 5);
    // This third rock stays at the ceiling, drawn behind the stone. The stone is not among
    // topParts; its body, picture and outline are passed on separately.
    topParts.emplace_back(
        AddSprite(zone, "track/stalactite_2", {width * 0.5f, top + 0.1f}, SortingPresets::kTrack, 3).Owner());

    FallingStonesObst::Effects effects{
        .fallingStones = AddParticles(zone, "Crumbling", Crumbs(10, {width * 0.8f, 0.2f}, kRockCrumbs)),
        .fallingPartFall = AddParticles(stone, "Trail", Dust(14, {0.4f, 0.2f}, kRockDust)),
        .fallingPartExplosion = AddParticles(zone, "Burst", Burst(true, kRockCrumbs)),
        .fallingMicrostonesExplosion = AddParticles(zone, "DustBurst", Burst(false, kRockDust))};
    effects.fallingStones->Owner().SetLocalPosition(Vec2(width / 2, top - 0.1f));
    // In world space the dust stays where it was shed, so the falling stone draws a trail instead
    // of carrying its dust along.
    effects.fallingPartFall->settings.space = Space::World;
    // With the defaults, the stone drops 1.8 s into a shake of 2 s, so the ceiling still shakes
    // for 0.2 s after it.
    FallingStonesObst::Timing timing{.shakeTime = tuning["shakeTime"].Float(2),
                                     .dropPartAfterShakeStart = tuning["dropAfter"].Float(1.8f),
                                     .delayBetweenLoop = tuning["delay"].Float(3)};
    zone.Add<FallingStonesObst>(timing, std::move(effects), std::move(topParts), body, picture, outline);
    track.KeepClear(left, left + width);
}

// "look" picks one of three pictures. With "sway" the stone follows an animation clip; without it
// a tween controller moves it, using the same duration and distance.
void AddFloatingStone(TrackBuilder& track, const JsonReader& entry) {
    const int look = entry["look"].Int(1);
    if (look < 1 || look > 3) entry["look"].Mismatch("1, 2 or 3");
    Object& stone = track.AddFixed("FloatingStone", track.PlaceOf(entry, 2.5f));
    stone.SetLayer(LayerPresets::TrackDecor);
    stone.SetLocalScale(entry["scale"].Float(1));
    AddSprite(stone, "track/floating_stone_" + std::to_string(look), {0, 0}, SortingPresets::kBackDecor, 2);
    const JsonReader tuning = Hazards()["floatingStone"];
    const float duration = tuning["duration"].Float(2);
    const float distance = tuning["distance"].Float(1);
    if (entry["sway"].Bool()) {
        // Bobs and rocks a little, as one clip of its own.
        Object& body = stone.Child(0);
        const AnimatorState clip{.name = Quarn::Animation::LevitationStoneController::kAnimationClipName,
                                 .clip =
                                     [distance](Object& object, float t) {
                                         const float wave = std::sin(t * 2 * 3.14159265f);
                                         // Keeps the height between 0 and the distance. At t = 0
                                         // the stone is halfway up and tilted by 4 degrees, at t =
                                         // 0.25 at the top and level; t = 1 matches t = 0, so the
                                         // loop has no jump.
                                         object.SetLocalPosition(Vec2(0, distance * 0.5f * (1 + wave)));
                                         object.SetLocalAngle(4 * std::cos(t * 2 * 3.14159265f));
                                     },
                                 .duration = 2 * duration,
                                 .loop = true};
        auto& animator = body.Add<Animator>(std::vector{clip});
        stone.Add<Quarn::Animation::LevitationStoneController>(animator);
    } else {
        stone.Add<LevitationStoneTweenController>(duration, distance, Curve::Smooth({{0, 0}, {1, 1}}));
    }
}

// Five branches fan out from roots close together. Each has a bone that carries the picture and a
// light handle body near its tip, and BushesBoneController links the two.
void AddBush(TrackBuilder& track, const JsonReader& entry) {
    const Vec2 place = track.PlaceOf(entry);
    const float scale = entry["scale"].Float(1);
    Object& bush = track.AddFixed("Bush", place);
    const Sprite branch = Art(track.Planet().name + "/bush_branch");
    for (int index = 0; index < kBranchCount; ++index) {
        // Spreads the branches evenly over 100 degrees: -50, -25, 0, 25 and 50.
        const float spread = 100.0f * (static_cast<float>(index) / (kBranchCount - 1) - 0.5f);
        // The 2 is the middle index of five branches, so it has to change along with kBranchCount.
        // Roots lie 0.25 m apart before scaling.
        const Vec2 root(0.25f * (static_cast<float>(index) - 2) * scale, 0);
        Object& bone = bush.AddChild("Bone");
        bone.SetLocalPosition(root);
        Object& picture = AddSprite(bone, branch, {0, 0}, SortingPresets::kFrontDecor, index % 2).Owner();
        // The picture grows up its y axis, and the bone points along its x axis.
        picture.SetLocalAngle(-90);
        picture.SetLocalScale(scale);
        Object& handle = bush.AddChild("Handle");
        handle.SetLayer(LayerPresets::TrackDecor);
        handle.SetLocalPosition(root + Rotated({0, kBranchLength * scale}, spread));
        // The handle has little mass, so a touch moves it easily; without gravity it does not sag,
        // and with its rotation frozen it does not spin.
        auto& body = handle.Add<Body>();
        body.SetMass(kHandleMass);
        body.SetGravityScale(0);
        body.SetRotationFrozen(true);
        handle.Add<CircleCollider>(kHandleRadius * scale);
        handle.Add<BushesBoneController>(bone, body);
    }
    track.KeepClear(place.x - 1.5f * scale, place.x + 1.5f * scale);
}

// A post, a glow picture and a light, the last two at the same height so that the light seems to
// come from the glow.
void AddLamp(TrackBuilder& track, const JsonReader& entry) {
    const Vec2 place = track.PlaceOf(entry);
    Object& lamp = track.AddFixed("Lamp", place);
    lamp.SetLayer(LayerPresets::TrackDecor);
    SpriteRenderer& post = AddSprite(lamp, "track/lamp_post", {0, 0}, SortingPresets::kBackDecor, 3);
    post.Owner().Add<LightMaterialSelector>(&post);
    SpriteRenderer& glow = AddSprite(lamp, "track/lamp_post_glow", {0, kLampHeight}, SortingPresets::kBackDecor, 4);
    // Replaces the selector's lit material, so the glow keeps its brightness whatever the light
    // around it.
    glow.Owner().Add<LightMaterialSelector>(&glow).spriteLitMaterial = Material(Lighting::Unlit, Blend::Additive);
    const JsonReader tuning = Hazards()["lamp"];
    lamp.AddChild("Light")
        .Add<Light>(LightSettings{.color = tuning["colour"].Colour(),
                                  .intensity = 1.4f,
                                  .innerRadius = 1,
                                  .outerRadius = tuning["radius"].Float(7)})
        .Owner()
        .SetLocalPosition(Vec2(0, kLampHeight));
    track.KeepClear(place.x - 0.5f, place.x + 0.5f);
}

// Reads and checks the document ahead of need, so a mistake in it shows before any track is built.
// The result is kept, so the builders do not read it again.
void CheckHazardsDocument() {
    Hazards();
}

}  // namespace Quarn::Track

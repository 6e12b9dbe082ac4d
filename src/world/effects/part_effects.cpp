/*
 * Equips a rover part with its visual effects by adding child objects and components under the
 * part's root. AddEffects first puts the part shader on the sprites that have no shader of their
 * own, and the list of those sprites then drives both the dirt and the damage flash. Lamps, hit
 * chips, the group that shakes and the damage particles follow, with their settings built by the
 * functions at the top. The order matters: the dirt needs the new materials, and it must read the
 * list before the flash effect takes it over. AddDamageNumbers stands apart and picks a spawner by
 * whether the part is a wheel.
 */
#include "world/effects/part_effects.h"

#include <algorithm>

#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "engine/draw/camera.h"
#include "engine/draw/light.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/layer_mask.h"
#include "rover/templates/part_template.h"
#include "world/decoration/snow_impact_particle_system.h"
#include "world/effects/bound_fx.h"
#include "world/effects/damage_text.h"
#include "world/effects/part_damage_shine_fx.h"
#include "world/effects/part_damage_spawner_fx.h"
#include "world/effects/rover_light_object_fx.h"
#include "world/effects/rover_part_broke_fx.h"
#include "world/effects/rover_part_dirt_fx.h"
#include "world/effects/wheel_sprays.h"
#include "world/layout/track_sprites.h"

namespace Quarn::FX {

using namespace Engine;

namespace {

/// Bits that a hit knocks off.
ParticleSettings Chips() {
    // Chips stay opaque for the first 70% of their life and then fade, so one that lives 0.5 s
    // starts to vanish at 0.35 s.
    return {.sprites = Track::FindSprites({"fx/debris_1", "fx/debris_2", "fx/debris_3"}),
            .maxParticles = 30,
            .lifetime = {0.3f, 0.6f},
            .speed = {1.5f, 3.5f},
            .size = {0.06f, 0.12f},
            .angle = {0, 360},
            .spin = {-400, 400},
            .color = Color::Hex(0xc4c0b8),
            .otherColor = Color::Hex(0x7a756d),
            .gravity = {0, -10},
            .alphaOverLife = Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}})};
}

// Shared by the damage smoke, the battery's heavy smoke and the acid fumes, which differ in
// colours, rate, lifetime and size. A puff of size 0.5 starts at 0.25 and swells to 0.85, fading
// in over the first 15% of its life. At a rate of 14 and a lifetime of 1.7 about 24 puffs are
// alive, well below the cap of 60; a much higher rate would run into it.
ParticleSettings Smoke(Color light, Color dark, float rate, Between lifetime, Between size) {
    return {.sprites = Track::FindSprites({"fx/smoke_1", "fx/smoke_2"}),
            .rate = rate,
            .loop = true,
            .maxParticles = 60,
            .shape = EmitterShape::Cone(90, 50, 0.15f),
            .lifetime = lifetime,
            .speed = {0.6f, 1.3f},
            .size = size,
            .angle = {0, 360},
            .spin = {-40, 40},
            .color = light,
            .otherColor = dark,
            .gravity = {-0.3f, 0.5f},
            .drag = 1,
            .sizeOverLife = Curve::Linear({{0, 0.5f}, {1, 1.7f}}),
            .alphaOverLife = Curve::Linear({{0, 0}, {0.15f, 1}, {1, 0}})};
}

ParticleSettings Lightning() {
    // With no speed, each flash stays where it appears in the 0.7 by 0.7 box until its short life
    // ends.
    return {.sprites = Track::FindSprites({"fx/lightning_1", "fx/lightning_2"}),
            .rate = 7,
            .loop = true,
            .maxParticles = 6,
            .shape = {.box = {0.7f, 0.7f}},
            .lifetime = {0.08f, 0.16f},
            .speed = 0,
            .size = {0.45f, 0.75f},
            .angle = {0, 360},
            .color = Color::Hex(0xbfe6ff),
            .otherColor = Color::White()};
}

/// The flash and fire of a part that bursts.
ParticleSettings Blast() {
    // The end colour has zero alpha, so the fire fades out as it reddens, while the drag and the
    // shrinking size keep it close to the part.
    return {.sprites = Track::FindSprites({"fx/flame", "fx/glow"}),
            .burst = 18,
            .duration = 0.6f,
            .maxParticles = 24,
            .shape = {.radius = 0.15f},
            .lifetime = {0.3f, 0.55f},
            .speed = {1.5f, 4.5f},
            .size = {0.6f, 1.1f},
            .angle = {0, 360},
            .color = Color::Hex(0xfff0a0),
            .otherColor = Color::Hex(0xffc247),
            .endColor = Color::Hex(0xff4a1c, 0),
            .drag = 3,
            .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.3f}})};
}

/// The sparks that fly farther.
ParticleSettings Sparks() {
    // Compared with the blast, these start faster (4 to 8 against 1.5 to 4.5), have half the drag
    // and live longer, which carries them outwards before gravity bends their path.
    return {.sprites = Track::FindSprites({"fx/spark"}),
            .burst = 18,
            .duration = 0.9f,
            .maxParticles = 24,
            .lifetime = {0.45f, 0.9f},
            .speed = {4, 8},
            .size = {0.12f, 0.22f},
            .color = Color::Hex(0xfff6c8),
            .otherColor = Color::Hex(0xffb347),
            .endColor = Color::Hex(0xff6a2a),
            .gravity = {0, -12},
            .drag = 1.5f,
            .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.3f}}),
            .alignToVelocity = true};
}

// Gives the system a child object of its own, so that it can be switched or moved without touching
// the others.
ParticleSystem& AddSystem(Object& parent, const char* name, ParticleSettings settings) {
    return parent.AddChild(name).Add<ParticleSystem>(std::move(settings), Presets::SortingPresets::kEffects);
}

// Inactive objects count too, so a node whose collider is switched off for now is still treated as
// physical.
bool HasPhysics(const Object& node) {
    return node.GetInChildren<Body>(Inactive::Include) || node.GetInChildren<Collider>(Inactive::Include) ||
           node.GetInChildren<Joint>(Inactive::Include);
}

/// Gathers the nodes of the root that are only looks under one child, which the hit shake moves.
Object& GatherLooks(Object& root) {
    Object& bound = root.AddChild("Bound");
    for (Object* node : root.Children()) {
        // Nodes with physics stay under the root, because shaking them along with the looks would
        // also move their bodies, colliders and joints. Nodes without a sprite have nothing to
        // shake.
        if (node == &bound || HasPhysics(*node) || !node->GetInChildren<SpriteRenderer>(Inactive::Include)) {
            continue;
        }
        node->SetParent(&bound, false);
    }
    return bound;
}

/// The picture that shows the part's stains: its body, or else the largest that has the part's shader.
SpriteRenderer* MainSprite(const std::vector<Ref<SpriteRenderer>>& shaded) {
    // A sprite on an object named "body" wins at once, whatever its size. Otherwise the largest
    // area wins, and of two equal ones the earlier stays. An empty list gives null, and AddDirt
    // then adds nothing.
    SpriteRenderer* largest = nullptr;
    for (const Ref<SpriteRenderer>& sprite : shaded) {
        if (sprite->Owner().Name() == "body") return sprite.Get();
        const auto area = [](const SpriteRenderer& each) { return each.Size().x * each.Size().y; };
        if (!largest || area(*sprite) > area(*largest)) largest = sprite.Get();
    }
    return largest;
}

void AddDirt(const PartTemplate& part, const std::vector<Ref<SpriteRenderer>>& shaded) {
    SpriteRenderer* sprite = MainSprite(shaded);
    if (!sprite) return;
    Object& holder = sprite->Owner().AddChild("FluidCamera");
    // The holder is inactive before the camera is added, so the camera cannot draw while it has no
    // target. RoverPartDirtFX activates the holder once the mask is bound.
    holder.SetActive(false);
    auto& camera = holder.Add<Camera>();
    camera.SetLayerMask(MaskOf({Presets::LayerPresets::FluidMask}));
    camera.SetEnabled(false);
    auto& dirt =
        part.Root().Add<RoverPartDirtFX>(part.Element(), camera, *sprite, Material("dirt_mask", Blend::Opaque));
    std::vector<Ref<SpriteRenderer>> glass;
    for (const Ref<SpriteRenderer>& each : part.Glass()) {
        // Glass that kept its own shader is not in the list and is left out, since the frost
        // values are meant for the part shader.
        if (!each || std::ranges::find(shaded, each) == shaded.end()) continue;
        // Frost fills what it covers of the glass, instead of only whitening it.
        each->EditMaterial().Set("_FrostFills", 1.0f);
        glass.push_back(each);
    }
    dirt.SetGlass(std::move(glass));
}

}  // namespace

void PartEffects::AddEffects(const PartTemplate& part) {
    Object& root = part.Root();
    // The flash needs the part's shader; sprites that have a shader of their own keep it and do not flash.
    std::vector<Ref<SpriteRenderer>> shining;
    for (const Ref<SpriteRenderer>& sprite : part.Sprites()) {
        if (!sprite || !sprite->GetMaterial().Shader().empty()) continue;
        // The blend and lighting modes are carried over from the old material, so the sprite still
        // mixes with the scene as before.
        Material material("rover_part", sprite->GetMaterial().BlendMode());
        material.SetLightingMode(sprite->GetMaterial().LightingMode());
        // Every clean part has the same values, so that parts still share their draw calls.
        sprite->SetMaterial(material.Set("_DamageShine", 0.0f).Set("_AcidPower", 0.0f).Set("_HitPos", Vec4(0)));
        shining.push_back(sprite);
    }
    // Must come before the next statement, which moves the list away and leaves nothing here to
    // search for a main sprite.
    AddDirt(part, shining);
    root.Add<PartDamageShineFX>(part.Element(), std::move(shining));
    for (Light* light : root.GetAllInChildren<Light>(Inactive::Include)) {
        light->Owner().Add<RoverLightObjectFX>(*light);
    }
    Object& bound = GatherLooks(root);
    // The chips' system hangs from the root and not from the shaken child, so the shake does not
    // drag it along.
    bound.Add<BoundFX>(part.Element(), AddSystem(root, "HitChips", Chips()));

    Object& bigSmoke = root.AddChild("BigSmoke");
    // Inactive before its system is added, which is why AddSystem is not used for it.
    // RoverPartBrokeFX activates it when a battery is disabled and deactivates it again when the
    // part breaks.
    bigSmoke.SetActive(false);
    // The damage smoke starts with a rate of 0 because RoverPartBrokeFX sets the rate from the
    // health lost. The heavy smoke and the fumes keep the fixed rates given here, 10 and 12.
    const RoverPartBrokeFX::Systems systems{
        .smoke =
            AddSystem(root, "Smoke",
                      Smoke(Color::Hex(0xe2e0dc, 0.7f), Color::Hex(0x45413d, 0.8f), 0, {1.1f, 1.7f}, {0.5f, 0.85f})),
        .lightning = AddSystem(root, "Lightning", Lightning()),
        .explosion = AddSystem(root, "Explosion", Blast()),
        .explosion2 = AddSystem(root, "ExplosionSparks", Sparks()),
        .bigSmoke = bigSmoke.Add<ParticleSystem>(
            Smoke(Color::Hex(0x5a5652, 0.85f), Color::Hex(0x2c2926, 0.9f), 10, {1.5f, 2.3f}, {0.5f, 0.9f}),
            Presets::SortingPresets::kEffects),
        .acidBigSmoke =
            AddSystem(root, "AcidFumes",
                      Smoke(Color::Hex(0xb6f06a, 0.6f), Color::Hex(0x6fbf3a, 0.6f), 12, {1, 1.6f}, {0.35f, 0.7f})),
    };
    root.Add<RoverPartBrokeFX>(part.Element(), systems);
    AddWheelEffects(part);
    // A roof that throws back what hits it sprays splinters of its glass.
    if (Object* roof = part.FindNode("roof_shards")) {
        AddIceShards(*roof, {1.2f, 0.3f}, Presets::SortingPresets::kEffects);
    }
}

// Both branches hand over the same kind of text prototype, so a change to it has to be made in
// both.
void PartEffects::AddDamageNumbers(Object& part, bool isWheel) {
    if (isWheel) {
        part.Add<WheelPartDamageSpawnerFX>().Prototype = DamageText::Template();
    } else {
        part.Add<DefaultPartDamageSpawnerFX>().Prototype = DamageText::Template();
    }
}

}  // namespace Quarn::FX

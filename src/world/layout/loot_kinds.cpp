/*
 * Builds pickups from JSON entries. Each function places a baked object through the TrackBuilder,
 * gives it a trigger and a picture with AddParts, then adds the loot component that is handed
 * those parts. A coin entry makes a whole row: the group object sits at the first coin, and the
 * coins are its children, placed by offsets from it. Coins and energy are also entered in the
 * builder's lists, while boxes and space fuel are not.
 */
#include "world/layout/loot_kinds.h"

#include "core/presets/sorting_presets.h"
#include "engine/base/format.h"
#include "engine/draw/light.h"
#include "engine/physics/collider.h"
#include "world/layout/track_builder.h"
#include "world/layout/track_sprites.h"
#include "world/loot/energy_loot_obst.h"
#include "world/loot/halloween_candy_loot_obst.h"
#include "world/loot/loot_obst_group.h"

using namespace Engine;
using namespace Quarn::GameObstacles;
using Quarn::Presets::SortingPresets::kLoot;

namespace Quarn::Track {
namespace {

NAMED_ENUM(CoinLook, Coin, Bell, Candy);

/// Above the ground, where even the lowest rover touches it.
constexpr float kLootHeight = 1.4f;
constexpr float kCoinSpacing = 1.4f;
constexpr int kMostCoins = 100;
constexpr float kCoinRadius = 0.55f;
constexpr float kPickupRadius = 0.9f;
constexpr float kCoinGlowScale = 0.75f;

// The trigger goes on the pickup itself, and the pictures and lights go under its child "Model",
// so the look can be moved or scaled without changing the collider.
LootObst::Parts AddParts(Object& pickup, const char* sprite, float radius) {
    auto& trigger = pickup.Add<CircleCollider>(radius);
    trigger.SetTrigger(true);
    Object& model = pickup.AddChild("Model");
    return {trigger, model, AddSprite(model, sprite, {0, 0}, kLoot, 1)};
}

CoinLootObst& AddCoin(Object& coin, CoinLook look) {
    const LootObst::Parts parts = AddParts(coin, look == CoinLook::Bell ? "track/bell" : "track/coin", kCoinRadius);
    SpriteRenderer& underlay = AddSprite(parts.model, "track/loot_glow", {0, 0}, kLoot);
    // Scales only the glow's own object, so the coin's picture keeps its size.
    underlay.Owner().SetLocalScale(kCoinGlowScale);
    parts.model.Add<Light>(LightSettings{.color = Color::Hex(0xffd873, 0.7f), .outerRadius = 1.8f});
    // The candy component is returned through the same CoinLootObst reference, so AddCoins can
    // list and group all the looks alike.
    if (look != CoinLook::Candy) return coin.Add<CoinLootObst>(parts, &underlay);
    const std::vector sweets{Sprite::Find("track/candy_1"), Sprite::Find("track/candy_2"),
                             Sprite::Find("track/candy_3")};
    return coin.Add<HalloweenCandyLootObst>(parts, &underlay, sweets);
}

}  // namespace

void AddCoins(TrackBuilder& track, const JsonReader& entry) {
    const int count = entry["count"].IntBetween(1, kMostCoins, 1);
    const Vec2 first = track.PlaceOf(entry, kLootHeight);
    const float spacing = entry["spacing"].Float(kCoinSpacing);
    // The row runs to the right; "reverse" is the way to have it collected from its other end.
    if (spacing <= 0) entry["spacing"].Fail("expected more than 0");
    const float rise = entry["rise"].Float();
    const float arc = entry["arc"].Float();
    // Leaving out "y" is what makes a row follow the ground. With a "y", the coins may pass over a
    // pit, as the ground is then not looked up in the loop.
    const bool followsGround = !entry["y"].IsPresent();

    Object& group = track.AddBaked("Coins", first);
    std::vector<Ref<LootObst>> coins;
    for (int index = 0; index < count; ++index) {
        const float along = InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(index));
        Vec2 offset(spacing * static_cast<float>(index), 0);
        // The arc term is 0 at both ends and equals "arc" in the middle. Five coins with rise 1
        // and arc 2 get offsets of 0, 1.75, 2.5, 2.25 and 1.
        offset.y = rise * along + arc * (4 * along * (1 - along));
        // Every coin must be one that a rover can reach, or the mission's coin task could never be met.
        const std::string coinName = Format("coin {0}", index + 1);
        track.RequireBetweenFences(first.x + offset.x, entry["spacing"], "takes " + coinName);
        if (followsGround) {
            const auto ground = track.GroundAt(first.x + offset.x);
            // The first coin has offset.x 0, so this test has covered first.x before the next line
            // dereferences the ground there.
            if (!ground) entry.Fail("runs over a pit, so it needs a \"y\"");
            // Only the change in ground height since the first coin is added, on top of rise and
            // arc: ground that climbs from 2 to 3.5 lifts the coin by 1.5.
            offset.y += *ground - *track.GroundAt(first.x);
        }
        // Checked once the ground, rise and arc are all in the offset, as together they decide the
        // height.
        track.RequireInside(first.y + offset.y, entry[arc != 0 ? "arc" : "rise"], "takes " + coinName + " to");
        Object& object = group.AddChild("Coin");
        object.SetLocalPosition(offset);
        CoinLootObst& coin = AddCoin(object, entry["look"].Enum<CoinLook>());
        coins.emplace_back(coin);
        track.Lists().CoinsList.emplace_back(coin);
    }
    // The coins are handed over from left to right, and "reverse" goes to the group without
    // changing that order. The vector is moved from, so it must not be used after this.
    group.Add<LootObstGroup>(entry["reverse"].Bool()).Bake(std::move(coins));
}

void AddEnergy(TrackBuilder& track, const JsonReader& entry) {
    Object& energy = track.AddBaked("Energy", track.PlaceOf(entry, kLootHeight));
    const LootObst::Parts parts = AddParts(energy, "track/energy", kPickupRadius);
    AddSprite(parts.model, "track/energy_glow", {0, 0}, kLoot).SetMaterial(Material(Lighting::Unlit));
    parts.model.Add<Light>(LightSettings{.color = Color::Hex(0xa8fff0), .innerRadius = 1, .outerRadius = 5});
    track.Lists().LootEnergyList.emplace_back(energy.Add<EnergyLootObst>(parts));
    track.KeepClear(energy.Position().x - 1, energy.Position().x + 1);
}

void AddLootBox(TrackBuilder& track, const JsonReader& entry) {
    Object& box = track.AddBaked("Box", track.PlaceOf(entry, kLootHeight));
    box.Add<BoxLootObst>(AddParts(box, "track/loot_box", kPickupRadius));
}

void AddSpaceFuel(TrackBuilder& track, const JsonReader& entry) {
    Object& fuel = track.AddBaked("SpaceFuel", track.PlaceOf(entry, kLootHeight));
    fuel.Add<SpaceFuelLootObst>(AddParts(fuel, "track/space_fuel", kPickupRadius));
}

}  // namespace Quarn::Track

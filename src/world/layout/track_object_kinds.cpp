/*
 * Finds the builder for an entry's "kind" in a table and runs it; the builders of checkpoints,
 * signs, rocks, ice blocks and plain pictures are here too. Each one gets the `TrackBuilder`,
 * through which it reads its place, adds its object and, where needed, enters lists or reserves a
 * clearing. An entry that breaks a rule makes its builder throw, which ends the whole build.
 */
#include "world/layout/track_object_kinds.h"

#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "world/layout/hazard_kinds.h"
#include "world/layout/loot_kinds.h"
#include "world/layout/track_builder.h"
#include "world/layout/track_sprites.h"
#include "world/layout/trap_kinds.h"
#include "world/obstacles/ice_block_obstacle.h"
#include "world/obstacles/moveable_obst.h"
#include "world/obstacles/tooltip_obst.h"
#include "world/platforms/checkpoint_obst.h"

using namespace Engine;
using namespace Quarn::GameObstacles;
using namespace Quarn::Presets;

namespace Quarn::Track {
namespace {

/// The level ground to each side of a checkpoint, on which any rover can be rebuilt.
constexpr float kCheckpointReach = 5.5f;
// From the centre to a corner, before the entry's scale is applied.
constexpr float kRockRadius = 0.5f;
constexpr float kRockMass = 4;
constexpr float kIceBlockSide = 2;
constexpr float kIceFriction = 0.1f;
constexpr int kForegroundOrder = 50;

// A missing "scale" means 1; zero and negative values are refused.
float ReadScale(const JsonReader& entry) {
    const float scale = entry["scale"].Float(1);
    if (scale <= 0) entry["scale"].Mismatch("more than 0");
    return scale;
}

void AddCheckpoint(TrackBuilder& track, const JsonReader& entry) {
    const float x = track.XOf(entry);
    // A checkpoint at x = 100 needs level ground from 94.5 to 105.5, and decoration is kept out
    // from 93.5 to 106.5.
    const float y = track.RequireFlat(x - kCheckpointReach, x + kCheckpointReach, entry);
    // Entered in the order of the document; `TrackBuilder` sorts the list once all objects are
    // built.
    track.Lists().CheckpointsList.emplace_back(track.AddBaked("Checkpoint", {x, y}).Add<CheckpointObst>());
    track.KeepClear(x - kCheckpointReach - 1, x + kCheckpointReach + 1);
}

void AddSign(TrackBuilder& track, const JsonReader& entry) {
    const std::string picture = "track/sign_" + entry["shows"].Required().String();
    // Checked before anything is added, so that the error names "shows": a value of "jump" asks
    // for the picture "track/sign_jump".
    if (!Sprite::Exists(picture)) entry["shows"].Fail("there is no picture " + picture);
    const Vec2 place = track.PlaceOf(entry);
    Object& sign = track.AddBaked("Sign", place);
    track.Lists().TooltipsList.emplace_back(
        sign.Add<TooltipObst>(AddSprite(sign, picture, {0, 0}, SortingPresets::kTrack)));
    track.KeepClear(place.x - 1, place.x + 1);
}

void AddRock(TrackBuilder& track, const JsonReader& entry) {
    const float scale = ReadScale(entry);
    // The place is the rock's centre, so by default it is raised by its scaled radius. At scale 2
    // that is 1 m, and the default mass is 4 * 2 * 2 = 16.
    Object& rock = track.AddBaked("Rock", track.PlaceOf(entry, kRockRadius * scale));
    rock.SetLocalScale(scale);
    AddSprite(rock, "track/rock_1", {0, 0}, SortingPresets::kTrack);
    Body& body = rock.Add<Body>();
    body.SetMass(entry["mass"].Float(kRockMass * scale * scale));
    // Six flat sides, so that it lies still until it is pushed.
    std::vector<Vec2> corners;
    // The corners are left unscaled, because the rock object itself carries the scale.
    for (float angle = 0; angle < 360; angle += 60) corners.push_back(Rotated({kRockRadius, 0}, angle));
    rock.Add<PolygonCollider>(corners);
    rock.Add<MoveableObst>();
}

void AddIceBlock(TrackBuilder& track, const JsonReader& entry) {
    const float scale = ReadScale(entry);
    // Here the scale goes into the collider's size and not onto the block. At scale 1.5 the side
    // is 3 m and the centre lies 1.5 m above the ground.
    Object& block = track.AddBaked("IceBlock", track.PlaceOf(entry, kIceBlockSide * scale / 2));
    block.SetLayer(LayerPresets::TerrainDust);
    block.Add<BoxCollider>(Vec2(kIceBlockSide * scale))
        .SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{"ice", kIceFriction}));
    SpriteRenderer& picture = AddSprite(block, "track/ice_block", {0, 0}, SortingPresets::kTrack);
    // `AddSprite` puts the picture on a child of its own, so scaling that child leaves the block
    // and its collider alone.
    picture.Owner().SetLocalScale(scale);
    picture.SetFlipX(entry["flip"].Bool());
    block.Add<IceBlockObstacle>(picture);
}

// Shared by decorations and foreground pictures. Scale, angle and place are all set before it
// returns, and both callers rely on that.
SpriteRenderer& AddPicture(TrackBuilder& track, const JsonReader& entry, const char* sortingLayer, int order) {
    Object& object = track.AddFixed("Decoration", track.PlaceOf(entry));
    object.SetLayer(LayerPresets::TrackDecor);
    object.SetLocalScale(ReadScale(entry));
    object.SetLocalAngle(entry["angle"].Float());
    auto& picture = object.Add<SpriteRenderer>(track.Planet().Art(entry["sprite"]), sortingLayer, order);
    picture.SetFlipX(entry["flip"].Bool());
    return picture;
}

void AddDecoration(TrackBuilder& track, const JsonReader& entry) {
    // The bounds are taken from the finished picture, so the clearing follows its scale and angle.
    const Rect bounds = AddPicture(track, entry, SortingPresets::kBackDecor, 0).Bounds();
    track.KeepClear(bounds.min.x, bounds.max.x);
}

void AddForeground(TrackBuilder& track, const JsonReader& entry) {
    SpriteRenderer& picture = AddPicture(track, entry, SortingPresets::kFrontDecor, kForegroundOrder);
    picture.SetTint(track.Planet().depth);
    // `AddPicture` has already placed the object, and that position is what gets recorded. Unlike
    // a decoration, a foreground picture reserves no clearing.
    track.MarkForeground(picture.Owner());
}

using BuildFunction = void (*)(TrackBuilder&, const JsonReader&);

/// Each kind is described in docs/tracks.md.
constexpr std::pair<std::string_view, BuildFunction> kKinds[] = {
    {"coins", AddCoins},
    {"energy", AddEnergy},
    {"box", AddLootBox},
    {"space_fuel", AddSpaceFuel},
    {"checkpoint", AddCheckpoint},
    {"sign", AddSign},
    {"rock", AddRock},
    {"ice_wall", AddIceWall},
    {"geyser", AddGeyser},
    {"ice_block", AddIceBlock},
    {"decoration", AddDecoration},
    {"foreground", AddForeground},
    {"pool", AddPool},
    {"bridge", AddBridge},
    {"rock_fall", AddRockFall},
    {"floating_stone", AddFloatingStone},
    {"bush", AddBush},
    {"lamp", AddLamp},
};

}  // namespace

void BuildTrackObject(TrackBuilder& track, const JsonReader& entry) {
    const std::string name = entry["kind"].Required().String();
    // The name must match exactly, capitals included.
    const auto kind = std::ranges::find_if(kKinds, [&](const auto& each) { return each.first == name; });
    if (kind == std::end(kKinds)) entry["kind"].Fail("there is no kind \"" + name + "\"");
    kind->second(track, entry);
}

}  // namespace Quarn::Track

/*
 * Turns a parsed track document into an object tree under one root, and refuses a document that
 * breaks a rule. The constructor does all the work in a fixed order: finish and terrain first,
 * then pits, fences and platforms, then the listed objects, since each later step asks the terrain
 * pieces for heights. Drawn ground and scenery come last, once every clearing has been reserved.
 * Sleeping and foreground objects are collected along the way and handed to the root's
 * `TrackObjectsController` in a single `Bake`.
 */
#include "world/layout/track_builder.h"

#include "core/presets/layer_presets.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/storage/content.h"
#include "rover/garage/rover_constructor.h"
#include "world/layout/scenery.h"
#include "world/layout/terrain_builder.h"
#include "world/layout/track_object_kinds.h"
#include "world/layout/track_sprites.h"
#include "world/platforms/checkpoint_obst.h"
#include "world/platforms/end_fence.h"
#include "world/platforms/finish_obst.h"
#include "world/platforms/start_obstacle.h"

using namespace Engine;
using namespace Quarn::GameObstacles;

namespace Quarn::Track {
namespace {

using Kind = TerrainPiece::Kind;

constexpr float kGridWidth = RoverConstructor::kColumns * RoverConstructor::GRID_STEP;
/// The level ground that the start's deck and lander need.
constexpr float kStartLeft = -19;
constexpr float kStartRight = 2;
/// The finish's deck reaches this far beyond each pole.
constexpr float kFinishMargin = 1.3f;
/// The rover is stopped this far before the start and after the finish, and the ground is drawn much farther.
constexpr float kFenceBefore = 30;
constexpr float kFenceAfter = 70;
constexpr float kGroundBeyondFence = 40;
/// A pit kills this far below its lower lip.
constexpr float kDeadlyDepth = 6;
/// As far as the points of a path may lie. The ground is laid on to the finish, so a finish beyond would never end.
constexpr float kFarthestFinish = 10000;
// Ground counts as level while it strays no more than this from its height at the left end.
constexpr float kFlatness = 0.02f;
// The distance between two samples of the ground: the start's 21 m are tested at 43 points.
constexpr float kFlatnessStep = 0.5f;

bool IsGround(const TerrainPiece& piece) {
    return piece.GetKind() == Kind::Ground;
}

/// The same on every machine, so that a track always has the same scenery.
std::uint64_t SeedOf(const std::string& name) {
    // The sum wraps modulo 2^64, which is well defined for an unsigned type, and the cast removes
    // the difference between platforms with signed and unsigned `char`. "ab" gives 97 * 131 + 98 =
    // 12805.
    std::uint64_t seed = 0;
    for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

}  // namespace

Object& TrackBuilder::Build(const std::string& name, const JsonReader& document) {
    Object& root = Object::CreateTemplate(name);
    try {
        // The constructor is the whole build. The builder is dropped right after it, and what
        // lasts hangs below `root`.
        TrackBuilder builder(root, document, true);
        return root;
    } catch (...) {
        // The template exists before the document has been judged, so a refusal has to take the
        // half-built tree away before the same exception travels on.
        root.DestroyNow();
        throw;
    }
}

// Runs the same constructor as `Build`, so the two cannot drift apart in their rules. The root is
// destroyed on both ways out.
void TrackBuilder::Check(const std::string& name, const JsonReader& document) {
    Object& root = Object::CreateTemplate(name);
    try {
        TrackBuilder builder(root, document, false);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    root.DestroyNow();
}

TrackBuilder::TrackBuilder(Object& root, const JsonReader& document, bool lay)
    : _root(root), _lists(root.Add<TrackObjectsController>()), _planet([&] {
          // Tested before `_planet` is constructed, so that a wrong name is reported against the
          // "planet" entry.
          const JsonReader planet = document["planet"].Required();
          if (!Content::Exists("planets/" + planet.String())) planet.Fail("there is no such planet");
          return planet.String();
      }()) {
    const JsonReader finish = document["finish"].Required();
    if (finish.Float() <= kStartRight) finish.Fail("must lie beyond the start");
    if (finish.Float() > kFarthestFinish) finish.Fail(Format("must lie within {0} m of the start", kFarthestFinish));
    // The fence checks read this, so it has to be set before any object asks for its place.
    _finish = finish.Float();
    ReadTerrain(document["terrain"].Required(), finish.Float());
    AddPitsAndFences(finish.Float());
    // The height at x = -19 must be exactly 0, while the rest of the stretch may differ from it by
    // up to `kFlatness`.
    if (RequireFlat(kStartLeft, kStartRight, document["terrain"]) != 0) {
        document["terrain"].Fail("the start must lie at height 0");
    }
    AddPlatforms(finish);
    for (const JsonReader& entry : document["objects"].Items()) BuildTrackObject(*this, entry);
    // What remains only draws the ground and what grows on it, and refuses nothing: a rule belongs above, where a
    // check reads it too.
    if (!lay) return;

    RandomSource random(SeedOf(root.Name()));
    Object& scenery = AddFixed("Scenery", {0, 0});
    scenery.SetLayer(Presets::LayerPresets::TrackDecor);
    for (const TerrainPiece& piece : _pieces) {
        BuildTerrain(root, piece, _planet);
        ScatterScenery(scenery, piece, _planet, _clearings, random);
    }
    // The document may name its checkpoints in any order, but the list is baked from left to
    // right.
    std::ranges::sort(_lists.CheckpointsList, {},
                      [](const auto& checkpoint) { return checkpoint->Owner().Position().x; });
    _lists.Bake(_baked, _bakedPositions, _foreground, _foregroundPositions);
}

// `ReadTerrain` keeps the ground pieces apart, so at most one of them spans `x` and the first
// match is the answer.
std::optional<float> TrackBuilder::GroundAt(float x) const {
    for (const TerrainPiece& piece : _pieces) {
        if (const auto point = IsGround(piece) ? piece.At(x) : std::nullopt) return point->position.y;
    }
    return std::nullopt;
}

// Ceilings may overlap, so every piece is asked: with ceilings at 12 and 9 over the same `x` the
// answer is 9. Nothing is returned where there is none.
std::optional<float> TrackBuilder::CeilingAt(float x) const {
    std::optional<float> lowest;
    for (const TerrainPiece& piece : _pieces) {
        const auto point = piece.GetKind() == Kind::Ceiling ? piece.At(x) : std::nullopt;
        if (point) lowest = std::min(lowest.value_or(point->position.y), point->position.y);
    }
    return lowest;
}

float TrackBuilder::XOf(const JsonReader& entry) const {
    const JsonReader x = entry["x"].Required();
    RequireBetweenFences(x.Float(), x, "lies");
    return x.Float();
}

// Both limits are themselves allowed. With the finish at 500, `x` may run from -30 to 570.
void TrackBuilder::RequireBetweenFences(float x, const JsonReader& entry, std::string_view what) const {
    // Beyond the fences nothing is ever reached, nor is it over a pit: there is no track there at all.
    if (x < -kFenceBefore) entry.Fail(Format("{0} beyond the fence at x = {1}", what, -kFenceBefore));
    if (x > _finish + kFenceAfter) entry.Fail(Format("{0} beyond the fence at x = {1}", what, _finish + kFenceAfter));
}

void TrackBuilder::RequireInside(float y, const JsonReader& entry, std::string_view what) const {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(y >= TerrainPiece::kFloor && y <= TerrainPiece::kRoof)) {
        entry.Fail(Format("{0} y = {1}, outside the world, which reaches from y = {2} to {3}", what, y,
                          TerrainPiece::kFloor, TerrainPiece::kRoof));
    }
}

// A "y" wins, and "up" is then not read. Otherwise, over ground at 3 and with `up` as 0.5, an
// entry without "up" lands at 3.5 and one with an "up" of 2 lands at 5.
Vec2 TrackBuilder::PlaceOf(const JsonReader& entry, float up) const {
    const float x = XOf(entry);
    if (const auto y = entry["y"].OptionalFloat()) {
        RequireInside(*y, entry["y"]);
        return {x, *y};
    }
    const auto ground = GroundAt(x);
    if (!ground) entry.Fail("stands over a pit, so it needs a \"y\"");
    const float y = *ground + entry["up"].Float(up);
    RequireInside(y, entry["up"]);
    return {x, y};
}

float TrackBuilder::RequireFlat(float left, float right, const JsonReader& entry) const {
    const auto level = GroundAt(left);
    // The loop runs one step past `right` and clamps the sample, so the right end is tested
    // whatever the width: 0.7 m is sampled at 0, 0.5 and 0.7. A pit under any sample refuses the
    // entry, and the first round already covers a missing `level`.
    for (float x = left; x < right + kFlatnessStep; x += kFlatnessStep) {
        const auto height = GroundAt(std::min(x, right));
        if (!level || !height || std::abs(*height - *level) > kFlatness) {
            entry.Fail(Format("needs level ground from {0:0.#} to {1:0.#}", left, right));
        }
    }
    return *level;
}

Object& TrackBuilder::AddBaked(std::string name, Vec2 position) {
    Object& object = AddHidden(_root, std::move(name));
    object.SetLocalPosition(position);
    // The two lists run in parallel: an entry of `_bakedPositions` is the x of the object at the
    // same index in `_baked`.
    _baked.emplace_back(object);
    _bakedPositions.push_back(position.x);
    return object;
}

Object& TrackBuilder::AddFixed(std::string name, Vec2 position) {
    Object& object = _root.AddChild(std::move(name));
    object.SetLocalPosition(position);
    return object;
}

// Records the position as it is now, so place the object before marking it.
void TrackBuilder::MarkForeground(Object& object) {
    _foreground.emplace_back(object);
    _foregroundPositions.emplace_back(object.LocalPosition());
}

void TrackBuilder::ReadTerrain(const JsonReader& terrain, float finish) {
    std::optional<float> groundEnd;
    for (const JsonReader& entry : terrain.Items()) {
        // This reference holds only until the next `emplace_back`, which may move the pieces.
        const TerrainPiece& piece = _pieces.emplace_back(entry, _planet);
        if (!IsGround(piece)) continue;
        // Only ground is held to this order; ceilings and islands may come anywhere. Touching ends
        // are refused as well, so there is a gap between any two pieces of ground.
        if (groundEnd && piece.Left() <= *groundEnd) entry.Fail("must begin to the right of the ground before it");
        groundEnd = piece.Right();
    }
    if (!groundEnd) terrain.Fail("has no ground");
    // Ground is ordered from left to right, so its first and last pieces are the outermost. They
    // are drawn out to x = -70 and to 110 beyond the finish.
    std::ranges::find_if(_pieces, IsGround)->ExtendTo(-kFenceBefore - kGroundBeyondFence);
    std::find_if(_pieces.rbegin(), _pieces.rend(), IsGround)->ExtendTo(finish + kFenceAfter + kGroundBeyondFence);
}

void TrackBuilder::AddPitsAndFences(float finish) {
    const TerrainPiece* before = nullptr;
    for (const TerrainPiece& piece : _pieces) {
        if (!IsGround(piece)) continue;
        if (before) {
            // The lower lip counts: with lips at 2 and 5, the trigger's top lies at -4.
            const float lip = std::min(before->Face().back().position.y, piece.Face().front().position.y);
            const Rect pit{{before->Right(), TerrainPiece::kFloor}, {piece.Left(), lip - kDeadlyDepth}};
            Object& trigger = AddFixed("Pit", pit.Centre());
            trigger.SetLayer(Presets::LayerPresets::DeathTrigger);
            trigger.Add<BoxCollider>(pit.Size()).SetTrigger(true);
        }
        before = &piece;
    }
    // The barrier is drawn on the ground, but stops the rover at any height.
    for (const float x : {-kFenceBefore, finish + kFenceAfter}) {
        const Rect fence{{x - 1, TerrainPiece::kFloor}, {x + 1, TerrainPiece::kRoof}};
        Object& barrier = AddFixed("Fence", {x, GroundAt(x).value_or(0)});
        // `fence` is in track coordinates, but a collider's offset is relative to its object. With
        // the ground at 3, the fence's centre at y = 100 becomes an offset of 97.
        barrier.Add<BoxCollider>(fence.Size(), fence.Centre() - Vec2(barrier.LocalPosition()));
        barrier.Add<EndFence>();
        KeepClear(x - 2, x + 2);
    }
}

void TrackBuilder::AddPlatforms(const JsonReader& finish) {
    // Height 0 can be written here because the constructor has already required it of the ground.
    AddBaked("Start", {-kGridWidth / 2, 0}).Add<StartObstacle>();
    KeepClear(kStartLeft - 1, kStartRight + 2);

    const float left = finish.Float() - kFinishMargin;
    const float right = finish.Float() + FinishObst::kGateWidth + kFinishMargin;
    // The level stretch covers the whole gate and the margin on both sides, since the finish's x
    // is the gate's left end.
    _lists.Finish = AddBaked("Finish", {finish.Float(), RequireFlat(left, right, finish)});
    _lists.Finish->Add<FinishObst>();
    KeepClear(left - 1, right + 1);
}

}  // namespace Quarn::Track

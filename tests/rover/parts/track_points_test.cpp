/*
 * Checks the pieces that lay a track: points that follow a target, points eased onto the ground,
 * and a line drawn through the points they offer. The first two tests drive a follower and a
 * ground caster alone. The last gathers both kinds under a chain and compares the line with the
 * expected points in the chain's frame. Components that take in child points do so when their
 * detection is run, so it has to come before the points are read.
 */
#include "core/presets/layer_presets.h"
#include "engine/draw/line_renderer.h"
#include "engine/physics/collider.h"
#include "rover/parts/chain_renderer.h"
#include "rover/parts/transform_follower.h"
#include "rover/parts/transform_ground_caster.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using TrackPointsTest = RoverTest;

TEST_F(TrackPointsTest, AFollowerKeepsToItsTargetAndOffersItOrItsChildren) {
    Object& target = Object::Create("Target");
    Object& anchor = Object::Create("Anchor");
    Object& point = anchor.AddChild("Point");
    point.SetLocalPosition(Vec2{0, -1});
    auto& follower = anchor.Add<TransformFollower>();
    // Without a target it stays.
    anchor.SetPosition(Vec2{5, 5});
    RunFrames();
    EXPECT_EQ(Vec2(anchor.Position()), Vec2(5, 5));

    follower.SetTarget(&target);
    follower.positionOffset = {0, 0.5f, 0};
    target.SetPosition(Vec2{3, 1});
    target.SetAngle(40);
    RunFrames();
    // The target is turned by 40, yet the offset is added unturned: (3, 1) plus (0, 0.5) gives (3,
    // 1.5).
    EXPECT_LT(glm::distance(Vec2(anchor.Position()), Vec2(3, 1.5f)), 1e-4f);
    EXPECT_NEAR(anchor.Angle(), 0, 1e-3f) << "it keeps its own turn unless told";
    follower._followRotation = true;
    follower.rotationOffset = {0, 0, 10};
    RunFrames();
    // The target's 40 and the offset of 10 add up to 50.
    EXPECT_NEAR(anchor.Angle(), 50, 1e-3f);

    // Detection reports whether it took in children. It does nothing until the flag is set, and
    // setting the flag alone does not offer the point: the call that follows does.
    EXPECT_FALSE(follower.DetectUpdate());
    EXPECT_TRUE(CollectTrackPoints({anchor}).empty()) << "no children taken yet";
    follower._detectChildPoints = true;
    EXPECT_TRUE(follower.DetectUpdate());
    EXPECT_EQ(CollectTrackPoints({anchor}), std::vector<Ref<Object>>{point});
    EXPECT_EQ(follower.TargetPoint(), &target);
}

TEST_F(TrackPointsTest, AGroundCasterEasesItsPointOntoTheGroundAndWaitsAtATrigger) {
    LayGround();
    Object& caster = Object::Create("Caster");
    caster.SetPosition(Vec2{-5, 1});
    Object& aim = caster.AddChild("Aim");
    aim.SetLocalPosition(Vec2{0, -1});
    Object& hit = caster.AddChild("Hit");
    auto& ground = caster.Add<TransformGroundCaster>();
    ground._raycastMask = MaskOf({Quarn::Presets::LayerPresets::TerrainGrass});
    // The aim gives the ray its direction, not its length. It lies 1 below the caster, while the
    // ray reaches the 2 set as the cast distance.
    ground._targetPoint = aim;
    ground._hitPoint = hit;
    ground._maxCastDistance = 2;
    ground._smoothFactor = 10;

    // The factor times the step is the share of the way covered: 10 times 0.02 is 0.2, so the
    // point drops from 1 to 0.8.
    RunFor(0.02);
    EXPECT_NEAR(hit.Position().y, 1 - 0.2f, 1e-3f) << "a fifth of the way in a step of a fiftieth of a second";
    RunFor(1);
    EXPECT_NEAR(hit.Position().y, 0, 1e-3f);
    // Out of reach of the ground, it goes to the end of its ray.
    caster.SetPosition(Vec2{-5, 10});
    RunFor(1);
    EXPECT_NEAR(hit.Position().y, 8, 1e-2f);
    EXPECT_EQ(ground.TargetPoint(), &hit);

    // The block spans heights 8 to 9, across the ray from 10 down to 8, and its layer is in the
    // mask, so the ray does meet it. Taken as ground, it would lift the point to 9.
    AddBlock({-5, 8.5f}, {2, 1}, Quarn::Presets::LayerPresets::TerrainGrass).Get<Collider>()->SetTrigger(true);
    const Vec3 before = hit.Position();
    RunFor(0.5);
    EXPECT_EQ(hit.Position(), before);
}

TEST_F(TrackPointsTest, AChainRunsThroughWhatItsAnchorsOfferAndScrolls) {
    Object& chain = Object::Create("Chain");
    auto& line = chain.Add<LineRenderer>(Sprite{}, 0.1f, Space::Local);
    chain.SetPosition(Vec2{1, 0});
    // One point, the one that a ground caster moves.
    Object& first = Object::Create("First");
    Object& onGround = first.AddChild("OnGround");
    onGround.SetPosition(Vec2{2, 0});
    first.Add<TransformGroundCaster>()._hitPoint = onGround;
    Object& plain = Object::Create("Plain");
    Object& arc = Object::Create("Arc");
    for (const float x : {3.0f, 4.0f}) arc.AddChild("Link").SetPosition(Vec2{x, 1});
    auto& arcPoints = arc.Add<TransformFollower>();
    arcPoints._detectChildPoints = true;
    // Run by hand because no frame passes before the track is laid. Without it the arc would offer
    // no points.
    arcPoints.DetectUpdate();

    auto& renderer = chain.Add<ChainRenderer>();
    renderer.UpdateTrack();
    EXPECT_TRUE(line.Points().empty()) << "nothing to lay it through yet";
    renderer._trackLineRenderer = line;
    renderer._visualPoints = {first, plain, arc};
    renderer.UpdateTrack();
    // The world points (2, 0), (3, 1) and (4, 1) lose the chain's own (1, 0). The plain object
    // offers no point and is passed over, and the rest keep the order of the list.
    EXPECT_EQ(line.Points(), (std::vector<Vec2>{{1, 0}, {2, 1}, {3, 1}})) << "in the chain's own frame";

    renderer.SetSpeed(2);
    RunFor(0.5);
    // A speed of 2 for half a second scrolls the texture by 1. The material's value follows this
    // offset, not the speed that was set.
    EXPECT_NEAR(line.TextureOffset(), 1, 0.05f);
    EXPECT_NEAR(line.GetMaterial().GetFloat("_Speed"), line.TextureOffset(), 1e-6f);
}

}  // namespace
}  // namespace Testing

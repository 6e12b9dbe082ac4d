#include "rover/wheels/track_wheel.h"

#include <functional>

#include "core/presets/layer_presets.h"
#include "engine/draw/line_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using Quarn::Presets::LayerPresets::TerrainGrass;
using States = RoverPhysicsElement::ElementStates;

/// The basic rover on one track in place of its two wheels, from the rear frame to under the cockpit's front.
Construction TrackRover() {
    Construction rover = BasicRover();
    std::erase_if(rover, [](const Placed& part) { return part.name.ends_with("wheel"); });
    rover.push_back({"track", "part_cave_track", {-0.5f, -3}});
    return rover;
}

class TrackWheelTest : public RoverTest {
protected:
    static RoverPartTrackWheelSpecialPhysics& Track() { return Part<RoverPartTrackWheelSpecialPhysics>("track"); }
    static Body& MainRoller() { return *Track().MainRoller().WheelComponent->WheelRigidbody; }
    static LineRenderer& Band() { return *Part("track").Owner().Find("band")->Get<LineRenderer>(); }
    /// Where the band's first point lies, and the object that it should lie on: the foot of the rear roller.
    static float BandOffFirstPoint() {
        const Object& rearFoot = *Part("track").Owner().Find("band_rear_1");
        return glm::distance(Band().Owner().TransformPoint(Band().Points().front()), Vec2(rearFoot.Position()));
    }
};

TEST_F(TrackWheelTest, ClimbsASlopeAndAStepThatWheelsCannot) {
    struct Obstacle {
        const char* name;
        std::function<void()> lay;
        /// Photographed as the track climbs it.
        bool isShown = false;
    };
    const Obstacle obstacles[] = {
        {"a slope of 35 degrees",
         [] { LayGround([](float x) { return x > 4 ? (x - 4) * std::tan(glm::radians(35.0f)) : 0; }, 60); }},
        {"a step of half a metre",
         [] {
             LayGround();
             auto& edge = AddBlock({25, 0.25f}, {30, 0.5f}, TerrainGrass).Add<LineRenderer>();
             edge.SetPoints({{10, 0}, {10, 0.5f}, {40, 0.5f}, {40, 0}});
             edge.SetTint(Color::Hex(0x3fae3a));
         },
         true},
    };
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        float farthest[2] = {};
        for (const bool tracked : {false, true}) {
            Restart();
            obstacle.lay();
            Build(tracked ? TrackRover() : BasicRover());
            world->gas = true;
            bool photographed = !tracked || !obstacle.isShown;
            for (int step = 0; step < 600; ++step) {
                RunFrames();
                farthest[tracked] = std::max(farthest[tracked], Position().x);
                if (!photographed && Position().x > 9.6f) {
                    Photograph("part_cave_track_climbing", Position());
                    photographed = true;
                }
            }
        }
        // Both set off 5 m before the obstacle; the wheels give up on its foot.
        EXPECT_LT(farthest[false], 12);
        EXPECT_GT(farthest[true], 30);
    }
}

TEST_F(TrackWheelTest, RunsAtItsTopSpeedWithItsBandRunningRoundItsRollers) {
    LayGround();
    Build(TrackRover());
    world->gas = true;
    RunFor(6);
    // Unlike a wheel's, its speed is not cut back at the limit: there its motor only rests, so it runs a little over.
    EXPECT_NEAR(Velocity().x, Part("track").PropertyValue(Quarn::RoverPartProperties::MaxSpeed) + 0.5f, 0.5f);
    EXPECT_EQ(Damage(), 0);
    RoverPartTrackWheelSpecialPhysics& track = Track();
    EXPECT_GT(track.MainRollerVelocity, 0);
    for (const auto& roller : track.OtherRollerComponents()) {
        EXPECT_NEAR(roller.RealAngularVelocity, track.MainRollerComponent().RealAngularVelocity, 5);
    }

    // The band lies on the points round its rollers, the first at the foot of the rear one.
    EXPECT_EQ(Band().Points().size(), 19u);
    EXPECT_LT(BandOffFirstPoint(), 1e-3f);
    const Vec2 rearFoot = Part("track").Owner().Find("band_rear_1")->Position();
    EXPECT_NEAR(glm::distance(rearFoot, Vec2(MainRoller().Owner().Position())), 0.336f, 1e-3f);
    // Going forward the rollers turn clockwise, and the texture runs away from the first point.
    const float before = track.BandOffset();
    RunFor(0.1);
    const float after = track.BandOffset();
    EXPECT_NE(after, before);
    EXPECT_LT(std::abs(after), 1);
    Track().SetEnabled(false);
    EXPECT_EQ(track.BandOffset(), 0);
}

TEST_F(TrackWheelTest, InTheAirTheRollersTakeTheMainRollersSpin) {
    LayGround();
    Build(TrackRover());
    TapThrottle();
    Launch({0, 80});
    RunFor(0.5);
    const float forward = Track().MainRoller().MaxWheelRPM();
    const float backward = Track().MainRoller().MaxWheelBackRPM();

    // Coasting, the main roller is held within its limits, and the others follow it although none touches the ground.
    MainRoller().SetAngularVelocity(-6 * forward * 3);
    for (const auto& roller : Track().AdditionalWheel()) roller->WheelRigidbody->SetAngularVelocity(0);
    RunFor(0.1);
    EXPECT_EQ(Track().WeakestVelocity, 0);
    EXPECT_NEAR(Track().MainRollerComponent().RealAngularVelocity, forward, 1);
    for (const auto& roller : Track().OtherRollerComponents()) EXPECT_NEAR(roller.RealAngularVelocity, forward, 1);
    MainRoller().SetAngularVelocity(-6 * backward * 3);
    RunFor(0.1);
    EXPECT_NEAR(Track().MainRollerComponent().RealAngularVelocity, backward, 1);

    // Gas while it turns backward throws it round at once, at the forward limit taken as degrees a second.
    world->gas = true;
    MainRoller().SetAngularVelocity(600);
    ASSERT_TRUE(RunUntil([] { return Track().H_Force > 0; }, 1));
    EXPECT_NEAR(MainRoller().AngularVelocity(), -forward, 1);
    EXPECT_NEAR(Track().MainRollerVelocity, forward, 1e-3f);
}

TEST_F(TrackWheelTest, CutOffItRollsFreeAndBrokenItTakesItsBandAlong) {
    LayGround();
    Build(TrackRover());
    TapThrottle();
    Launch({0, 80});
    for (const auto& link : Part("track").NearElements) link.joint->SetBreakForce(0);
    RunFor(0.1);
    ASSERT_EQ(Part("track").ElementState, States::Disabled);
    // Driven, it would spin up to its limit in no time.
    MainRoller().SetAngularVelocity(-60);
    world->gas = true;
    RunFor(0.5);
    EXPECT_NEAR(MainRoller().AngularVelocity(), -60, 2);
    EXPECT_TRUE(Band().IsEnabled());
    EXPECT_LT(BandOffFirstPoint(), 1e-3f);

    Build(TrackRover());
    Break("track");
    RunFor(0.5);
    EXPECT_FALSE(Band().IsEnabled());
    EXPECT_TRUE(Part("track").brokenPartsParent->IsActive());
    EXPECT_FALSE(failure);
}

}  // namespace
}  // namespace Testing

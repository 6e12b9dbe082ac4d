/*
 * Loads a gyro platform with batteries, crates and an egg, and checks that its two muscles grow
 * stronger with the mass they carry, keep the load level and let go when the platform is cut off
 * or broken. The expected strength is a base taken from the part's power plus 20 for each unit of
 * mass. The angles are taken from the bodies after the rover has driven or stood for a while, so
 * these tests cover the muscles together with the physics.
 */
#include "rover/parts/gyro_platform.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "rover/rover_builder.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using GyroPlatformTest = RoverTest;

/// The platform stands on the battery, and a second battery rides on it.
Construction PlatformRover() {
    return BasicRoverWith(
        {{"platform", "part_speedpack_platform", {1, 0}}, {"load", "part_terra_battery_basic", {1.5f, 1}}});
}

/// Level, then a climb that tilts the rover by about 20 degrees.
float Hill(float x) {
    // The climb starts at x = 3 and rises by 0.36 per unit, so at x = 5 the ground is 0.72 high.
    // The level stretch lets the rover start flat.
    return x > 3 ? 0.36f * (x - 3) : 0;
}

float WorldAngle(const Body& body) {
    // Brings the angle into the half turn either side of 0, so that 350 counts as -10 and can be
    // held against bounds of a few degrees.
    return DeltaAngle(0, body.Angle());
}

TEST_F(GyroPlatformTest, WhatRidesOnItMakesItsMusclesStronger) {
    LayGround();
    Build(PlatformRover());
    auto& platform = Part<RoverPartGyroplatformSpecialPhysics>("platform");
    const float power = Part("platform").PropertyValue(Quarn::RoverPartProperties::Power) * 8;
    EXPECT_FLOAT_EQ(platform.Power(), power);
    const float load = Part("load").PartRigidbody2D().Mass();
    // Without mass the sums below would hold even if the load were ignored.
    ASSERT_GT(load, 0);
    EXPECT_FLOAT_EQ(platform.TotalConnectedMass(), load);
    // With a power of 40 and a load of 10, the stick's muscle gets 24 + 200 = 224 and the
    // platform's 40 + 200 = 240.
    EXPECT_FLOAT_EQ(platform.StickMuscle().additionalTorqueMultiplier, power * 0.6f + 20 * load);
    EXPECT_FLOAT_EQ(platform.PlatformMuscle().additionalTorqueMultiplier, power + 20 * load);

    // Losing the load weakens it again.
    Break("load");
    RunFor(0.2);
    EXPECT_FLOAT_EQ(platform.TotalConnectedMass(), 0);
    EXPECT_FLOAT_EQ(platform.PlatformMuscle().additionalTorqueMultiplier, power);
    EXPECT_TRUE(platform.PlatformMuscle().IsMuscleEnabled());
}

TEST_F(GyroPlatformTest, ABrokenCrateOnItWeighsNoMoreWhicheverPartWasBuiltFirst) {
    // Both joints of the pair give way together, and the one that goes first must not hide the other's break.
    for (const bool crateFirst : {false, true}) {
        SCOPED_TRACE(crateFirst);
        Restart();
        LayGround();
        Construction rover = BasicRover();
        const Placed crate{"crate", "pp_crate", {1.5f, 1}};
        rover.insert(crateFirst ? rover.begin() + 1 : rover.end(), crate);
        rover.push_back({"platform", "part_speedpack_platform", {1, 0}});
        Build(rover);
        const auto& platform = Part<RoverPartGyroplatformSpecialPhysics>("platform");
        // The crate must have been counted first, or the 0 after its break would prove nothing.
        ASSERT_GT(platform.TotalConnectedMass(), 0);
        TapThrottle();
        RunFor(0.5);
        Break("crate");
        RunFor(0.2);
        EXPECT_FLOAT_EQ(platform.TotalConnectedMass(), 0);
        EXPECT_FLOAT_EQ(platform.PlatformMuscle().additionalTorqueMultiplier, platform.Power());
    }
}

TEST_F(GyroPlatformTest, UnderLoadItHoldsItsAngleUpAHillAndHangsFreeOnceCutOffOrBroken) {
    struct Climb {
        bool cutOff;
        float rover = 0;
        float platform = 0;
    };
    // Only cutOff is set here; the loop fills in the angles, which is why it takes each climb by
    // reference.
    std::vector<Climb> climbs{{false}, {true}};
    for (Climb& climb : climbs) {
        Restart();
        LayGround(Hill);
        Build(PlatformRover());
        if (climb.cutOff) Part("platform").MakePartDisabled(false);
        world->gas = true;
        RunFor(4);
        climb.rover = WorldAngle(*RoverBlackBox::Instance()->BlackBoxRigidbody());
        // The body that the muscles keep level is a child of the part, also named platform, and
        // not the part's own object.
        climb.platform = WorldAngle(*Part("platform").Owner().Find("platform")->Get<Body>());
        if (!climb.cutOff) Photograph("part_speedpack_platform_climbing", Position() + Vec2{0, 0.4f}, 3.4f);
    }
    // Unless the rover itself is tilted, a level platform shows nothing.
    ASSERT_GT(climbs[0].rover, 12) << "the rover climbs";
    EXPECT_NEAR(climbs[0].platform, 0, 3);
    EXPECT_GT(std::abs(climbs[1].platform), 8) << "without its muscles the load tips it";
    // This is still the rover of the second climb, so it has to be looked at before the Restart
    // below.
    const auto& cut = Part<RoverPartGyroplatformSpecialPhysics>("platform");
    EXPECT_FALSE(cut.PlatformMuscle().IsMuscleEnabled());
    EXPECT_FALSE(cut.StickMuscle().IsMuscleEnabled());

    Restart();
    LayGround();
    Build(PlatformRover());
    TapThrottle();
    Break("platform");
    RunFor(0.1);
    const auto& broken = Part<RoverPartGyroplatformSpecialPhysics>("platform");
    EXPECT_FALSE(broken.PlatformMuscle().IsMuscleEnabled()) << "broken, it lets go too";
    EXPECT_FALSE(broken.StickMuscle().IsMuscleEnabled());
}

TEST_F(GyroPlatformTest, AHeavyLoadOnAParkedRoverKeepsStill) {
    // The muscles set their bodies' spin outright; too quick a spin for the load overshoots the angle each step,
    // and the platform then thrashes hard enough to fling its load and shove the rover about.
    const struct {
        const char* name;
        Construction loads;
    } cases[] = {{"two batteries",
                  {{"load", "part_terra_battery_basic", {0.5f, 1}}, {"load2", "part_terra_battery_basic", {1.5f, 1}}}},
                 {"an egg", {{"load", "pp_egg", {1, 1.5f}}}}};
    for (const auto& [name, loads] : cases) {
        SCOPED_TRACE(name);
        Restart();
        LayGround();
        Construction rover = BasicRoverWith({{"platform", "part_speedpack_platform", {1, 0}}});
        rover.insert(rover.end(), loads.begin(), loads.end());
        Build(rover);
        const auto& platform = Part<RoverPartGyroplatformSpecialPhysics>("platform");
        const float held = platform.TotalConnectedMass();
        ASSERT_GT(held, 25);
        TapThrottle();
        float fastest = 0;
        // The peak is taken over every body and every step, since a short jolt in a single part
        // would be gone by the end.
        for (int step = 0; step < 150; ++step) {
            RunFrames();
            for (const Body* body : RoverBuilder::Instance()->Owner().GetAllInChildren<Body>()) {
                fastest = std::max(fastest, glm::length(body->Velocity()));
            }
        }
        EXPECT_LT(fastest, 2);
        EXPECT_FLOAT_EQ(platform.TotalConnectedMass(), held) << "it keeps its load";
        // Low speed alone would also suit a platform that hangs limp, so it must stand within a
        // degree of its target too.
        EXPECT_NEAR(WorldAngle(*platform.PlatformMuscle().MuscleRigidbody()), platform.PlatformMuscle().TargetAngle(),
                    1);
    }
}

}  // namespace
}  // namespace Testing

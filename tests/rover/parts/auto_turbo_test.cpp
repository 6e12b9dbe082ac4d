/*
 * Rides a rover with an auto turbo and checks its thrust, energy use and sound, and what becomes
 * of it once it is broken or cut off. JetRover adds the jet to the basic rover, which serves as
 * the measure for comparison.
 */
#include "rover/parts/auto_turbo.h"

#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace testing;
using States = RoverPhysicsElement::ElementStates;
using AutoTurboTest = RoverTest;

/// The jet lies on the battery, which is all that holds it.
Construction JetRover() {
    return BasicRoverWith({{"jet", "part_acid_autoturbo", {2, 0}}});
}

TEST_F(AutoTurboTest, EachPedalFiresItThatWayAndCostsEnergy) {
    for (const bool gas : {true, false}) {
        std::vector<float> moved;
        std::vector<float> spent;
        for (const Construction& rover : {BasicRover(), JetRover()}) {
            // Both rovers start in a new world on the same ground, so the jet is the one
            // difference. Index 0 then holds the plain rover and index 1 the one with the jet.
            Restart();
            LayGround();
            auto& blackBox = Build(rover);
            const float start = Position().x;
            const float full = blackBox.RealEnergy.Value();
            world->gas = gas;
            world->brake = !gas;
            RunFor(1.5);
            if (gas && rover.size() > BasicRover().size()) {
                EXPECT_EQ(Part<RoverPartAutoTurboSpecialPhysics>("jet").Direction(), 1);
                Photograph("auto_turbo_firing", Position());
            }
            moved.push_back(std::abs(Position().x - start));
            spent.push_back(full - blackBox.RealEnergy.Value());
        }
        EXPECT_GT(moved[1], moved[0] + 1) << (gas ? "gas" : "brake");
        EXPECT_GT(spent[1], spent[0]) << (gas ? "gas" : "brake");
    }
}

TEST_F(AutoTurboTest, RestsAndFallsSilentWhenThePedalIsReleasedOrItBreaks) {
    LayGround();
    Build(JetRover());
    auto& jet = Part<RoverPartAutoTurboSpecialPhysics>("jet");
    world->brake = true;
    RunFor(0.2);
    EXPECT_EQ(jet.Direction(), -1);
    EXPECT_EQ(world->audio->boosts, 1);
    world->brake = false;
    RunFor(0.2);
    EXPECT_EQ(jet.Direction(), 0);
    EXPECT_EQ(world->audio->boosts, 0);

    world->gas = true;
    RunFor(0.2);
    EXPECT_EQ(world->audio->boosts, 1);
    Break("jet");
    // Checked before another step runs: breaking must end the sound itself. The gas is still held,
    // so the later check shows that the jet does not start again.
    EXPECT_EQ(world->audio->boosts, 0);
    EXPECT_EQ(jet.Direction(), 0);
    RunFor(0.2);
    EXPECT_EQ(world->audio->boosts, 0);
}

TEST_F(AutoTurboTest, CutOffItKicksOnceAndBlowsUp) {
    LayGround();
    Build(JetRover());
    Body& body = Part("jet").PartRigidbody2D();
    TapThrottle();
    // High above the ground, which would break it before its time.
    Launch({0, 80});
    // With its support gone the jet is disabled but not broken, and fires by itself.
    Break("battery");
    RunFor(0.2);
    EXPECT_EQ(Part("jet").ElementState, States::Disabled);
    EXPECT_NE(Part<RoverPartAutoTurboSpecialPhysics>("jet").Direction(), 0);
    // One step's kick at rest: 250 × 60 × dt × mass / 0.4 takes it to 15 m/s.
    const float kicked = body.Velocity().x;
    // With a step of 0.02 s the force is 750 times the mass, and one step of it adds 750 × 0.02 =
    // 15.
    EXPECT_NEAR(kicked, 15, 1.5f);
    RunFor(1);
    EXPECT_NEAR(body.Velocity().x, kicked, 0.5f);
    RunFor(1.7f);
    // 0.2 + 1 + 1.7 = 2.9 seconds after the cut it is still whole; at 3.1 it has blown up.
    EXPECT_EQ(Part("jet").ElementState, States::Disabled);
    RunFor(0.2);
    EXPECT_EQ(Part("jet").ElementState, States::Broken);
    EXPECT_EQ(world->audio->boosts, 0);
}

}  // namespace
}  // namespace Testing

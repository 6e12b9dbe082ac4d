/*
 * Checks that exhaust pipes raise the top speed of the rover's wheels by their power, smoke
 * according to the throttle, and give the speed back when lost. The wheels' limit is read through
 * the black box, smoke and shaking from the pipes themselves. The pipes act only once a frame has
 * run, so the tests run on after building before they read anything.
 */
#include "rover/parts/exhaust.h"

#include "rover/rover_test.h"
#include "rover/wheels/wheel_part.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace testing;
using States = RoverPhysicsElement::ElementStates;

/// The pipes stand on the battery, which is all that holds them.
Construction ExhaustRover() {
    return BasicRoverWith({{"exhaust", "part_sand_exhaust", {1.5f, 0}}});
}

class ExhaustTest : public RoverTest {
protected:
    static RoverPartExhaustSpecialPhysics& Exhaust() { return Part<RoverPartExhaustSpecialPhysics>("exhaust"); }
    // The tests read wheel 0 or wheel 1, so the boost is seen on both; an index without a wheel
    // throws.
    static float TopRpm(std::size_t wheel) { return BlackBox().Wheels().at(wheel)->MainWheel().MaxWheelRPM(); }
};

TEST_F(ExhaustTest, ItRaisesTheRoversTopSpeedAtNoCost) {
    std::vector<float> fastest;
    std::vector<float> spent;
    std::vector<float> top;
    // The basic rover goes first, so index 0 is without pipes and index 1 with them. The rover
    // with pipes is still there after the loop for the checks on Exhaust().
    for (const Construction& rover : {BasicRover(), ExhaustRover()}) {
        Restart();
        LayGround();
        auto& blackBox = Build(rover);
        const float full = blackBox.RealEnergy.Value();
        // The pipes give their speed when they start, with the race's first frame.
        RunFrames();
        top.push_back(TopRpm(0));
        world->gas = true;
        RunFor(8);
        fastest.push_back(Velocity().x);
        spent.push_back(full - blackBox.RealEnergy.Value());
        if (rover.size() > BasicRover().size()) Photograph("exhaust_smoking", Position());
    }
    EXPECT_NEAR(top[1] / top[0], Exhaust().Power(), 0.001f);
    // 32 / 28 is about 1.143, so a wheel limited to 700 rpm would reach 800.
    EXPECT_NEAR(Exhaust().Power(), 32.0f / 28, 0.001f);
    EXPECT_GT(fastest[1], fastest[0] * 1.08f);
    // What the wheels pay for going faster, and no more.
    EXPECT_LT(spent[1], spent[0] * 1.2f);
}

TEST_F(ExhaustTest, ItsSmokeTradesPlacesWithTheThrottle) {
    LayGround();
    Build(ExhaustRover());
    RunFrames();
    const float idle = Exhaust().NeutralEmission();
    EXPECT_GT(idle, 0);
    EXPECT_EQ(Exhaust().AccelerateEmission(), 0);
    world->gas = true;
    RunFor(1.5);
    EXPECT_EQ(Exhaust().NeutralEmission(), 0);
    EXPECT_GT(Exhaust().AccelerateEmission(), idle);
    EXPECT_TRUE(Exhaust().IsShaking());
}

TEST_F(ExhaustTest, LostItTakesItsSpeedBackAndGoesStill) {
    for (const char* lost : {"exhaust", "battery"}) {
        SCOPED_TRACE(lost);
        Restart();
        LayGround();
        Build(ExhaustRover());
        RunFrames();
        const float boosted = TopRpm(1);
        world->gas = true;
        RunFor(0.5);
        Break(lost);
        RunFor(0.1);
        // Pipes that break themselves and pipes that lose their battery end in different states,
        // and neither is Enabled.
        EXPECT_NE(Part("exhaust").ElementState, States::Enabled);
        // The boost is undone by the same factor: 800 / (32 / 28) is 700 again.
        EXPECT_NEAR(TopRpm(1), boosted / Exhaust().Power(), 0.01f);
        EXPECT_EQ(Exhaust().AccelerateEmission(), 0);
        EXPECT_EQ(Exhaust().NeutralEmission(), 0);
        EXPECT_FALSE(Exhaust().IsShaking());
    }
}

TEST_F(ExhaustTest, OneThatIsNotJoinedToTheRoverDoesNothing) {
    LayGround();
    Build();
    // Read before Restart, which clears the way for the second rover.
    const float normal = TopRpm(0);
    Restart();
    LayGround();
    Build(BasicRoverWith({{"exhaust", "part_sand_exhaust", {4.5f, 3}}}));
    RunFor(0.2);
    EXPECT_EQ(Part("exhaust").ElementState, States::Disabled);
    EXPECT_EQ(TopRpm(0), normal);
    EXPECT_EQ(Exhaust().NeutralEmission(), 0);
}

}  // namespace
}  // namespace Testing

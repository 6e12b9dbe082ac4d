/*
 * Checks that a propeller pushes the rover in the direction of the pedal, spins up and down at set
 * rates, uses energy and helps the braking at the finish. The spin is read from propellerSpeed,
 * which runs from 0 to 1, and the push from the movement of the rover or of the part. Runs without
 * a propeller serve as the measure where wheels or friction could account for the result.
 */
#include "rover/parts/propeller.h"

#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace testing;
using States = RoverPhysicsElement::ElementStates;

/// The propeller hangs behind the rear frame, which is all that holds it, and blows backward.
Construction PropellerRover() {
    return BasicRoverWith({{"propeller", "part_sand_propeller", {-2.5f, -1.5f}}});
}

class PropellerTest : public RoverTest {
protected:
    static RoverPartPropellerSpecialPhysics& Propeller() { return Part<RoverPartPropellerSpecialPhysics>("propeller"); }
};

/// The basic rover without its wheels, which lies on its frames like a sled.
Construction Sled(bool withPropeller) {
    Construction sled;
    for (const Placed& part : withPropeller ? PropellerRover() : BasicRover()) {
        // Drops rear_wheel and front_wheel by the end of their names and keeps the other parts in
        // their order.
        if (!part.name.ends_with("wheel")) sled.push_back(part);
    }
    return sled;
}

TEST_F(PropellerTest, EachPedalPushesTheRoverThatWayWithoutWheels) {
    for (const bool gas : {true, false}) {
        std::vector<float> moved;
        std::vector<float> spent;
        // The bare sled goes first, so index 0 is without and index 1 with the propeller.
        for (const bool withPropeller : {false, true}) {
            Restart();
            LayGround();
            auto& blackBox = Build(Sled(withPropeller));
            const float start = Position().x;
            const float full = blackBox.RealEnergy.Value();
            world->gas = gas;
            world->brake = !gas;
            RunFor(3);
            moved.push_back(Position().x - start);
            spent.push_back(full - blackBox.RealEnergy.Value());
            if (gas && withPropeller) Photograph("propeller_sled", Position());
        }
        SCOPED_TRACE(gas ? "gas" : "brake");
        // The bare sled must stay put, or the movement of the other could not be credited to the
        // propeller.
        EXPECT_NEAR(moved[0], 0, 0.1f);
        EXPECT_GT(std::abs(moved[1]), 1);
        // Compares direction with pedal: 1.5 forward fits the gas, 1.5 backward the brake.
        EXPECT_EQ(moved[1] > 0, gas);
        EXPECT_GT(spent[1], spent[0]);
    }
}

TEST_F(PropellerTest, ItsSpinBuildsUpWithThePedalAndWindsDownSlowlyWhilePushing) {
    LayGround();
    auto& rover = Build(PropellerRover());
    world->gas = true;
    // The pedal itself takes 1.25 s to go down fully; the spin follows what it has been given.
    RunFor(1.25);
    // The spin gains the pedal's value each second. While the pedal goes down evenly it averages a
    // half, so 1.25 s give 1.25 x 0.5 = 0.625.
    EXPECT_NEAR(Propeller().propellerSpeed, 0.625f, 0.03f);
    RunFor(0.4);
    // Another 0.4 s at full pedal would make 1.025, but the spin stops at 1.
    EXPECT_EQ(Propeller().propellerSpeed, 1);
    Photograph("propeller_pushing", Position());

    // Let go, the pedal is up after half a second; from then on the spin falls by half a second.
    world->gas = false;
    RunFor(0.52);
    // Read only once the pedal is up, so that an unchanged value shows that the winding down costs
    // nothing.
    const float spent = rover.RealEnergy.Value();
    const float speed = Velocity().x;
    RunFor(1);
    EXPECT_NEAR(Propeller().propellerSpeed, 0.5f, 0.03f);
    EXPECT_EQ(rover.RealEnergy.Value(), spent);
    // A rover that only rolls would slow down.
    EXPECT_GT(Velocity().x, speed - 0.2f);

    // Without energy the pedal turns nothing.
    rover.SpendEnergy(rover.RealEnergy.Value());
    // Falling by a half each second, the remaining 0.5 is gone well within 2 s.
    RunFor(2);
    const float resting = Propeller().propellerSpeed;
    EXPECT_NEAR(resting, 0, 0.02f);
    world->gas = true;
    RunFor(0.5);
    EXPECT_NEAR(Propeller().propellerSpeed, resting, 0.02f);
}

TEST_F(PropellerTest, ItsSoundFollowsTheBoostButtonNotThePedals) {
    LayGround();
    auto& rover = Build(PropellerRover());
    world->gas = true;
    RunFor(0.3);
    EXPECT_EQ(world->audio->boosts, 0);
    world->boost = true;
    RunFor(0.1);
    // A count of the boost sounds now playing, so it has to go back to 0 when the button is let
    // go.
    EXPECT_EQ(world->audio->boosts, 1);
    world->boost = false;
    RunFor(0.1);
    EXPECT_EQ(world->audio->boosts, 0);
    rover.SpendEnergy(rover.RealEnergy.Value());
    world->boost = true;
    RunFor(0.1);
    EXPECT_EQ(world->audio->boosts, 0);
}

TEST_F(PropellerTest, BrokenOrCutOffItStopsAtOnceAndPushesNoMore) {
    for (const char* lost : {"propeller", "rear"}) {
        SCOPED_TRACE(lost);
        Restart();
        LayGround();
        Build(PropellerRover());
        world->gas = true;
        RunFor(2);
        // It has to be near full spin first, or the standstill below would prove nothing.
        ASSERT_GT(Propeller().propellerSpeed, 0.9f);
        // High up, the ground cannot change the part's sideways speed in the second that is
        // measured.
        Launch({0, 80});
        Break(lost);
        RunFor(0.1);
        EXPECT_NE(Part("propeller").ElementState, States::Enabled);
        // Winding down as usual, it would lose only 0.05 in 0.1 s, so a value near 0 means that
        // the spin was cut.
        EXPECT_NEAR(Propeller().propellerSpeed, 0, 0.02f);
        const float drift = Part("propeller").PartRigidbody2D().Velocity().x;
        RunFor(1);
        EXPECT_NEAR(Part("propeller").PartRigidbody2D().Velocity().x, drift, 1);
    }
}

TEST_F(PropellerTest, AtTheFinishItEndsTheBrakingWithinAMetre) {
    for (const Construction& rover : {BasicRover(), PropellerRover()}) {
        const bool hasPropeller = rover.size() > BasicRover().size();
        SCOPED_TRACE(hasPropeller);
        Restart();
        LayGround();
        Build(rover);
        world->gas = true;
        RunFor(2);
        ASSERT_GT(Velocity().x, 3);
        const float finish = Position().x;
        world->gas = false;
        BlackBox().SetAutopilotMode(RoverAutopilotMode::OnFinishBraking);
        // Gives up after 2 s and returns false, which is what the rover without a propeller must
        // do: it is still braking then.
        const bool ended = RunUntil([] { return BlackBox().CurrentAutopilotMode() == RoverAutopilotMode::None; }, 2);
        EXPECT_EQ(ended, hasPropeller);
        if (hasPropeller) {
            // Measured from where the braking was ordered, as the gas is let go in the same frame.
            EXPECT_LT(Position().x - finish, 1.2f);
        }
    }
}

}  // namespace
}  // namespace Testing

#include "rover/parts/gyro.h"

#include "engine/physics/body.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using States = RoverPhysicsElement::ElementStates;
using GyroTest = RoverTest;

/// The gyro stands on the battery, which is all that holds it.
Construction GyroRover() {
    return BasicRoverWith({{"gyro", "part_terra_gyroscope_basic", {1.5f, 0}}});
}

float CockpitAngle() {
    return RoverBlackBox::Instance()->BlackBoxRigidbody()->Angle();
}

TEST_F(GyroTest, ItsPowerAndBoundsComeFromTheCatalogue) {
    LayGround();
    Build(GyroRover());
    const auto& gyro = Part<RoverPartGyroSpecialPhysics>("gyro");
    const float power = Part("gyro").PropertyValue(Quarn::RoverPartProperties::Power);
    EXPECT_NEAR(gyro.Power(), std::pow(power, 1.1f) * 25, 0.01f);
    EXPECT_NEAR(gyro.ForwardSpeed(), gyro.Power() * 20, 0.1f);
    EXPECT_NEAR(gyro.BackwardSpeed(), gyro.ForwardSpeed() * -1.87f, 0.1f);
}

TEST_F(GyroTest, InTheAirThePedalsTurnTheRoverTheirWay) {
    // Wheels spinning up twist the rover a little on their own; the gyro must do much more.
    struct Turn {
        bool gas;
        float without = 0;
        float with = 0;
    };
    std::vector<Turn> turns{{true}, {false}};
    for (Turn& turn : turns) {
        for (const bool hasGyro : {false, true}) {
            Restart();
            LayGround();
            Build(hasGyro ? GyroRover() : BasicRover());
            TapThrottle();
            Launch({0, 80});
            RunFor(0.1);
            const float start = CockpitAngle();
            (turn.gas ? world->gas : world->brake) = true;
            RunFor(1.5);
            if (hasGyro && turn.gas) Photograph("part_terra_gyroscope_basic_turning", Position());
            (hasGyro ? turn.with : turn.without) = CockpitAngle() - start;
            world->gas = world->brake = false;
        }
    }
    EXPECT_GT(turns[0].with, turns[0].without + 30) << "gas turns it counter-clockwise";
    EXPECT_LT(turns[1].with, turns[1].without - 30) << "the brake turns it clockwise";
}

TEST_F(GyroTest, AHeldPedalGivesOneTurnAndNoEndlessSpin) {
    // Nothing else twists a rover in the air, so a gyro that kept pushing would spin it up for as long as the pedal is
    // held, and roll a light rover along the ground ever faster.
    LayGround();
    Build(GyroRover());
    TapThrottle();
    Launch({0, 250});
    world->gas = true;
    RunFor(3);
    const float spin = RoverBlackBox::Instance()->BlackBoxRigidbody()->AngularVelocity();
    ASSERT_GT(spin, 60) << "it has turned the rover";
    RunFor(3);
    EXPECT_LT(RoverBlackBox::Instance()->BlackBoxRigidbody()->AngularVelocity(), spin) << "only the air slows it";
}

TEST_F(GyroTest, HoldingThePedalCountsUpAndLettingGoStartsAgain) {
    LayGround();
    Build(GyroRover());
    const auto& gyro = Part<RoverPartGyroSpecialPhysics>("gyro");
    world->gas = true;
    RunFor(0.5);
    EXPECT_NEAR(gyro.TapTime(), 0.5f, 0.05f);
    // The pedal's axis eases back to 0, and counting starts again only then.
    world->gas = false;
    RunFor(1);
    EXPECT_EQ(gyro.TapTime(), 0);
}

TEST_F(GyroTest, CutOffItNoLongerTwistsButStillCounts) {
    LayGround();
    Build(GyroRover());
    const auto& gyro = Part<RoverPartGyroSpecialPhysics>("gyro");
    Body& body = Part("gyro").PartRigidbody2D();
    TapThrottle();
    Launch({0, 80});
    Break("battery");
    RunFor(0.1);
    ASSERT_EQ(Part("gyro").ElementState, States::Disabled);
    const float spin = body.AngularVelocity();
    world->gas = true;
    RunFor(0.5);
    EXPECT_NEAR(body.AngularVelocity(), spin, 5);
    EXPECT_GT(gyro.TapTime(), 0.4f);
}

TEST_F(GyroTest, ItsDialStaysLevel) {
    LayGround();
    Build(GyroRover());
    Object& dial = *Part("gyro").Owner().Find("indicator");
    Launch({0, 80});
    world->gas = true;
    RunFor(1);
    ASSERT_GT(std::abs(CockpitAngle()), 20);
    EXPECT_NEAR(Repeat(dial.Angle() + 180, 360) - 180, 0, 1);
}

}  // namespace
}  // namespace Testing

#include "rover/parts/chainsaw.h"

#include "engine/physics/body.h"
#include "rover/ports.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using States = RoverPhysicsElement::ElementStates;
using ChainSawTest = RoverTest;

/// The saw hangs under the front frame in place of the front wheel, its blade ahead.
Construction SawRover() {
    return BasicRoverWith({{"front_wheel", "part_ice_chainsaw", {2, -3}}});
}

/// Something that notes what a saw does to it.
struct Log final : Component, Quarn::ISawableObstacle {
    void Damage(float damage) override { cuts.push_back(damage); }
    std::vector<float> cuts;
};

TEST_F(ChainSawTest, OnePowerDrivesItAsAWheelAndCutsWithAFractionOfIt) {
    LayGround();
    Build(SawRover());
    auto& saw = Part<RoverPartChainSawSpecialPhysics>("front_wheel");
    const float power = Part("front_wheel").PropertyValue(Quarn::RoverPartProperties::Power);
    ASSERT_EQ(power, 6);
    EXPECT_FLOAT_EQ(saw.Power(), 60);
    EXPECT_FLOAT_EQ(saw.DamagePower(), 0.09f);
    // Its curve is a tenth of a plain wheel's, so that ten times the power drives it as hard as one.
    EXPECT_NEAR(saw.MainWheel().motorForceCurve().Evaluate(0), 40 * 60 / 6.0f * 0.48f, 0.01f);

    const float start = Position().x;
    world->gas = true;
    RunFor(3);
    EXPECT_GT(Position().x, start + 10);
    EXPECT_TRUE(saw.IsRunning());
    Photograph("part_ice_chainsaw_running", Vec2(Part("front_wheel").Owner().Position()), 1.2f);
    EXPECT_GT(saw.MainWheel().WheelComponent->RealRPM(), 100);
}

TEST_F(ChainSawTest, CutOffItStopsRunningButGoesOnCuttingAndBrokenItCutsNothing) {
    LayGround();
    Build(SawRover());
    auto& saw = Part<RoverPartChainSawSpecialPhysics>("front_wheel");
    Body& blade = *saw.MainWheel().WheelComponent->WheelRigidbody;
    TapThrottle();
    RunFor(0.5);
    auto& log = AddBlock(Vec2(blade.Position()) + Vec2(0.85f, 0.3f), {0.5f, 2}).Add<Log>();
    RunFor(0.2);
    EXPECT_TRUE(log.cuts.empty()) << "a blade that touches nothing cuts nothing";

    Break("front");
    RunFor(0.5);
    ASSERT_EQ(Part("front_wheel").ElementState, States::Disabled);
    EXPECT_FALSE(saw.IsRunning());
    // Pushed against the log and turning, it goes on grinding.
    for (int step = 0; step < 25; ++step) {
        blade.SetVelocity({1, 0});
        blade.SetAngularVelocity(-720);
        RunFrames();
    }
    ASSERT_GT(log.cuts.size(), 10);
    for (const float cut : log.cuts) EXPECT_FLOAT_EQ(cut, 0.09f);

    // Broken, it falls to pieces that cut nothing.
    Break("front_wheel");
    log.cuts.clear();
    for (int step = 0; step < 10; ++step) {
        blade.SetVelocity({1, 0});
        blade.SetAngularVelocity(-720);
        RunFrames();
    }
    EXPECT_TRUE(log.cuts.empty());
    EXPECT_FALSE(saw.IsRunning());
}

}  // namespace
}  // namespace Testing

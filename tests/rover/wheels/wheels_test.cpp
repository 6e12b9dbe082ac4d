/*
 * Builds rovers, lets the simulated world run for some seconds and reads speed, spring, health and
 * surface back from the part named rear_wheel. RoverOn fits the rover with another kind of wheel,
 * while the other tests use the stock one. They steer the run through the shared world's gas flag
 * and checkpoint and through Launch, so physical values are compared with a tolerance.
 */
#include "core/presets/layer_presets.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "rover/rover_test.h"
#include "rover/wheels/wheel_part.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace Quarn::Presets;
using Ground = RoverPartWheelComponentPhysics::GroundSurface;
using WheelTest = RoverTest;

/// A longer rover on two wheels of a kind that covers so many cells.
Construction RoverOn(const std::string& wheel, Vec2 cells) {
    Construction rover = BasicRoverWith(
        {{"tail", "part_terra_frame_basic", {-2.5f, -2}}, {"nose", "part_terra_frame_basic", {2.5f, -2}}});
    for (Placed& part : rover) {
        part.at.y += cells.y - 1;
        // A wheel's place is computed anew, so the lift above counts for the other parts. Its
        // underside stays at y = -3.5 and its inner edge one cell from the middle: a 1x1 wheel
        // sits at (±1.5, -3), a 2x2 wheel at (±2, -2.5) with the frame raised by 1.
        if (part.name.ends_with("wheel"))
            part = {part.name, wheel, {Sign(part.at.x) * (1 + cells.x / 2), cells.y / 2 - 3.5f}};
    }
    return rover;
}

TEST_F(WheelTest, EveryKindCarriesARoverOnItsSpringAtItsOwnTopSpeed) {
    LayGround();
    const std::pair<std::string, Vec2> kinds[] = {
        {"part_ice_wheel_spiked", {1, 1}},   {"part_speedpack_wheel", {1, 1}},   {"part_xmas_wheel_deer", {1, 1}},
        {"part_xmas_wheel_snowman", {1, 1}}, {"part_cave_wheel_sticky", {2, 1}}, {"part_acid_wheel_multi", {2, 1}},
        {"part_sand_wheel_big", {2, 2}}};
    world->gas = true;
    for (const auto& [id, cells] : kinds) {
        SCOPED_TRACE(id);
        Build(RoverOn(id, cells));
        RunFor(9);
        EXPECT_NEAR(Velocity().x, Part("rear_wheel").PropertyValue(Quarn::RoverPartProperties::MaxSpeed), 0.3f);
        EXPECT_EQ(Damage(), 0);
        // The two heights report the spring on different scales: 50 from a one-cell wheel and 0.5
        // from the big one both become 0.5 here, and 0.2 to 0.8 passes.
        const float fullTravel = cells.y > 1 ? 1 : 100;
        EXPECT_NEAR(Part<RoverPartWheelSpecialPhysics>("rear_wheel").GetSpringRatio() / fullTravel, 0.5f, 0.3f);
        Photograph("rover_on_" + id, Position());
    }
}

TEST_F(WheelTest, ModifiersMultiplyAndTheBackwardHalfMirrorsTheCurve) {
    Build();
    Wheel& wheel = Part<RoverPartWheelSpecialPhysics>("rear_wheel").MainWheel();
    const float limit = wheel.MaxWheelRPM();
    const float torque = wheel.motorForceCurve().Evaluate(limit * 0.75f);

    wheel.AddModificator(BlackBox(), 5, 5);
    // The same source replaces its earlier pair, so the factors end as 2 and 3, not 10 and 15.
    wheel.AddModificator(BlackBox(), 2, 3);
    EXPECT_TRUE(log.Has("modificator already applied"));
    EXPECT_FLOAT_EQ(wheel.MaxWheelRPM(), 2 * limit);
    EXPECT_FLOAT_EQ(wheel.MaxWheelBackRPM(), -limit);
    // The doubled limit stretches the curve: 1.5 times the old limit is again the 75 percent point
    // where the torque was read.
    EXPECT_NEAR(wheel.motorForceCurve().Evaluate(limit * 1.5f), 3 * torque, 0.01f);
    EXPECT_NEAR(wheel.motorForceCurve().Evaluate(limit * -0.75f), 3 * torque, 0.01f);

    wheel.RemoveModificator(BlackBox());
    EXPECT_FLOAT_EQ(wheel.MaxWheelRPM(), limit);
}

TEST_F(WheelTest, BottomingOutHarmsAndBendsOnlyAWheelThatSpins) {
    LayGround();
    Build();
    Launch({0, 0.5f}, {0, -12});
    RunFor(1);
    EXPECT_EQ(Part("rear_wheel").HPPercent(), 1);

    Build();
    world->gas = true;
    Launch({0, 8}, {10, 0});
    RunFor(3);
    EXPECT_LT(Part("rear_wheel").HPPercent(), 1);
    EXPECT_GT(Part<HingeJoint>("rear_wheel").ConnectedAnchor().x, 0);
}

TEST_F(WheelTest, AWheelWithoutHealthBreaksOffOnce) {
    LayGround();
    world->checkpoint.emplace();
    // The other parts get health to spare, so that the landing can break the rear wheel alone.
    for (const Placed& part : BasicRover())
        world->checkpoint->PartsHealth[part.name] = part.name == "rear_wheel" ? 0 : 20;
    Build();
    int breaks = 0;
    const Subscription counting = Part("rear_wheel").PartWasBroken.Subscribe([&](auto&) { ++breaks; });
    Launch({0, 0.5f}, {0, -12});
    RunFor(2);
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(Part("rear_wheel").NearElements.empty());
}

TEST_F(WheelTest, TheGroundIsTheLastTriggerEnteredOrElseWhatItRollsOn) {
    LayGround();
    Build();
    const auto& ground = Part<RoverPartWheelComponentPhysics>("rear_wheel").CollisionSurface();
    const auto cover = [&](int layer) -> Object& {
        Object& patch = AddBlock({-5, 0}, {10, 0.4f}, layer);
        patch.Get<Collider>()->SetTrigger(true);
        RunFor(0.5);
        return patch;
    };
    Object& dust = cover(LayerPresets::TerrainDust);
    Object& water = cover(LayerPresets::Water);
    // This layer names no surface, so the water entered before it still decides.
    cover(LayerPresets::Default);
    EXPECT_EQ(ground.Value(), Ground::Swamp);
    water.DestroyNow();
    RunFrames(2);
    EXPECT_EQ(ground.Value(), Ground::Dust);
    dust.DestroyNow();
    RunFrames(2);
    EXPECT_EQ(ground.Value(), Ground::Grass);
}

}  // namespace
}  // namespace Testing

#include <cmath>

#include "engine/base/random.h"
#include "rover/parts/nitro.h"
#include "rover/rover_builder.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using Quarn::RoverPartProperties;
using Quarn::Physics::RoverAutopilotMode;
using DrivingTest = RoverTest;

float Hills(float x) {
    return 1.5f * (1 - std::cos(x / 7)) + 0.25f * (1 - std::cos(x / 2.3f));
}

float RoughGround(float x) {
    return Hills(x) + 0.12f * std::sin(x * 2.9f) * std::sin(x * 0.7f);
}

TEST_F(DrivingTest, TheFirstRoverHoldsOnASlopeUntilTheFirstInput) {
    LayGround([](float x) { return -0.2f * x; });
    BuildStored();
    Launch({15, -1.6f});
    RunFor(2);
    const float parked = Position().x;
    RunFor(2);
    EXPECT_NEAR(Position().x, parked, 0.05f);

    TapThrottle();
    RunFor(2);
    EXPECT_GT(Position().x, parked + 2);
}

TEST_F(DrivingTest, ReachesTheCataloguesSpeedAndHalfOfItInReverse) {
    LayGround();
    auto& rover = Build();
    const float limit = Part("rear_wheel").PropertyValue(RoverPartProperties::MaxSpeed);
    world->gas = true;
    RunFor(8);
    EXPECT_NEAR(Velocity().x, limit, 0.2f);
    EXPECT_NEAR(rover.RealSpeedGlobal.Value(), limit * 3.6f, 0.7f);
    EXPECT_NEAR(rover.RealRPM.Value(), 1, 0.02f);
    EXPECT_NEAR(rover.RealMileage.Value(), Position().x, 0.3f);

    world->gas = false;
    world->brake = true;
    RunFor(8);
    EXPECT_NEAR(rover.RealSpeedGlobal.Value(), -limit * 1.8f, 0.7f);
    EXPECT_GT(rover.MaxMileage.Value(), rover.RealMileage.Value() + 10);
    EXPECT_EQ(Damage(), 0);
}

TEST_F(DrivingTest, CrossesTheHillsUnharmedUntilTheEnergyRunsOut) {
    LayGround(Hills);
    auto& rover = BuildStored();
    bool empty = false;
    const Subscription watching = rover.OnFuelEmpty.Subscribe([&](bool isEmpty) { empty = isEmpty; });
    world->gas = true;
    RunFor(5);
    Photograph("rover_driving", Position());
    // Two wheels use 1 a second each, and the pedal takes its time to go down.
    const double range = rover.MaxEnergy.Value() / 2 + 0.6;
    RunFor(range - 5.2);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(rover.IsEnergyInRedZone());
    RunFor(0.4);
    EXPECT_TRUE(empty);
    EXPECT_FALSE(world->isEngineOn);
    EXPECT_GT(rover.MaxMileage.Value(), 220);
    EXPECT_LE(Damage(), 5);
    EXPECT_FALSE(failure);
}

TEST_F(DrivingTest, RollsOutTenMetresAfterTheFinishAtAnySpeed) {
    LayGround();
    for (const double runUp : {0.1, 6.0}) {
        auto& rover = Build();
        world->gas = true;
        RunFor(runUp);
        world->gas = false;
        const float line = Position().x;
        rover.SetAutopilotMode(RoverAutopilotMode::OnFinishBraking);
        ASSERT_TRUE(RunUntil([&] { return rover.CurrentAutopilotMode() == RoverAutopilotMode::None; }));
        RunFor(1);
        EXPECT_NEAR(Position().x - line, 10, 0.5f);
        EXPECT_NEAR(Velocity().x, 0, 0.2f);
    }
}

TEST_F(DrivingTest, IsStuckAfterTwoSecondsOnTheSpotButNotNearTheStart) {
    LayGround();
    bool stuck = false;
    const Subscription watching = Build().OnRoverStuck.Subscribe([&](bool isStuck) { stuck = isStuck; });
    RunFor(3);
    EXPECT_FALSE(stuck);
    Launch({30, 0});
    RunFor(1.9);
    EXPECT_FALSE(stuck);
    RunFor(0.3);
    EXPECT_TRUE(stuck);
    Launch({31, 0});
    RunFor(0.1);
    EXPECT_TRUE(stuck);
    Launch({31.7f, 0});
    RunFor(0.1);
    EXPECT_FALSE(stuck);
}

/// The basic rover, with small parts grown onto it at random.
Construction RandomRover(std::uint64_t seed) {
    std::vector<std::string> ids{
        "part_terra_frame_basic",     "part_acid_frame_armor",    "part_terra_battery_basic", "part_terra_wheel_basic",
        "part_speedpack_wheel",       "part_speedpack_battery",   "part_cave_lamp",           "part_sand_frame_wedge",
        "part_cave_repair_kit",       "part_terra_turbine_basic", "part_acid_autoturbo",      "part_speedpack_turbine",
        "part_terra_gyroscope_basic", "part_cave_track"};
    ids.insert(ids.end(), {"part_ice_nitro", "part_sand_propeller", "part_sand_exhaust", "part_acid_broom"});
    ids.insert(ids.end(), {"part_ice_chainsaw", "part_sand_damper", "part_acid_gravity", "part_ice_gyroturbine"});
    ids.push_back("part_speedpack_platform");
    RandomSource random(seed);
    Construction rover = BasicRover();
    while (rover.size() < 20) {
        const Vec2 beside = rover[1 + random.Index(rover.size() - 1)].at;
        // On a cell's centre, also beside a part of two cells. Cells are centred on half metres across and on whole
        // metres up.
        const Vec2 next = beside + glm::round(Rotated({1, 0}, 90.0f * static_cast<float>(random.Range(0, 4))));
        const Vec2 at{std::floor(next.x) + 0.5f, std::round(next.y)};
        const bool inCockpit = std::abs(at.x) < 1 && std::abs(at.y + 1.5f) < 1;
        if (inCockpit || std::abs(at.x) > 5 || std::abs(at.y) > 3 || std::ranges::count(rover, at, &Placed::at))
            continue;
        const std::string& id = ids[random.Index(ids.size())];
        const int rotation = 90 * random.Range(0, 4);
        // The jet, the platform and the saw are two cells long, and reach from this cell into the next one along them.
        const bool isLong = id == "part_acid_autoturbo" || id == "part_speedpack_platform" || id == "part_ice_chainsaw";
        Vec2 centre = isLong ? at + glm::round(Rotated({1, 0}, static_cast<float>(rotation))) / 2.0f : at;
        // The propeller is two cells high, and reaches into the next one across it.
        if (id == "part_sand_propeller") centre += glm::round(Rotated({0, 1}, static_cast<float>(rotation))) / 2.0f;
        rover.push_back({"extra" + std::to_string(rover.size()), id, centre, rotation});
    }
    return rover;
}

class LongRandomRoverTest : public RoverTest {
protected:
    Vec2 Drive(std::uint64_t seed) {
        Restart();
        LayGround(RoughGround);
        Build(RandomRover(seed));
        world->gas = true;
        // A rover that comes apart at its joints flings parts away from its cockpit; one that only goes fast, as a
        // rover that thrusts all the way down a hill may, keeps its parts moving with it.
        float fastest = 0;
        for (int step = 0; step < 1000; ++step) {
            world->boost = step >= 300 && step < 500;
            if (step == 300) {
                for (const auto& nitro : BlackBox().Nitro()) nitro->ActivateNitro();
            }
            RunFrames();
            const Vec2 cockpit = Velocity();
            for (const auto& part : BlackBox().GetRoverPhysicsModel()) {
                const float speed = glm::length(part->PartRigidbody2D().Velocity() - cockpit);
                if (!(speed <= fastest)) fastest = speed;
            }
        }
        EXPECT_LT(fastest, 25) << "seed " << seed;
        return Position();
    }
};

TEST_F(LongRandomRoverTest, StaysStableOnRoughGroundAndRepeatsExactly) {
    for (std::uint64_t seed = 1; seed < 5; ++seed) Drive(seed);
    EXPECT_EQ(Drive(5), Drive(5));
}

}  // namespace
}  // namespace Testing

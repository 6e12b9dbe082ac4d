#include "rover/ports.h"
#include "rover/rover_builder.h"
#include "world/ghost/ghost_ports.h"
#include "world/ghost/replay_controller.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::ReplaySystem;

/// A level run-up and then a climb that tilts the rover by some 20 degrees, so that the platform has to turn on its
/// stick to stay level.
class GyroGhostTest : public TrackTest {
protected:
    GyroGhostTest() {
        RoverGhostsPort.Wire<RoverGhosts>();
        Object::Create("ReplayController").Add<ReplayController>();
        Lay(R"({"planet": "terra", "finish": 220, "terrain": [
                  {"ground": "grass", "path": "-20 0, 6 0, 36 11, 240 11"}]})");
    }

    static ReplayController& Replays() { return *ReplayController::Instance(); }
    static Object& Ghost(const std::string& part) { return *Replays().Owner().Find("ShadowPlayer")->Find(part); }
};

struct Pose {
    Vec3 gyro;
    float gyroAngle = 0;
    float stick = 0;
    float platform = 0;
};

// A gyro on the crate and a battery riding on the platform: the ghost turns the gyro with the rover, and the stick
// and platform as the run did.
TEST_F(GyroGhostTest, TheGhostTiltsTheGyroAndKeepsThePlatformLevelAsTheRunDid) {
    const Construction rover = BasicRoverWith({{"gyro", "part_terra_gyroscope_basic", {-1.5f, 0}},
                                               {"platform", "part_speedpack_platform", {1, 0}},
                                               {"load", "part_terra_battery_basic", {1.5f, 1}}});
    const auto pose = [](const auto& find) {
        return Pose{.gyro = find("gyro").Position(),
                    .gyroAngle = find("gyro").Angle(),
                    .stick = DeltaAngle(0, find("platform").Find("stick")->Angle()),
                    .platform = DeltaAngle(0, find("platform").Find("platform")->Angle())};
    };
    const auto real = [](const std::string& name) -> Object& { return Part(name).Owner(); };
    Race(rover);
    Replays().StartNewRecord(RoverBuilder::Instance()->GetRoverRealShadowItems());
    world->gas = true;
    RunFor(4);
    const Pose climbing = pose(real);
    RunFor(1);
    Replays().StopRecording(true);
    ASSERT_GT(std::abs(DeltaAngle(climbing.stick, climbing.platform)), 10) << "the platform turns on its stick";

    Race(rover);
    bool isReady = false;
    Replays().InitNewPlayers([&] { isReady = true; });
    ASSERT_TRUE(isReady);
    Replays().StartAppPlayers();
    RunFor(4);
    const Pose ghost = pose(Ghost);
    Photograph("gyro_and_platform_ghost", Vec2(Ghost("cockpit").Position()) + Vec2{0, 0.5f}, 4);
    EXPECT_LT(glm::distance(ghost.gyro, climbing.gyro), 0.3f);
    EXPECT_NEAR(DeltaAngle(climbing.gyroAngle, ghost.gyroAngle), 0, 2);
    EXPECT_NEAR(DeltaAngle(climbing.stick, ghost.stick), 0, 2);
    EXPECT_NEAR(DeltaAngle(climbing.platform, ghost.platform), 0, 2);
}

}  // namespace
}  // namespace Testing

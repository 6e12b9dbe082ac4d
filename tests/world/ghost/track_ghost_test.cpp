/*
 * Drives a rover on a track instead of wheels up two steps, records it, and checks that the ghost
 * ends up where the run did, with its sprocket turned and its band moved. Both races use the same
 * rover from `TrackRover`, and the comparison is made ten seconds into each of them.
 */
#include "engine/draw/line_renderer.h"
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

/// A cave with two steps of half a metre, which wheels do not climb.
class TrackGhostTest : public TrackTest {
protected:
    TrackGhostTest() {
        RoverGhostsPort.Wire<RoverGhosts>();
        Object::Create("ReplayController").Add<ReplayController>();
        Choose("l3_m1");
        // The steps are at x = 12, from 0 to 0.5, and at x = 20, from 0.5 to 1.
        Lay(R"({"planet": "cave", "finish": 220, "terrain": [
                  {"ground": "moss", "path": "-20 0, 12 0!, 12 0.5!, 20 0.5!, 20 1!, 240 1"}]})");
    }

    static ReplayController& Replays() { return *ReplayController::Instance(); }
    static Object* Ghost() { return Replays().Owner().Find("ShadowPlayer"); }
};

Construction TrackRover() {
    Construction rover = BasicRover();
    // The wheels are found by the end of their names and removed, so that the track alone carries
    // the rover.
    std::erase_if(rover, [](const Placed& part) { return part.name.ends_with("wheel"); });
    rover.push_back({"track", "part_cave_track", {-0.5f, -3}});
    return rover;
}

TEST_F(TrackGhostTest, TheGhostOfATrackTurnsItsRollersAndRunsItsBandWhereTheRunDid) {
    Race(TrackRover());
    Replays().StartNewRecord(RoverBuilder::Instance()->GetRoverRealShadowItems());
    world->gas = true;
    // It crawls up each step in a second or two.
    RunFor(10);
    const Vec3 track = Part("track").Owner().Position();
    ASSERT_GT(track.x, 22) << "up both steps";
    // Records go on a little past the noted position, so the ghost still has some of its run left
    // when it is compared.
    RunFor(0.5);
    Replays().StopRecording(true);

    Race(TrackRover());
    bool isReady = false;
    Replays().InitNewPlayers([&] { isReady = true; });
    ASSERT_TRUE(isReady && Ghost());
    Object& ghost = *Ghost()->Find("track");
    const Object& sprocket = *ghost.Find("sprocket");
    const LineRenderer& band = *ghost.Find("band")->Get<LineRenderer>();
    Replays().StartAppPlayers();
    RunFor(2);
    // Sprocket and band are noted at 2 s and compared at 10 s, which shows that they move during
    // the playback.
    const float turned = sprocket.LocalAngle();
    const float ran = band.TextureOffset();
    // The rover sets off two seconds after its ghost, so that the two are seen apart.
    world->gas = true;
    RunFor(6);
    Screenshot("part_cave_track_ghost");
    RunFor(2);
    EXPECT_LT(glm::distance(ghost.Position(), track), 0.3f);
    EXPECT_NE(sprocket.LocalAngle(), turned);
    EXPECT_NE(band.TextureOffset(), ran);
    // The band's points are local to its object, so the first is brought into world space before
    // it is compared with the foot.
    const Vec2 rearFoot = ghost.Find("band_rear_1")->Position();
    EXPECT_LT(glm::distance(band.Owner().TransformPoint(band.Points().front()), rearFoot), 1e-3f);
}

}  // namespace
}  // namespace Testing

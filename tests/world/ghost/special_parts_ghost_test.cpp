/*
 * Records a run of a rover with a chainsaw, a loaded damper and a hover pad, then plays its ghost
 * and compares the two at the same moment, two seconds in. One generic function reads the pose of
 * either the real rover or the ghost, so both are measured alike. The saw blade and its chain are
 * then watched for a further 0.2 s, since their motion matters and not just their place.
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

class SpecialPartsGhostTest : public TrackTest {
protected:
    SpecialPartsGhostTest() {
        RoverGhostsPort.Wire<RoverGhosts>();
        Object::Create("ReplayController").Add<ReplayController>();
        LayFlat("");
    }

    static ReplayController& Replays() { return *ReplayController::Instance(); }
    static Object& Ghost(const std::string& part) { return *Replays().Owner().Find("ShadowPlayer")->Find(part); }
};

struct Pose {
    Vec3 saw;
    float blade = 0;
    Vec3 plate;
    Vec3 pad;
};

// A saw in front, a crate on a damper and a hover pad on the side: the ghost moves each of them as the run did.
TEST_F(SpecialPartsGhostTest, TheGhostSawsSpringsAndHoversAsTheRunDid) {
    const Construction rover = BasicRoverWith({{"front_wheel", "part_ice_chainsaw", {2, -3}},
                                               {"strut", "part_sand_damper", {1.5f, 0}},
                                               {"load", "pp_crate", {1.5f, 1}},
                                               {"pad", "part_acid_gravity", {-2.5f, -2}}});
    // `find` is anything that turns a part name into an object: `real` for the rover, and the
    // fixture's `Ghost` for its shadow. Child objects must have the same names in both.
    const auto pose = [](const auto& find) {
        return Pose{.saw = find("front_wheel").Position(),
                    .blade = find("front_wheel").Find("disc")->Angle(),
                    .plate = find("strut").Find("top")->Position(),
                    .pad = find("pad").Position()};
    };
    const auto real = [](const std::string& name) -> Object& { return Part(name).Owner(); };
    Race(rover);
    Replays().StartNewRecord(RoverBuilder::Instance()->GetRoverRealShadowItems());
    world->gas = true;
    RunFor(2);
    const Pose early = pose(real);
    RunFor(0.2);
    // How far the blade turns in 0.2 s of the run. It is checked later to be over 20 degrees, as a
    // still blade would make the ghost's turning prove nothing.
    const float turned = real("front_wheel").Find("disc")->Angle() - early.blade;
    RunFor(1);
    Replays().StopRecording(true);

    Race(rover);
    bool isReady = false;
    Replays().InitNewPlayers([&] { isReady = true; });
    ASSERT_TRUE(isReady);
    Replays().StartAppPlayers();
    RunFor(2);
    const Pose ghost = pose(Ghost);
    Photograph("special_parts_ghost", Vec2(ghost.saw), 2.5f);
    EXPECT_LT(glm::distance(ghost.saw, early.saw), 0.3f);
    EXPECT_LT(glm::distance(ghost.plate, early.plate), 0.3f);
    EXPECT_LT(glm::distance(ghost.pad, early.pad), 0.3f);
    ASSERT_GT(std::abs(turned), 20) << "the blade turns in the run";
    const LineRenderer& chain = *Ghost("front_wheel").Find("chain")->Get<LineRenderer>();
    // The offset is taken as a starting value, because only its change is known: at -8 a second,
    // 0.2 s must move it by about -1.6.
    const float links = chain.TextureOffset();
    RunFor(0.2);
    EXPECT_GT(std::abs(Ghost("front_wheel").Find("disc")->Angle() - ghost.blade), 10) << "and in the ghost";
    // Its chain is not recorded, but runs forward all the same.
    EXPECT_NEAR(chain.TextureOffset() - links, -8 * 0.2f, 0.1f);
}

}  // namespace
}  // namespace Testing

/*
 * Records a four-second run with a boost in it, keeps it as the best, races the same rover again
 * and plays the ghost, then checks the ghost's flames, propeller blades and part positions against
 * what the run did. The fixture wires the ghost port and creates the replay controller before a
 * race starts, and the run reaches the second race through that controller. The playback checks
 * follow the timing of `RecordABoost`, so a changed duration there has to be matched in both
 * tests.
 */
#include <functional>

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

class EngineGhostTest : public TrackTest {
protected:
    EngineGhostTest() {
        RoverGhostsPort.Wire<RoverGhosts>();
        Object::Create("ReplayController").Add<ReplayController>();
        LayFlat("");
    }

    static ReplayController& Replays() { return *ReplayController::Instance(); }
    static Object* Ghost() { return Replays().Owner().Find("ShadowPlayer"); }

    /// Records a run on the gas: a second, then a second of boost, then two seconds more, with `noteAfterBoost` called
    /// half a second after the boost.
    void RecordABoost(const Construction& rover, const std::function<void()>& noteAfterBoost) {
        // The race has to come first, because the shadow items handed to the recorder are those of
        // the rover it has built.
        Race(rover);
        Replays().StartNewRecord(RoverBuilder::Instance()->GetRoverRealShadowItems());
        world->gas = true;
        RunFor(1);
        world->boost = true;
        RunFor(1);
        world->boost = false;
        RunFor(0.5);
        noteAfterBoost();
        RunFor(1.5);
        // True marks the run as the best, so it is kept for the ghost. It lasts four seconds, and
        // the note is taken at 2.5 s.
        Replays().StopRecording(true);
    }
    /// Races again with the recorded ghost ready beside the rover; false if it is not.
    bool RaceTheGhost(const Construction& rover) {
        Race(rover);
        bool isReady = false;
        Replays().InitNewPlayers([&] { isReady = true; });
        // Being ready is not enough, as the controller also reports ready when no ghost came of
        // the file. The callback must have run by now for this to be true.
        return isReady && Ghost();
    }
};

TEST_F(EngineGhostTest, TheGhostOfABoosterBurnsWhereTheRunBoosted) {
    const Construction rover = BasicRoverWith({{"turbo", "part_terra_turbine_basic", {1.5f, 0}},
                                               {"ring", "part_ice_gyroturbine", {1.5f, 1}},
                                               {"jet", "part_acid_autoturbo", {-1, 0}},
                                               {"cargo", "pp_crate", {-1.5f, -1}}});
    Vec3 jet;
    RecordABoost(rover, [&] { jet = Part("jet").Owner().Position(); });
    ASSERT_TRUE(RaceTheGhost(rover));
    Object& flame = *Ghost()->Find("turbo")->Find("flame");
    Object& ringFlame = *Ghost()->Find("ring")->Find("flame");
    Replays().StartAppPlayers();
    RunFor(0.5);
    EXPECT_FALSE(flame.IsActive());
    EXPECT_FALSE(ringFlame.IsActive());
    // The playback is now at 1.5 s, in the middle of the boost that ran from 1 s to 2 s; the looks
    // at 0.5 s and 2.5 s fall on either side of it.
    RunFor(1);
    EXPECT_TRUE(flame.IsActive());
    EXPECT_TRUE(ringFlame.IsActive());
    Photograph("turbo_ghost", Ghost()->Find("cockpit")->Position());
    RunFor(1);
    EXPECT_FALSE(flame.IsActive());
    EXPECT_FALSE(ringFlame.IsActive());
    EXPECT_LT(glm::distance(Ghost()->Find("jet")->Position(), jet), 0.3f);
}

TEST_F(EngineGhostTest, TheGhostOfTheThrustersSpinsAndBurnsWhereTheRunDid) {
    const Construction rover = BasicRoverWith({{"broom", "part_acid_broom", {1.5f, 0}},
                                               {"propeller", "part_sand_propeller", {-2.5f, -1.5f}},
                                               {"nitro", "part_ice_nitro", {-1.5f, 0}},
                                               {"exhaust", "part_sand_exhaust", {-2.5f, 0}}});
    Vec3 bottle;
    Vec3 pipes;
    RecordABoost(rover, [&] {
        bottle = Part("nitro").Owner().Position();
        pipes = Part("exhaust").Owner().Position();
    });
    ASSERT_TRUE(RaceTheGhost(rover));
    Object& flame = *Ghost()->Find("broom")->Find("flame");
    Object& blades = *Ghost()->Find("propeller")->Find("blades");
    Replays().StartAppPlayers();
    RunFor(0.5);
    EXPECT_FALSE(flame.IsActive());
    const Vec3 turned = blades.LocalEulerAngles();
    RunFor(0.1);
    EXPECT_NE(blades.LocalEulerAngles(), turned);
    RunFor(0.9);
    EXPECT_TRUE(flame.IsActive());
    Photograph("thrusters_ghost", Ghost()->Find("cockpit")->Position());
    RunFor(1);
    EXPECT_FALSE(flame.IsActive());
    // The playback has run 0.5 + 0.1 + 0.9 + 1 = 2.5 s, the moment at which the two positions were
    // noted in the run.
    EXPECT_LT(glm::distance(Ghost()->Find("nitro")->Position(), bottle), 0.3f);
    EXPECT_LT(glm::distance(Ghost()->Find("exhaust")->Position(), pipes), 0.3f);
}

}  // namespace
}  // namespace Testing

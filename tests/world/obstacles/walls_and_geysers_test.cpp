/*
 * Puts ice walls and geysers in a rover's way and checks their health, looks, timing and force.
 * Each test lays a track from JSON and starts a race on it, and the fixtures' helpers then look
 * the obstacle up in the objects of that track, so laying comes first. Simulated time is run on
 * between the checks, and the expected numbers follow from the values in the JSON. The last test
 * checks nothing itself and takes a picture of each planet.
 */
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "world/obstacles/geyser_obst.h"
#include "world/obstacles/rover_track_obstacle.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::GameObstacles;
using States = GeyserObst::GeyserStates;

/// The saw hangs under the front frame in place of the front wheel, its blade ahead.
Construction SawRover() {
    return BasicRoverWith({{"front_wheel", "part_ice_chainsaw", {2, -3}}});
}

class IceWallTest : public TrackTest {
protected:
    // The wall has to be the first obstacle laid: `at(0)` throws on an empty list, and the cast
    // throws if another kind stands there.
    static RoverTrackObstacle& Wall() { return dynamic_cast<RoverTrackObstacle&>(*Objects().ObstaclesList.at(0)); }
    static const Material& Look() { return Wall().Owner().Get<SpriteRenderer>()->GetMaterial(); }
};

TEST_F(IceWallTest, ASawWearsDownTheWallThatHoldsUpAPlainRover) {
    struct Run {
        Construction rover;
        bool standing = true;
        float health = 0;
        float reached = 0;
    };
    std::vector<Run> runs{{BasicRover()}, {SawRover()}};
    LayFlat(R"({"kind": "ice_wall", "x": 0.5})");
    for (Run& run : runs) {
        Race(run.rover);
        // Both runs share one laid track, so the wall is made whole here; what the plain rover
        // knocked off must not help the saw.
        Objects().ResetTrackObstacles();
        world->gas = true;
        RunFor(3);
        if (&run == &runs.back()) Screenshot("ice_wall_sawing");
        RunFor(6);
        // Kept per run, because the next race moves the rover and restores the wall before
        // anything is compared.
        run.standing = Wall().IsStanding();
        run.health = Wall().Health();
        run.reached = Position().x;
    }
    EXPECT_TRUE(runs[0].standing);
    EXPECT_GT(runs[0].health, Wall().MaxHealth() / 2) << "bumping it does little";
    EXPECT_LT(runs[0].reached, 0.5f);
    EXPECT_FALSE(runs[1].standing) << runs[1].health << " left";
    EXPECT_GT(runs[1].reached, 5) << "the saw's rover drives on through";
}

TEST_F(IceWallTest, HitsCrackItFromTheFirstAndItBreaksOnceTillItIsReset) {
    LayFlat(R"({"kind": "ice_wall", "x": 5, "health": 40, "brittleness": 10})");
    Race();
    RoverTrackObstacle& wall = Wall();
    world->gas = true;
    // Stops at the first loss of health, so the crack read below comes from the first hit. Without
    // a hit the rest has nothing to check, hence the assert.
    ASSERT_TRUE(RunUntil([&] { return wall.Health() < 40; }, 5));
    world->gas = false;
    const Vec4 crack = Look().GetVector("_HitPos");
    EXPECT_NEAR(crack.x, -0.75f, 0.1f) << "on the face toward the rover";
    EXPECT_GT(crack.y, 0);
    // The factor is the share of health lost: with 30 of 40 left it is 0.25.
    EXPECT_NEAR(Look().GetFloat("_BrokeFactor"), 1 - wall.Health() / 40, 1e-5f);
    // A saw's cut is ten times its strength; later hits keep where the crack began.
    const float before = wall.Health();
    // With a brittleness of 10, a strength of 0.5 takes 5 health.
    wall.Damage(0.5f);
    EXPECT_FLOAT_EQ(wall.Health(), before - 5);
    EXPECT_EQ(Look().GetVector("_HitPos"), crack);
    EXPECT_NEAR(Look().GetFloat("_BrokeFactor"), 1 - wall.Health() / 40, 1e-5f);

    // One more than is needed: with 30 left, a strength of 4 takes 40 and leaves -10. Health is
    // not held at zero.
    wall.Damage(wall.Health() / 10 + 1);
    EXPECT_LT(wall.Health(), 0);
    EXPECT_FALSE(wall.IsStanding());
    RunFor(0.3);
    EXPECT_NEAR(wall.Owner().Get<SpriteRenderer>()->Tint().a, 0, 1e-3f);
    EXPECT_NEAR(Look().GetFloat("_Fill"), 1, 1e-3f);
    // The wall stood at 5, so getting to 9 shows that a broken one no longer blocks the way.
    DriveTo(9);

    // The same wall object comes back, so the reference taken at the start still serves. Health,
    // tint and both material values must all return.
    Objects().ResetTrackObstacles();
    EXPECT_TRUE(wall.IsStanding());
    EXPECT_EQ(wall.Health(), 40);
    EXPECT_EQ(wall.Owner().Get<SpriteRenderer>()->Tint().a, 1);
    EXPECT_EQ(Look().GetFloat("_Fill"), 0);
    EXPECT_EQ(Look().GetFloat("_BrokeFactor"), 0);
}

TEST_F(IceWallTest, AWallResetBeforeItEverWokeKeepsItsPicture) {
    LayFlat(R"({"kind": "ice_wall", "x": 200})");
    Race();
    // The case depends on the wall still being inactive, which its distance of 200 from the start
    // brings about.
    ASSERT_FALSE(Wall().Owner().IsActive());
    Objects().ResetTrackObstacles();
    EXPECT_EQ(Wall().Owner().Get<SpriteRenderer>()->GetSprite().Name(), "track/ice_wall");
}

TEST_F(IceWallTest, AWrongHealthIsReportedWithItsEntry) {
    EXPECT_THROW(LayFlat(R"({"kind": "ice_wall", "x": 20, "health": 0})"), std::exception);
}

// Every test starts with a race already running past a geyser at 3, whose short stage times let a
// whole cycle fit into a few seconds.
class GeyserTest : public TrackTest {
protected:
    GeyserTest() {
        LayFlat(R"({"kind": "geyser", "x": 3, "sleep": 2, "prepare": 1, "overshoot": 0.5, "active": 2, "kick": 6})");
        Race();
    }

    static GeyserObst& Geyser() {
        // The list can hold null entries, so each is tested before its name is read.
        for (const Object* object : Objects().Objects()) {
            if (object && object->Name() == "Geyser") return *object->Get<GeyserObst>();
        }
        throw std::out_of_range("no geyser");
    }
    /// Runs until the geyser enters `state`, and gives the seconds that took.
    double Until(States state) {
        const double start = Time::Now();
        // Ten seconds outlast a full cycle of 6.55, so any stage comes round in time from wherever
        // the geyser is now.
        EXPECT_TRUE(RunUntil([state] { return Geyser().State() == state; }, 10));
        return Time::Now() - start;
    }
    /// A stone dropped into the jet: how much faster it rises a moment later than a stone that falls freely.
    float Kick() {
        Body& stone = AddBall({3, 1.5f}, {0, -1});
        RunFor(0.1);
        // Free fall would bring the stone from -1 to -1.981 in this time. One that rises at 4.019
        // has therefore gained 6.
        const float gained = stone.Velocity().y - (-1 - 9.81f * 0.1f);
        stone.Owner().DestroyNow();
        return gained;
    }
};

TEST_F(GeyserTest, ItsCycleRunsThroughEveryStageForItsTime) {
    Until(States::Sleep);
    Until(States::Prepare);
    // The first two waits line the test up with the start of a stage. From here each wait measures
    // the stage before the one it names, so this is the length of Prepare.
    EXPECT_NEAR(Until(States::Overshoot), 1, 0.05);
    EXPECT_NEAR(Until(States::Active), 0.5, 0.05);
    EXPECT_NEAR(Until(States::Cooldown), 2, 0.05);
    EXPECT_NEAR(Until(States::Sleep), 1.05, 0.05);
    EXPECT_NEAR(Until(States::Prepare), 2, 0.05);
    // The sum of the stages: 2 + 1 + 0.5 + 2 + 1.05.
    EXPECT_FLOAT_EQ(Geyser().CycleLength(), 6.55f);
}

TEST_F(GeyserTest, OnlyItsShotKicksAndOnlyItsJetPushes) {
    Until(States::Prepare);
    EXPECT_NEAR(Kick(), 0, 0.3f) << "getting ready";
    Until(States::Overshoot);
    // Kick() itself takes 0.1 s, so the stone is measured between 0.1 and 0.2 s, well within the
    // 0.5 s of the shot.
    RunFor(0.1);
    EXPECT_NEAR(Kick(), 6, 1) << "shooting up";
    Until(States::Active);
    RunFor(0.2);
    Photograph("geyser_active", {3, 2.5f}, 3.5f);
    EXPECT_GT(Kick(), 0.5f) << "pushing up";
    Until(States::Sleep);
    EXPECT_NEAR(Kick(), 0, 0.3f) << "asleep";
}

TEST_F(GeyserTest, ItThrowsARoverThatStandsInItsJet) {
    Until(States::Sleep);
    TapThrottle();
    Launch({8, 0});
    Until(States::Prepare);
    // Read while the geyser is still getting ready, so it is the height without any push. The next
    // reading comes after the shot and the jet, 2.5 s of them together.
    const float resting = Position().y;
    Until(States::Cooldown);
    EXPECT_GT(Position().y, resting + 0.5f);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

using namespace Engine;
using WallsAndGeysersOnATrackTest = TrackTest;

// What a player meets on the planets of ice and acid: walls across the way, and geysers to be thrown by.
TEST_F(WallsAndGeysersOnATrackTest, LookTheirPartOnTheirPlanets) {
    struct Scene {
        const char* mission;
        const char* track;
        float driveTo;
        const char* shot;
    };
    const Scene scenes[] = {
        {"l4_m1",
         R"({"planet": "ice", "finish": 120, "terrain": [{"ground": "snow", "path": "-20 0, 8 0, 14 0.4, 30 0.4, 40 0"}],
             "objects": [{"kind": "ice_wall", "x": 17}, {"kind": "ice_wall", "x": 20.5, "up": -0.5}]})",
         9, "ice_walls_on_track"},
        {"l5_m1",
         R"({"planet": "acid", "finish": 120, "terrain": [{"ground": "slime", "path": "-20 0, 8 0, 20 0, 30 -0.6, 40 0"}],
             "objects": [{"kind": "geyser", "x": 12, "sleep": 0.2, "prepare": 0.5}, {"kind": "geyser", "x": 19}]})",
         7, "geysers_on_track"},
    };
    for (const Scene& scene : scenes) {
        // The mission is chosen before the track is laid and the race started, as in the other
        // tests that need a certain planet.
        Choose(scene.mission);
        Lay(scene.track);
        Race(BasicRoverWith({{"front_wheel", "part_ice_chainsaw", {2, -3}}}));
        DriveTo(scene.driveTo);
        // The first geyser sleeps and prepares for 0.7 s in all, less than this wait.
        RunFor(0.8);
        Screenshot(scene.shot);
    }
}

}  // namespace
}  // namespace Testing

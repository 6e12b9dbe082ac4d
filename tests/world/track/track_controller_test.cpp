/*
 * Checks the track controller in a running race: which objects are awake, which signs and pointers
 * show, and where rocks and foreground pieces stand. All the tests but the last lay a small track
 * with Lay or LayFlat, and those about a race then enter it with Race. They read the results
 * straight from the controller's objects. The expected numbers follow from the layout strings in
 * the same test, so the two must change together. References taken before a second Race are used
 * after it, so an attempt has to reuse the laid objects and not rebuild them.
 */
#include "core/presets/physic_presets.h"
#include "data/catalogue/game_location_data_item.h"
#include "engine/draw/camera.h"
#include "engine/draw/light.h"
#include "engine/physics/physics.h"
#include "engine/text/world_text.h"
#include "rover/garage/rover_constructor.h"
#include "world/loot/coin_loot_obst.h"
#include "world/loot/energy_loot_obst.h"
#include "world/obstacles/tooltip_obst.h"
#include "world/track/track_pointer.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using Track::TrackMode;

using TrackControllerTest = TrackTest;

TEST_F(TrackControllerTest, WakesObjectsOnlyOnceTheyAreWithinReach) {
    // The garage's middle is at -5, so it reaches to 115.
    LayFlat(R"({"kind": "energy", "x": 114.9}, {"kind": "energy", "x": 115}, {"kind": "energy", "x": 140})");
    const auto isAwake = [](std::size_t index) { return Objects().LootEnergyList[index]->Owner().IsActive(); };
    EXPECT_TRUE(isAwake(0));
    EXPECT_FALSE(isAwake(1));

    // The same reach of 120 puts the limit at 138 for x = 18 and at 142 for x = 22, on either side
    // of the last energy at 140.
    Race();
    DriveTo(18);
    EXPECT_TRUE(isAwake(1));
    EXPECT_FALSE(isAwake(2));
    DriveTo(22);
    EXPECT_TRUE(isAwake(2));
}

TEST_F(TrackControllerTest, HiddenLootStaysAwayUntilTheNextRace) {
    LayFlat(R"({"kind": "coins", "x": 30, "count": 2}, {"kind": "energy", "x": 40})");
    Race();
    const Object& coin = Objects().CoinsList[0]->Owner();
    const Object& energy = Objects().LootEnergyList[0]->Owner();
    // Both items lie well within reach, so the two frames give the waking by distance a chance to
    // bring them back, which it must not do.
    Track().HideTrackGameItems();
    RunFrames(2);
    EXPECT_FALSE(coin.IsActive() || energy.IsActive());
    Race();
    EXPECT_TRUE(coin.IsActive() && energy.IsActive());
}

TEST_F(TrackControllerTest, SignsShowOnlyUpToTheBestDistance) {
    LayFlat(R"({"kind": "sign", "x": 10, "shows": "up"}, {"kind": "sign", "x": 30, "shows": "down"})");
    const auto shows = [](std::size_t index) { return Objects().TooltipsList[index]->Owner().Child(0).IsActive(); };
    // A best of 0 shows neither sign, 20 shows the one at 10, and 40 shows both. The best is set
    // before Race, as entering the mode is what has to apply it.
    for (const float best : {0.0f, 20.0f, 40.0f}) {
        Mission().BestMileagePosition.x = best;
        Race();
        EXPECT_EQ(shows(0), best > 10);
        EXPECT_EQ(shows(1), best > 30);
    }
}

TEST_F(TrackControllerTest, ARestartPutsAPushedRockBack) {
    LayFlat(R"({"kind": "rock", "x": 6})");
    Race();
    const Object& rock = *Objects().Owner().Find("Rock");
    world->gas = true;
    // An assertion, because a rock that never moved would pass the last check without having been
    // put back.
    ASSERT_TRUE(RunUntil([&] { return rock.Position().x > 7; }));
    Race();
    RunFor(1);
    EXPECT_NEAR(rock.Position().x, 6, 0.02f);
}

TEST_F(TrackControllerTest, TheForegroundSlidesWithTheCameraAndScalesInARace) {
    LayFlat(R"({"kind": "foreground", "x": 10, "sprite": "boulder"})");
    const Object& boulder = *Objects().ForegroundObjects()[0];
    Cameras().SelectCamera(CameraManagment::GameCameras::Pilot);
    Object& target = Object::Create("Target");
    Cameras().SetCameraTarget(CameraManagment::GameCameras::Pilot, &target);
    // Moving the camera by 40 takes the boulder from 12.5 to 5, which is 0.1875 back for each
    // unit. The run of 3 gives the camera time to reach its target.
    for (const auto& [camera, expected] : {std::pair(0.0f, 12.5f), {40.0f, 5.0f}}) {
        target.SetPosition(Vec2(camera, 0));
        RunFor(3);
        EXPECT_NEAR(boulder.Position().x, expected, 0.01f);
    }
    // The call with 10 comes before Level mode and must leave nothing behind: the final 1.02
    // belongs to the call with 2 alone.
    Track().ScaleObjectsByFov(10);
    Track().SetTrackMode(TrackMode::Level);
    Track().ScaleObjectsByFov(2);
    EXPECT_FLOAT_EQ(boulder.LocalScale().x, 1.02f);
}

TEST_F(TrackControllerTest, ThePlanetsGravityAndLightLastAsLongAsTheController) {
    // Chosen before the layout, because Lay takes the location from the current mission.
    Choose("l3_m1");
    LayFlat(R"({"kind": "energy", "x": 9})");
    EXPECT_EQ(Engine::Physics::Gravity().y, Mission().Location->Gravity());
    EXPECT_NE(Light::Ambient(), Color::White());
    EXPECT_EQ(Objects().LootEnergyList[0]->Owner().GetInChildren<SpriteRenderer>()->GetMaterial().LightingMode(),
              Lighting::Full);

    // A value unlike the default shows that destroying the controller really resets the gravity.
    // Nothing after DestroyNow may go through Track() again.
    Engine::Physics::SetGravity({0, -1});
    Track().Owner().DestroyNow();
    EXPECT_EQ(Engine::Physics::Gravity(), Presets::PhysicPresets::DefaultGravity);
}

TEST_F(TrackControllerTest, PointersStandWhereEarlierRunsEnded) {
    // From x = 4 to 24 the ground climbs 4 over 20. At x = 5 it is therefore 0.2 high and tilted
    // by atan(0.2), or 11.3 degrees, as the last checks expect. No ground lies between 60 and 70.
    Lay(R"({"planet": "terra", "finish": 220, "terrain": [{"ground": "grass", "path": "0 0, 4 0!, 24 4!, 60 4"},
        {"ground": "grass", "path": "70 0, 80 0"}, {"island": "rock", "path": "5 12!, 20 12!, 12 9"}]})");
    // In turn: a short best with no ends shows nothing; a completed mission shows only the fail;
    // an end at 38 is too near the best at 40 to show; a best at 65 hangs over the gap; the last
    // row shows both. That row must stay last, since the checks after the loop read the fail
    // pointer it leaves at x = 5.
    const struct {
        float best;
        std::vector<Vec3> ends;
        bool completed, showsBest, showsFail;
    } cases[] = {
        {5, {}, false, false, false},
        {40, {{14, 3, 0}}, true, false, true},
        {40, {{38, 5, 0}}, false, true, false},
        {65, {{0, 0, 0}}, false, false, false},
        {9, {{30, 5, 0}, {5, 1, 0}, {0, 0, 0}}, false, true, true},
    };
    const Object& best = Track().BestMileagePointer()->Owner();
    const Object& fail = Track().LastFailPointer()->Owner();
    for (const auto& each : cases) {
        Mission().BestMileagePosition = {each.best, 2};
        Mission().LastMileagePositions = each.ends;
        Mission().IsCompleted = each.completed;
        Race();
        EXPECT_EQ(best.IsActive(), each.showsBest) << each.best;
        EXPECT_EQ(fail.IsActive(), each.showsFail) << each.best;
    }
    // On the slope, and not on the island above it.
    EXPECT_NEAR(fail.Position().y, 0.2f + 0.157f, 0.01f);
    EXPECT_NEAR(fail.Angle(), 11.3f, 0.1f);
    Screenshot("track_pointers");
}

TEST_F(TrackControllerTest, RecordTitleLettersKeepTheirOutlinesOffTheirNeighbours) {
    // Each letter of the record's title draws its outline on its own, over the letter before it.
    const Object& best = Track().BestMileagePointer()->Owner();
    std::vector<const WorldText*> letters;
    for (const Object* child : best.Children())
        if (child->Name() == "Letter") letters.push_back(child->Get<WorldText>());
    // With too few letters the loop below would compare little or nothing and still pass.
    ASSERT_GT(letters.size(), 3u);
    const auto x = [](const WorldText* text) { return text->Owner().LocalPosition().x; };
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const WorldText& before = *letters[i - 1];
        const WorldText& after = *letters[i];
        // The style's outline is a share of the letter's size, and the shape's bounds include it.
        // With 0.1 of size 2 the outline is 0.2, so a shape ending at 1.2 has its face end at 1.0,
        // and the next outline may start there but no earlier.
        const float outline = before.Style().outline * before.Style().size;
        const float faceEnd = x(&before) + before.ShapeBounds().max.x - outline;
        const float nextOutline = x(&after) + after.ShapeBounds().min.x;
        EXPECT_GE(nextOutline, faceEnd - 1e-4f) << before.Value() << after.Value();
    }
}

}  // namespace
}  // namespace Testing

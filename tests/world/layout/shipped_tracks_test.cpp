/*
 * Checks the tracks that come with the game: each one loads with its background and has its finish
 * at the mission's length, and the first three can be won on gas alone. A last test lays one
 * made-up track on five planets, with ground, an island, a ceiling and objects, takes pictures of
 * it and looks for holes in the drawing. The parts share only the track fixture, and each chooses
 * its mission before it loads or lays anything.
 */
#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/game_mission_data_item.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/storage/content.h"
#include "rover/rover_builder.h"
#include "world/layout/planet_look.h"
#include "world/layout/world_templates.h"
#include "world/loot/energy_loot_obst.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;

using ShippedTracksTest = TrackTest;

TEST_F(ShippedTracksTest, EachLoadsAndEndsWhereItsMissionSays) {
    Track::RegisterWorldTemplates();
    for (const auto& file : std::filesystem::directory_iterator(Content::PathOf("tracks", ""))) {
        // The file name without its extension is the mission's ID.
        const std::string id = file.path().stem();
        SCOPED_TRACE(id);
        Choose(id);
        const auto track = Content::LoadTemplate(Track::TrackKey(Mission().DataItem->PrefabName()));
        const auto background = Content::LoadTemplate(Track::BackgroundKey(Mission().DataItem->BackgroundPrefabName()));
        // The templates are read only after two frames, and both must be there before the finish
        // is looked up.
        RunFrames(2);
        ASSERT_TRUE(track.Template() && background.Template());
        EXPECT_EQ(track.Template()->Get<Track::TrackObjectsController>()->Finish->Position().x,
                  Mission().DataItem->Length());
    }
}

class LongFirstTracksTest : public TrackTest, public testing::WithParamInterface<const char*> {};

TEST_P(LongFirstTracksTest, TheFirstRoverWinsOnGasAlone) {
    Choose(GetParam());
    Lay(Content::ReadText("tracks/" + Mission().ID));
    Race();
    const double start = Time::Now();
    world->gas = true;
    std::size_t seen = 0;
    float lowest = 1;
    // The condition also does work on each poll: it handles new pickups, notes the energy, and
    // ends the wait once the race is no longer running, whether won or lost.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The race mode's part in a pickup.
            for (; seen < Loot().size(); ++seen) {
                // `seen` lives outside the condition, so a pickup refuels once and not again at
                // each poll.
                if (Loot()[seen].kind == typeid(GameObstacles::EnergyLootObst)) BlackBox().Refuel(BlackBox().Owner());
            }
            lowest = std::min(lowest, BlackBox().RealEnergy.Value() / BlackBox().MaxEnergy.Value());
            return Game().State() != GameModes::GameModeManager::GAME_RUNING;
        },
        90));
    EXPECT_EQ(Game().State(), GameModes::GameModeManager::FINISH) << "at " << Position().x;
    EXPECT_GT(lowest, 0.2f);
    // The race must take more than 25 s, and less than 40 on `l1_m1` or 70 on the other two.
    EXPECT_THAT(Time::Now() - start, testing::AllOf(testing::Gt(25), testing::Lt(Mission().ID == "l1_m1" ? 40 : 70)));
    RunFor(0.6);
    Screenshot("finish_" + Mission().ID);
}

INSTANTIATE_TEST_SUITE_P(Long, LongFirstTracksTest, testing::Values("l1_m1", "l1_m2", "l1_m3"));

TEST_F(ShippedTracksTest, EachPlanetDrawsEveryKindOfTerrain) {
    const std::pair<const char*, const char*> planets[] = {
        {"l1_m1", "grass"}, {"l2_m1", "sand"}, {"l3_m1", "moss"}, {"l4_m1", "snow"}, {"l5_m1", "slime"}};
    for (const auto& [mission, surface] : planets) {
        Choose(mission);
        const std::string planet = Mission().DataItem->BackgroundPrefabName();
        SCOPED_TRACE(planet);
        // Each background layer needs its own speed, so the two counts have to agree.
        EXPECT_EQ(Track::PlanetLook(planet).document["background"]["layers"].Items().size(),
                  Mission().Location->LayersSpeedCoeff().size());
        // Doubled braces come out as single ones, while {0} and {1} take the planet and its
        // surface.
        Lay(Format(R"({{"planet": "{0}", "finish": 140, "terrain": [
            {{"ground": "{1}", "path": "0 0, 8 0, 22 0.2, 33 1.8, 44 0, 58 0, rock, 66 1.4"}},
            {{"ground": "{1}", "path": "71 0, 76 0!, rock, 76 1!, {1}, 84 2, 100 0"}},
            {{"island": "{1}", "path": "60 6!, 67 6!, ceiling, 67 5!, 63 3.6, 60 5!"}},
            {{"ceiling": "ceiling", "path": "73 8, 77 5.5, 90 6.5, 96 9"}}
          ], "objects": [
            {{"kind": "coins", "x": 30, "count": 6, "arc": 1}}, {{"kind": "energy", "x": 39}},
            {{"kind": "checkpoint", "x": 51}}, {{"kind": "ice_block", "x": 73.5}}, {{"kind": "rock", "x": 84}},
            {{"kind": "foreground", "x": 66, "up": -5, "sprite": "stone_3", "scale": 2}}
          ]}})",
                   planet, surface));
        Race();
        for (const auto& [name, x] : {std::pair("meadow", 25.0f), {"checkpoint", 50.0f}}) {
            DriveTo(x);
            Screenshot("planet_" + planet + "_" + name);
        }
        Object& lookout = Object::Create("Lookout");
        // The lookout hangs over the gap between the ground that ends at x = 66 and the cliff that
        // begins at 71, with the island above, so several edges are in sight.
        lookout.SetPosition(Vec2(67, 2.5f));
        Cameras().SetCameraTarget(CameraManagment::GameCameras::Race, &lookout);
        RoverBuilder::Instance()->ClearPhysicsModel();
        RunFrames(2);
        const Picture picture = Screenshot("planet_" + planet + "_cliffs");
        // Black is what the cameras clear to, so it marks a hole in the sky or the ground.
        for (int x = 0; x < picture.size.x; x += 9) {
            // Every ninth pixel is tested in both directions, so a hole narrower than that can
            // slip through.
            for (int y = 0; y < picture.size.y; y += 9) ASSERT_NE(picture.At({x, y}), Color::Black()) << x << " " << y;
        }
        // The drive stopped close to the checkpoint at x = 51; the reset keeps it from carrying
        // over to the next planet's race.
        Track().ResetCheckpoint();
    }
}

}  // namespace
}  // namespace Testing

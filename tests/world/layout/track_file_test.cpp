/*
 * Writes small tracks as JSON text and checks how they are read: the sound ones are laid into the
 * physics world and probed, the faulty ones must be refused with a telling message. Two helpers
 * put the text together, one for a stretch of grass ground and one for the document around it. The
 * first three tests lay their document through the fixture, then cast rays, throw balls or drive
 * into a pit. The last test lays nothing and hands each document straight to the track builder.
 */
#include "core/presets/layer_presets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "world/layout/track_builder.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Presets;
using testing::HasSubstr;

using TrackFileTest = TrackTest;

// Both arguments are pasted in unchecked between the brackets, so several entries need their own
// commas, and an empty string leaves an empty list. The refusal cases rely on that to pass broken
// entries through.
std::string Document(const std::string& terrain, const std::string& objects = {}) {
    return R"({"planet": "terra", "finish": 220, "terrain": [)" + terrain + R"(], "objects": [)" + objects + "]}";
}

// The path is a list of points split by commas. A surface name between two points changes the
// surface from the point before it.
std::string Ground(const std::string& path) {
    return R"({"ground": "grass", "path": ")" + path + R"("})";
}

TEST_F(TrackFileTest, GroundPassesItsPointsWithoutSwingingBeyondThemAndChangesSurface) {
    Lay(Document(Ground("0 0, 10 0, 14 4, dirt, 40 4.5, 50 0!, 60 3!, 60 0!, 70 0")));
    // The ray starts at y = 50 and reaches down to y = -50. Where it hits no terrain, value()
    // throws and the test fails, so a gap in the ground cannot pass unnoticed.
    const auto below = [](float x) {
        return Physics::Raycast({x, 50}, {0, -1}, 100, Track().TerrainMaskLayer()).value();
    };

    // The path covers only x from 0 to 70, so -25 and 280 show that the ground goes on level past
    // both ends. At 55, halfway between the "!" points at heights 0 and 3, a straight line gives
    // 1.5. The samples at 14.01 and 60.1 keep just clear of the joint and of the upright drop at
    // 60.
    for (const Vec2& point : {Vec2(-25, 0), {9, 0}, {14.01f, 4}, {40, 4.5f}, {55, 1.5f}, {60.1f, 0}, {280, 0}}) {
        EXPECT_NEAR(below(point.x).point.y, point.y, 0.01f) << "at " << point.x;
    }
    // 2.25 give or take 2.251 is the range from -0.001 to 4.501: the curve may go no lower than
    // its lowest point, 0, and no higher than its highest, 4.5.
    for (float x = 0; x < 50; x += 0.3f) EXPECT_NEAR(below(x).point.y, 2.25f, 2.251f) << "at " << x;
    EXPECT_EQ(below(13).collider->Owner().Layer(), LayerPresets::TerrainGrass);
    EXPECT_EQ(below(15).collider->Owner().Layer(), LayerPresets::TerrainDirt);
}

TEST_F(TrackFileTest, CeilingsIslandsAndCliffsAreSolidFromOutside) {
    Lay(Document(Ground("0 0, 20 0") + "," + Ground("30 0, 40 0") + R"(,
        {"ceiling": "ceiling", "path": "50 6, 55 6, rock, 60 6"}, {"island": "grass", "path": "70 8!, 76 8!, 76 5!, 70 5!"})"));
    // Without gravity a ball flies straight on and meets only the face it is thrown at.
    Physics::SetGravity({0, 0});
    // Each start lies 2 m from a face: 52 4 is under the ceiling at 6, 48 9 beside the ceiling's
    // end at x = 50, and 22 -2 inside the pit, facing the wall at x = 20.
    const std::pair<Vec2, Vec2> throws[] = {{{52, 4}, {0, 1}}, {{58, 4}, {0, 1}},   {{48, 9}, {1, 0}},
                                            {{73, 3}, {0, 1}}, {{73, 10}, {0, -1}}, {{22, -2}, {-1, 0}},
                                            {{28, -2}, {1, 0}}};
    for (const auto& [from, direction] : throws) {
        const Body& ball = AddBall(from, direction * 5.0f);
        RunFor(1);
        // A free ball would cover 5 m in this second. One stopped by the face has its centre 1.8 m
        // on, the 2 m less its radius, and must still be there at the end, neither sunk in nor
        // bounced away.
        EXPECT_NEAR(glm::distance(ball.Position(), from), 1.8f, 0.05f) << from.x << " " << from.y;
    }
}

TEST_F(TrackFileTest, APitEndsTheRace) {
    Lay(Document(Ground("0 0, 10 0") + "," + Ground("40 0, 50 0")));
    Race();
    world->gas = true;
    ASSERT_TRUE(RunUntil([this] { return failure.has_value(); }));
    // RunUntil stops as soon as the failure is set, so this is the height at which the race ended:
    // well below the ground at 0, but not after an endless fall.
    EXPECT_THAT(Position().y, testing::AllOf(testing::Lt(-3), testing::Gt(-12)));
}

TEST_F(TrackFileTest, AMistakeNamesItsEntry) {
    const std::string flat = Ground("0 0, 10 0");
    // The gap between the two grounds, from x = 10 to 20, is the pit that the objects below are
    // placed over or too near.
    const std::string pit = flat + "," + Ground("20 0, 30 0");
    // Each message is only a fragment that the full text must contain. The numbers pick out one
    // check each: 1e39 is too large for a float, while 1e7 fits one but exceeds the 10000 m limit.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"planet": "moon", "finish": 9})", "bad: planet: there is no such planet"},
        {R"({"planet": "terra", "finish": 1e39})",
         R"(bad: the entry "finish" holds 1e+39; it must hold a number of a float's range)"},
        {R"({"planet": "terra", "finish": 1e7, "terrain": [)" + flat + "]}", "finish: must lie within 10000 m"},
        {Document(""), "terrain: has no ground"},
        {Document(Ground("0 0, 10")), "terrain[0].path: \"10\" is not a point"},
        {Document(Ground("0 0, 10 0 3")), "is not a point"},
        {Document(Ground("0 0, 0 0, 9 0")), "repeats"},
        {Document(Ground("0 0, lava, 10 0")), "terra has no surface \"lava\""},
        {Document(Ground("0 0, 10 0, 8 2")), "from left to right"},
        {Document(Ground("0 0, 10 0, 50 -90")), "leaves the world"},
        {Document(Ground("0 1, 10 1")), "height 0"},
        {Document(Ground("0 0, 10 0, 300 30")), "finish: needs level ground"},
        {Document(flat + "," + Ground("5 0, 30 0")), "terrain[1]: must begin to the right"},
        {Document(flat + R"(, {"island": "rock", "path": "0 5, 2 3, 4 5"})"), "clockwise"},
        {Document(flat, R"({"kind": "dragon", "x": 5})"), "objects[0].kind: there is no kind"},
        {Document(flat, R"({"kind": "decoration", "x": 5, "sprite": "oak"})"), "no picture terra/oak"},
        {Document(pit, R"({"kind": "energy", "x": 15})"), "objects[0]: stands over a pit"},
        {Document(pit, R"({"kind": "coins", "x": 8, "count": 5})"), "runs over a pit"},
        {Document(pit, R"({"kind": "checkpoint", "x": 23})"), "needs level ground from 17.5 to 28.5"},
        {Document(flat, R"({"kind": "pool", "x": 2, "width": 4})"), "needs a hollow below its surface"},
        {Document(pit, R"({"kind": "pool", "x": 15, "width": 4, "level": 1})"), "needs ground all under it"},
        {Document(Ground("0 0, 4 0!, 6 -2!, 9 -2!, 10 -1!, 20 -1"), R"({"kind": "pool", "x": 4, "width": 6})"),
         "would spill over its right rim"},
        {Document(flat, R"({"kind": "pool", "x": 2, "width": 4, "fluid": "lava"})"), "there is no fluid"},
        {Document(pit, R"({"kind": "bridge", "x": 10, "to": 20})"), "needs ground below every slab"},
        {Document(flat, R"({"kind": "rock_fall", "x": 5})"), "needs a ceiling"},
        // Words and numbers out of bounds are told as such, not taken for something else.
        {Document(Ground("0 0, nan 1.5, 10 0")), "path: \"nan 1.5\" is not a point"},
        {Document(Ground("0 0, 1e30 0")), "path: \"1e30 0\" lies farther than 10000 m"},
        {Document(Ground("0 0, lava rock, 10 0")), "terra has no surface \"lava rock\""},
        {Document(flat, R"({"kind": "coins", "x": 1e30})"), "objects[0].x: lies beyond the fence at x = 290"},
        {Document(flat, R"({"kind": "checkpoint", "x": -1e30})"), "objects[0].x: lies beyond the fence at x = -30"},
        {Document(flat, R"({"kind": "energy", "x": 5, "y": 1e30})"), "objects[0].y: would lie at y = 1e+30, outside"},
        {Document(flat, R"({"kind": "rock", "x": 5, "up": -1e30})"), "objects[0].up: would lie at y = -1e+30"},
        {Document(flat, R"({"kind": "coins", "x": 5, "count": 9223372036854775807})"),
         "\"objects[0].count\" holds 9223372036854775807; it must hold a whole number from 1 to 100"},
        {Document(flat, R"({"kind": "coins", "x": 5, "count": 0})"),
         "count\" holds 0; it must hold a whole number from 1 to 100"},
        {Document(flat, R"({"kind": "coins", "x": 5, "count": 5, "arc": 1e30})"),
         "objects[0].arc: takes coin 2 to y = 7.5"},
        {Document(flat, R"({"kind": "coins", "x": 5, "y": 3, "count": 5, "rise": -1e4})"), "rise: takes coin 2 to y ="},
        {Document(flat, R"({"kind": "coins", "x": 5, "count": 5, "spacing": -1.4})"), "spacing: expected more than 0"},
        {Document(flat, R"({"kind": "coins", "x": 5, "count": 5, "spacing": 1e30})"),
         "objects[0].spacing: takes coin 2 beyond the fence at x = 290"},
    };
    for (const auto& [document, message] : cases) {
        // Parsing happens inside the callable, so an error thrown while reading the text counts as
        // well as one from building. The name "bad" is what the full messages begin with.
        const auto build = [text = document] {
            Quarn::Track::TrackBuilder::Build("bad", JsonReader::Parse(text, "bad"));
        };
        EXPECT_THAT(build, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message))) << document;
        // The start reads every track so, and must refuse what a race would.
        const auto check = [text = document] {
            Quarn::Track::TrackBuilder::Check("bad", JsonReader::Parse(text, "bad"));
        };
        EXPECT_THAT(check, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message))) << document;
    }
}

}  // namespace
}  // namespace Testing

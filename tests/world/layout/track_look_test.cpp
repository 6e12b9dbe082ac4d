#include <fmt/core.h>

#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/content.h"
#include "rover/rover_builder.h"
#include "world/layout/planet_look.h"
#include "world/layout/terrain_piece.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;

class TrackLookTest : public TrackTest {
protected:
    /// Points the race camera at `place`, with no rover in the way, and lets it settle.
    void LookAt(Vec2 place) {
        RoverBuilder::Instance()->ClearPhysicsModel();
        Object& lookout = Object::Create("Lookout");
        lookout.SetPosition(place);
        Cameras().SetCameraTarget(CameraManagment::GameCameras::Race, &lookout);
        RunFrames(40);
    }
    static Color Seen(const Picture& picture, Vec2 world) {
        return picture.At(Pixels(Cameras().MainCamera().WorldToScreen(world)));
    }
    static float Difference(Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }

    /// An upright step in a ground's or a ceiling's face.
    struct Step {
        Vec2 foot;
        /// From the cliff's line to the middle of the strip that runs down it, toward the cliff's own solid.
        Vec2 band;
        /// As the piece's.
        float inward;
    };
    static std::vector<Step> StepsOf(const std::string& document) {
        const JsonReader track = JsonReader::Parse(document, "track");
        const Track::PlanetLook planet(track["planet"].String());
        const float bandDepth = planet.SurfaceNamed("rock", track).edge.Bounds().min.y / 2;
        std::vector<Step> steps;
        for (const JsonReader& entry : track["terrain"].Items()) {
            const Track::TerrainPiece piece(entry, planet);
            if (piece.GetKind() == Track::TerrainPiece::Kind::Island) continue;
            const auto& face = piece.Face();
            // A cliff may come in several stretches, one above the other; those at the ends have no foot.
            for (std::size_t index = 1, end = 2; end + 1 < face.size(); index = end++) {
                while (end + 1 < face.size() && face[end].position.x == face[index].position.x) ++end;
                const Vec2 before = face[index].position;
                const Vec2 after = face[end - 1].position;
                // Over a lower step the ground above covers the cliff's strip down past the foot.
                if (end - 1 == index || before.x != after.x || end + 1 >= face.size() ||
                    std::abs(before.y - after.y) < -2 * bandDepth + 0.1f) {
                    continue;
                }
                // The cliff belongs to the side that stands out of the solid, and its foot is on the other side.
                const bool leftStandsOut = (before.y - after.y) * -piece.Inward() > 0;
                steps.push_back(
                    {leftStandsOut ? after : before, Vec2(leftStandsOut ? bandDepth : -bandDepth, 0), piece.Inward()});
            }
        }
        return steps;
    }
    /// How sharply the strip down the cliff changes across the level of its foot.
    float CutAtFoot(const Step& step) {
        LookAt(step.foot + Vec2(0, -step.inward * 1.5f));
        const Picture picture = Display::Capture();
        const Vec2 band = step.foot + step.band;
        return Difference(Seen(picture, band - Vec2(0, step.inward * 0.06f)),
                          Seen(picture, band + Vec2(0, step.inward * 0.06f)));
    }
};

// The fences before the start and beyond the finish stop the rover, so the player must see them: hiding what the fence
// draws changes the picture where it stands.
TEST_F(TrackLookTest, TheFencesAtBothEndsAreDrawn) {
    LayFlat("");
    Race();
    std::vector<Object*> fences;
    for (Collider* collider : Scenes::FindAll<Collider>()) {
        if (collider->Owner().Name() == "Fence") fences.push_back(&collider->Owner());
    }
    ASSERT_EQ(fences.size(), 2u);
    for (Object* fence : fences) {
        SCOPED_TRACE(fence->Position().x);
        const Vec2 middle(fence->Position().x, 1.5f);
        LookAt(middle + Vec2(4, 0));
        const Picture drawn = Display::Capture();
        for (Object* part : fence->Children()) part->SetActive(false);
        RunFrames();
        const Picture bare = Display::Capture();
        float largest = 0;
        for (const Vec2& offset : {Vec2(-0.9f, 0), Vec2(0.9f, 0), Vec2(0, 0), Vec2(0, 1)}) {
            const Color a = Seen(drawn, middle + offset);
            const Color b = Seen(bare, middle + offset);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_GT(largest, 0.3f);
        for (Object* part : fence->Children()) part->SetActive(true);
    }
    LookAt(Vec2(fences.front()->Position().x + 4, 1.5f));
    Screenshot("track_fence_before_the_start");
}

// Where grass gives way to dirt, or dirt to grass, the grass's fringe tapers off over the dirt instead of ending in an
// upright cut: just inside the dirt, the ground under the surface line still shows some green, and the two sides of
// the joint look alike.
TEST_F(TrackLookTest, GrassTapersIntoDirtAtBothEnds) {
    Lay(R"({"planet": "terra", "finish": 140, "terrain": [
        {"ground": "grass", "path": "-20 0, 30 0, dirt, 50 0, grass, 70 0, 150 0"}]})");
    Race();
    const auto greenUnder = [](const Picture& picture, float x) {
        int green = 0;
        for (float depth = 0.05f; depth < 0.8f; depth += 0.025f) {
            const Color seen = Seen(picture, {x, -depth});
            if (seen.g > seen.r + 0.1f) ++green;
        }
        return green;
    };
    // How much greener than red the ground under the surface line is, on average.
    const auto greenness = [](const Picture& picture, float x) {
        float sum = 0;
        int count = 0;
        for (float depth = 0.05f; depth < 0.8f; depth += 0.025f, ++count) {
            const Color seen = Seen(picture, {x, -depth});
            sum += seen.g - seen.r;
        }
        return sum / static_cast<float>(count);
    };
    for (const auto& [joint, intoDirt] : {std::pair(30.0f, 0.3f), {50.0f, -0.3f}}) {
        SCOPED_TRACE(joint);
        LookAt({joint, 2});
        const Picture picture = Display::Capture();
        EXPECT_GT(greenUnder(picture, joint - 3 * intoDirt / 0.3f), 3) << "the grass itself";
        EXPECT_EQ(greenUnder(picture, joint + 10 * intoDirt), 0) << "the dirt itself";
        EXPECT_GT(greenness(picture, joint + intoDirt), greenness(picture, joint + 10 * intoDirt) + 0.02f);
        const float before = greenness(picture, joint - 0.06f * intoDirt / 0.3f);
        const float after = greenness(picture, joint + 0.06f * intoDirt / 0.3f);
        EXPECT_NEAR(before, after, 0.06f) << "a cut at the joint";
    }
    Screenshot("track_grass_into_dirt");
}

// Where one surface gives way to another, no height of the strip along the ground ends in an upright cut at the joint.
// Such a cut moves with the joint: nudged on by two pixels, the joint changes the pixels that it passes over by as much
// as the cut is deep, all the way down the fringe, while strips that carry on across it leave those pixels all but
// alike. Each planet with two surfaces, at a joint each way.
TEST_F(TrackLookTest, NoHeightOfTheFringeStepsWhereTheSurfaceChanges) {
    constexpr float kNudge = 0.035f;
    struct Surfaces {
        const char* planet;
        const char* first;
        const char* second;
    };
    for (const auto& [planet, first, second] :
         {Surfaces{"terra", "grass", "dirt"}, {"ice", "snow", "ice"}, {"acid", "slime", "mud"}}) {
        for (const float joint : {30.0f, 50.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", planet, joint));
            const auto seen = [&](float nudge) {
                const float into = joint == 30 ? 30 + nudge : 30;
                const float back = joint == 50 ? 50 + nudge : 50;
                Lay(fmt::format(R"({{"planet": "{}", "finish": 140, "terrain": [{{"ground": "{}",
                    "path": "-20 0, {} 0, {}, {} 0, {}, 70 0, 150 0"}}]}})",
                                planet, first, into, second, back, first));
                Race();
                LookAt({joint, 2});
                return Display::Capture();
            };
            const Picture still = seen(0);
            const Picture nudged = seen(kNudge);
            const Camera& camera = Cameras().MainCamera();
            // The columns whose middles the joint passed over, and the rows from the surface line to the foot of the
            // strip, which hangs 0.875 m below it.
            const int from = CeilToInt(camera.WorldToScreen({joint, 0}).x - 0.5f);
            const int to = CeilToInt(camera.WorldToScreen({joint + kNudge, 0}).x - 0.5f);
            ASSERT_GE(to - from, 2);
            const int top = FloorToInt(camera.WorldToScreen({joint, 0}).y);
            const int foot = CeilToInt(camera.WorldToScreen({joint, -0.875f}).y);
            float sum = 0;
            for (int row = foot; row <= top; ++row) {
                float change = 0;
                for (int column = from; column < to; ++column) {
                    const Color a = still.At({column, row});
                    const Color b = nudged.At({column, row});
                    change = std::max({change, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                }
                sum += change;
            }
            // Over two pixels the blend itself drifts by well under a hundredth, on average down the column.
            EXPECT_LT(sum / static_cast<float>(top - foot + 1), 0.012f);
        }
        Screenshot(fmt::format("track_joint_{}", planet));
    }
}

// Down the face of a step in the ground runs the cliff's strip of rock. At the foot, where the lower ground goes on,
// the strip carries on into the solid and fades out there instead of ending in a level cut: just above and just below
// the foot's level, the band along the cliff looks alike. Steps down and up, in a ground and in a ceiling.
TEST_F(TrackLookTest, TheRockOfAStepIsNotCutOffAtItsFoot) {
    const std::string document = R"({"planet": "terra", "finish": 140, "terrain": [
        {"ground": "grass", "path": "-20 0, 20 0, 30 1.5, 40 1.5!, rock, 40 0!, grass, 60 0!, rock, 60 1.5!, grass, 150 1.5"},
        {"ceiling": "ceiling", "path": "30 9, 44 9!, rock, 44 7!, ceiling, 54 7!, rock, 54 9!, ceiling, 70 9"}]})";
    Lay(document);
    Race();
    const std::vector<Step> steps = StepsOf(document);
    ASSERT_EQ(steps.size(), 4u);
    for (const Step& step : steps) {
        EXPECT_LT(CutAtFoot(step), 0.1f) << "at " << step.foot.x << " " << step.foot.y;
    }
    LookAt({40, 1});
    Screenshot("track_step_foot");
}

// The same on every shipped track, at each step in its grounds and ceilings.
TEST_F(TrackLookTest, NoStepOfAShippedTrackCutsItsRock) {
    int seen = 0;
    for (const auto& file : std::filesystem::directory_iterator(Content::PathOf("tracks", ""))) {
        const std::string id = file.path().stem();
        const std::string document = Content::ReadText("tracks/" + id);
        const std::vector<Step> steps = StepsOf(document);
        if (steps.empty()) continue;
        SCOPED_TRACE(id);
        Choose(id);
        Lay(document);
        Race();
        for (const Step& step : steps) {
            EXPECT_LT(CutAtFoot(step), 0.1f) << "at " << step.foot.x << " " << step.foot.y;
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace Testing

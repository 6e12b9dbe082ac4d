#include <fmt/core.h>

#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "rover/rover_builder.h"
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

}  // namespace
}  // namespace Testing

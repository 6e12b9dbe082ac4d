/*
 * Checks what the main camera shows while the race, the garage and the other game cameras take
 * turns, and how the background behind it scrolls and is cut off. Each test selects a camera or
 * moves its target, runs frames so that the blender and the parallax can catch up, and then reads
 * the view. The results are read as view sizes, world-to-screen positions, tile places or whole
 * captured pictures. The order matters throughout, since a view read before any frame has run
 * still shows the previous state.
 */
#include "engine/draw/camera.h"

#include "data/catalogue/game_mission_data_item.h"
#include "engine/draw/camera_blender.h"
#include "engine/draw/display.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"
#include "rover/garage/rover_constructor.h"
#include "world/camera/background_parallax.h"
#include "world/layout/ground_fill.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::CameraManagment;
using Parallax::BackgroundParallax;

class RaceCameraTest : public TrackTest {
protected:
    RaceCameraTest() { LayFlat(""); }

    static Camera& View() { return Cameras().MainCamera(); }
    // Asks the blender on each call, so the settings are those of whichever virtual camera is live
    // at that moment.
    static const VirtualCameraSettings& Live() { return View().Owner().Get<CameraBlender>()->Live()->settings; }
};

TEST_F(RaceCameraTest, ZoomsOutWithSpeedAndStopsPastTheFinish) {
    Race();
    RunFor(1);
    const float resting = View().Size();
    DriveTo(60);
    EXPECT_GT(View().Size(), resting + 0.5f);
    Launch({320, 0});
    RunFor(2);
    // By now the rover is far beyond the finish, yet the right edge of the view rests 25 units
    // past the track's length.
    EXPECT_NEAR(View().VisibleArea().max.x, Mission().DataItem->Length() + 25, 0.01f);
}

TEST_F(RaceCameraTest, CutsToTheGarageAndBlendsToTheOthers) {
    Race();
    RunFor(1);
    // Each time is the blend into that camera from the one before it, so the order of the entries
    // matters; 0 means a cut.
    const std::pair<GameCameras, double> blends[] = {{GameCameras::RoverConstructor, 0},
                                                     {GameCameras::Race, 0.5},
                                                     {GameCameras::Repair, 0.5},
                                                     {GameCameras::RaceFinish, 1.75}};
    for (const auto& [camera, seconds] : blends) {
        Cameras().SelectCamera(camera);
        // Stops 0.06 s short of the blend's end, then steps 0.12 s across it: for 1.75 s it looks
        // at 1.69 and at 1.81. A cut would give a negative wait, so it gets one frame.
        RunFor(std::max(seconds - 0.06, kFrame));
        EXPECT_EQ(Cameras().IsCameraMovingByBlending(), seconds > 0);
        RunFor(0.12);
        EXPECT_FALSE(Cameras().IsCameraMovingByBlending());
    }
    EXPECT_EQ(View().Size(), 10);
    EXPECT_THROW(Cameras().SelectCamera(GameCameras::None), std::out_of_range);
}

TEST_F(RaceCameraTest, ShakesOnceAtATimeAndOnlyInTheRace) {
    int flashes = 0;
    const auto watching = CameraManager::ExplosionFlash().Subscribe([&] { ++flashes; });
    Cameras().ExplosionCamera();
    RunFor(0.4);
    EXPECT_GT(Live().noiseAmplitude, 0);
    // Comes while the first shake still runs and must not restart it. A fresh shake would still be
    // moving 0.4 s later, as the first one was.
    Cameras().ExplosionCamera();
    RunFor(0.4);
    EXPECT_EQ(Live().noiseAmplitude, 0);
    Cameras().ExplosionCamera();
    RunFor(1);
    Cameras().SelectCamera(GameCameras::Pilot);
    Cameras().ExplosionCamera();
    // Four calls give two flashes: the second fell within a running shake, and the fourth came
    // with the pilot's camera selected.
    EXPECT_EQ(flashes, 2);
}

TEST_F(RaceCameraTest, FitsTheGaragesGridToItsPlaceholder) {
    const UiRect& placeholder =
        UiRect::Create("Fake", counter->Parent()).Place(Anchor::kCentre, {200, 90}, {1000, 700});
    UiRect& grid = UiRect::Create("Real", counter->Parent());
    Object& garage = RoverConstructor::Instance()->Owner();
    Cameras().SelectCamera(GameCameras::RoverConstructor);
    Cameras().SetCameraTarget(GameCameras::RoverConstructor, &garage);
    Cameras().ResizeConstructorCameraByUI(placeholder, grid, 0.9f);
    RunFrames(2);
    // The grid's cells in the world, centred on the garage. Their corners must land within half a
    // unit of the corners of the UI grid.
    const Rect cells = Rect::Around(Vec2(garage.Position()), RoverConstructor::Instance()->GridBounds().Size());
    EXPECT_LT(glm::distance(View().WorldToScreen(cells.min), grid.WorldBounds().min), 0.5f);
    EXPECT_LT(glm::distance(View().WorldToScreen(cells.max), grid.WorldBounds().max), 0.5f);
    Screenshot("track_garage");
}

TEST_F(RaceCameraTest, TheBackgroundScrollsByLayerAndNeverRunsOut) {
    auto& parallax = *BackgroundParallax::Instance();
    // Only the last entries are not zero, so the layer below follows the target by half across and
    // a quarter up: a step of {10, 4} shifts it by 5 and 1.
    parallax.SetupProperties({0, 0, 0, 0, 0.5f}, {0, 0, 0, 0, 0.25f});
    Object& target = Object::Create("Target");
    Cameras().SetCameraTarget(GameCameras::RoverConstructor, &target);
    Cameras().SelectCamera(GameCameras::RoverConstructor);
    RunFrames();
    const Object& layer = parallax.Owner().Child(0).Child(5);
    const auto tiles = [&] {
        std::vector<float> places;
        for (const Object* tile : layer.Children()) {
            if (tile->IsActive()) places.push_back(tile->LocalPosition().x);
        }
        // Tiles may change places as they are reused, so sorting makes index 2 the middle of the
        // five, whichever object that is.
        std::ranges::sort(places);
        return places;
    };
    const auto move = [&](Vec2 step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            target.SetPosition(Vec2(target.Position()) + step);
            RunFrames();
        }
    };
    const float middle = tiles()[2];
    const float height = layer.LocalPosition().y;
    move({10, 4}, 1);
    EXPECT_NEAR(tiles()[2], middle - 5, 1e-3f);
    EXPECT_NEAR(layer.LocalPosition().y, height - 1, 1e-3f);

    // Forty steps of 15 scroll the layer by 300, and one jump of -700 by 350, both many tiles
    // long. Five tiles 40 apart span 160 between the outermost two, so that span shows that no gap
    // opened.
    for (const auto& [step, frames] : {std::pair(15.0f, 40), {-700.0f, 1}}) {
        move({step, 0}, frames);
        ASSERT_EQ(tiles().size(), 5);
        EXPECT_LE(std::abs(tiles()[2]), 40);
        EXPECT_NEAR(tiles().back() - tiles().front(), 160, 0.01f);
    }
}

/// The largest difference of a channel between two pictures of the same size, in steps of 1/255.
int LargestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.bytes.size(); ++i) largest = std::max(largest, std::abs(a.bytes[i] - b.bytes[i]));
    return largest;
}

// The background's picture stops where the ground hides the rest of it, which the screen must not show: the picture
// with and without that cut looks the same, on level ground and over a pit, whose floor the camera sees.
TEST_F(RaceCameraTest, TheBackgroundStopsBehindTheGroundWithoutAVisibleChange) {
    const auto& picture = *Scenes::FindObject("ParallaxPicture")->Get<SpriteRenderer>();
    const auto pictureBottom = [&] { return picture.Bounds().min.y; };
    // Switches off every ground fill, takes the picture's bottom and a capture, then restores the
    // fills and runs a frame, so the caller gets the scene back with the cut in place.
    const auto withoutTheCut = [&] {
        std::vector<Quarn::Track::GroundFill*> fills;
        for (Object* object : Scenes::TopObjects()) {
            for (auto* fill : object->GetAllInChildren<Quarn::Track::GroundFill>()) fills.push_back(fill);
        }
        for (auto* fill : fills) fill->SetEnabled(false);
        RunFrames();
        const float bottom = pictureBottom();
        const Picture whole = Display::Capture();
        for (auto* fill : fills) fill->SetEnabled(true);
        RunFrames();
        return std::pair(bottom, whole);
    };
    const std::string pit = R"({"planet": "terra", "finish": 220, "terrain": [
        {"ground": "grass", "path": "-40 0, 4 0"}, {"ground": "grass", "path": "7 0, 260 0"}]})";
    // The level case must come first: it lays nothing and uses the flat track from the fixture's
    // constructor, which the pit then replaces.
    for (const std::string& track : {std::string(), pit}) {
        SCOPED_TRACE(track.empty() ? "level" : "pit");
        if (!track.empty()) Lay(track);
        Race();
        RunFor(1);
        // Held still, so that the two pictures differ by the cut alone.
        Time::SetScale(0);
        RunFrames();
        const float bottom = pictureBottom();
        const Picture cut = Display::Capture();
        const auto [wholeBottom, whole] = withoutTheCut();
        if (track.empty()) {
            // On level ground the cut must really raise the bottom edge, by more than 1; otherwise
            // the equal pictures below would prove nothing.
            EXPECT_GT(bottom, wholeBottom + 1) << "the picture goes on behind the ground";
        } else {
            EXPECT_NEAR(bottom, wholeBottom, 1e-3f) << "the pit's floor is open";
        }
        EXPECT_LE(LargestDifference(cut, whole), 2);
        // Time has to run again before the next track's race.
        Time::SetScale(1);
    }
    Screenshot("background_behind_the_ground");
}

}  // namespace
}  // namespace Testing

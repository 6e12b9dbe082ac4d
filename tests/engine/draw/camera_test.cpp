/*
 * Runs virtual cameras frame by frame and reads the result from the one real camera. Views made by
 * AddView follow the shared target, and the blender carries the camera from view to view. Changes
 * to the target or the views are checked after at least one frame has run.
 */
#include "engine/draw/camera.h"

#include "engine/draw/camera_blender.h"
#include "engine/draw/display.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

class CameraTest : public Testing::EngineTest {
protected:
    CameraTest() { Display::SetSize({1000, 500}); }

    VirtualCamera& AddView(VirtualCameraSettings settings) {
        auto& view = Object::Create("View").Add<VirtualCamera>(std::move(settings));
        view.Follow(&target);
        return view;
    }
    Vec2 Position() const { return Vec2(camera.Owner().Position()); }

    // Declared before the camera, which is found on the blender's own object.
    CameraBlender& blender = Object::Create("Camera").Add<CameraBlender>();
    Camera& camera = *blender.Owner().Get<Camera>();
    Object& target = Object::Create("Target");
};

TEST_F(CameraTest, FramesItsTargetAtOnceAndThenTrailsIt) {
    target.SetPosition(Vec2(40, 7));
    AddView({.size = 8, .screenPosition = {0.25f, 0.6f}, .damping = {1, 0}});
    RunFrames();
    EXPECT_LT(glm::distance(camera.WorldToScreen({40, 7}), Vec2(250, 200)), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld({250, 200}), Vec2(40, 7)), 0.001f);

    const Vec2 start = Position();
    target.SetPosition(Vec2(140, 17));
    RunFrames();
    // With no damping in y the 10 are made up in one frame; in x a damping of 1 leaves 1 of the
    // 100 after a full second.
    EXPECT_NEAR(Position().y, start.y + 10, 0.001f);
    RunFor(1 - kFrame);
    EXPECT_NEAR(Position().x, start.x + 99, 0.01f);
}

TEST_F(CameraTest, BlendsWhilePausedAndNeverJumpsWhenInterrupted) {
    blender.SetBlendTime(1);
    VirtualCamera& near = AddView({.size = 4});
    RunFrames();
    EXPECT_FALSE(blender.IsBlending());
    // Off and on again between two frames must not start a blend.
    near.SetEnabled(false);
    near.SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(blender.IsBlending());

    Time::SetScale(0);
    VirtualCamera& far = AddView({.size = 10, .offset = {20, 0}});
    // Half of the one-second blend: size (4 + 10) / 2 = 7, x (0 + 20) / 2 = 10.
    RunFor(0.5);
    EXPECT_NEAR(camera.Size(), 7, 0.01f);
    EXPECT_NEAR(Position().x, 10, 0.01f);

    // The way back starts from where the camera is now, not from the far view.
    far.Owner().DestroyNow();
    RunFrames();
    EXPECT_NEAR(Position().x, 10, 0.1f);
    RunFor(1);
    EXPECT_FALSE(blender.IsBlending());
    EXPECT_EQ(camera.Size(), 4);

    blender.SetBlendTime(0);
    AddView({.size = 6});
    RunFrames();
    EXPECT_EQ(camera.Size(), 6);
}

TEST_F(CameraTest, KeepsTheWholeViewInsideItsConfinesAndShakesWithoutDrifting) {
    // The view reaches 10 to each side and 5 up and down, so its centre may lie in x from -10 to
    // 90 and in y from -45 to 45.
    VirtualCamera& view = AddView({.confines = {{100, 50}, {-20, 50}, {-20, -50}, {100, -50}}});
    const std::pair<Vec2, Vec2> cases[] = {
        {{30, 10}, {30, 10}}, {{95, 0}, {90, 0}}, {{500, 500}, {90, 45}}, {{-15, -48}, {-10, -45}}};
    for (const auto& [wanted, allowed] : cases) {
        target.SetPosition(wanted);
        RunFrames();
        EXPECT_LT(glm::distance(Position(), allowed), 0.001f) << wanted.x;
    }

    view.settings.noiseAmplitude = 1;
    float furthest = 0;
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames();
        furthest = std::max(furthest, glm::distance(Position(), Vec2(-10, -45)));
    }
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.2f), testing::Lt(1.5f)));
    view.settings.noiseAmplitude = 0;
    RunFrames();
    EXPECT_LT(glm::distance(Position(), Vec2(-10, -45)), 0.001f);
}

}  // namespace

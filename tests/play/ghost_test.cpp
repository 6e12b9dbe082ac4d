#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/scenes.h"
#include "play/player.h"
#include "rover/race/rover_black_box.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Engine::Key;
using Engine::Vec2;
using Physics::RoverBlackBox;

Vec2 Cockpit() {
    return Vec2(RoverBlackBox::Instance()->RoverCockpitPE()->Owner().Position());
}

/// How far `point` lies from the line through `path`.
float DistanceFrom(const std::vector<Vec2>& path, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 along = path[i] - path[i - 1];
        const float length = glm::dot(along, along);
        const float share = length > 0 ? std::clamp(glm::dot(point - path[i - 1], along) / length, 0.0f, 1.0f) : 0;
        nearest = std::min(nearest, glm::distance(point, path[i - 1] + share * along));
    }
    return nearest;
}

class Ghost : public Player {
protected:
    /// The ghost's own copy of the rover's cockpit, which carries the same name.
    Engine::Object& GhostCockpit() {
        return Find("ShadowPlayer/" + RoverBlackBox::Instance()->RoverCockpitPE()->Owner().Name());
    }

    /// Drives the first mission's start for `seconds` on the throttle, and returns where the cockpit went, frame by
    /// frame.
    std::vector<Vec2> DriveAndTrace(double seconds) {
        std::vector<Vec2> path{Cockpit()};
        PressKey(Key::Right);
        for (double t = 0; t < seconds; t += kFrame) {
            RunFrames();
            path.push_back(Cockpit());
        }
        ReleaseKey(Key::Right);
        return path;
    }
};

// A run that gets farther than any before it leaves its ghost. The next attempt races beside it: the ghost sets off
// with the rover's first input and then follows the recorded line, whatever the player does now.
TEST_F(Ghost, AFartherRunDrivesBesideTheNextAttemptOnItsOwnLine) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    RunFor(1);
    EXPECT_EQ(Engine::Scenes::FindObject("ShadowPlayer"), nullptr) << "a new player has no ghost";
    const std::vector<Vec2> recorded = DriveAndTrace(10);
    ASSERT_GT(recorded.back().x, 60);
    Tap("Pause");
    TapWhenReady("Pause/ToMenu");
    TapWhenReady("RaceStats/FastRestart");
    WaitForState(WAITING_RUN);
    WaitUntilGone("RaceStats");
    RunFor(1);

    // Before the first input the ghost waits on the grid with the rover.
    Engine::Object& ghost = GhostCockpit();
    EXPECT_LT(glm::distance(Vec2(ghost.Position()), Cockpit()), 0.5f);
    RunFor(1);
    EXPECT_LT(glm::distance(Vec2(ghost.Position()), Cockpit()), 0.5f);

    // A short reverse starts the race and leaves the rover behind its ghost.
    HoldKey(Key::Left, 0.6);
    PressKey(Key::Right);
    RunFor(1.5);
    const Vec2 ahead = Vec2(ghost.Position());
    EXPECT_GT(ahead.x, Cockpit().x + 2);
    EXPECT_LT(ahead.x, Cockpit().x + 15) << "near enough to be seen beside it";
    EXPECT_LT(DistanceFrom(recorded, ahead), 0.3f);
    Screenshot("ghost_beside_the_rover");

    // A pause holds the ghost where it is.
    ReleaseKey(Key::Right);
    Tap("Pause");
    WaitFor("Pause/Continue", 2);
    const Vec2 paused = Vec2(ghost.Position());
    RunFor(2);
    EXPECT_EQ(Vec2(ghost.Position()), paused);
    TapWhenReady("Pause/Continue");

    // Now the player lets go, and the ghost drives on alone along its own line to where the first run ended.
    float worst = 0;
    float previousX = ahead.x;
    bool forward = true;
    for (double t = 0; t < 9; t += 0.1) {
        RunFor(0.1);
        const Vec2 place = Vec2(ghost.Position());
        worst = std::max(worst, DistanceFrom(recorded, place));
        forward = forward && place.x >= previousX - 0.05f;
        previousX = place.x;
    }
    EXPECT_LT(worst, 0.3f);
    EXPECT_TRUE(forward);
    EXPECT_NEAR(previousX, recorded.back().x, 2);
    EXPECT_LT(Cockpit().x, previousX - 30);
}

}  // namespace
}  // namespace Testing

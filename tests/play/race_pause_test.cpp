/*
 * Takes the focus from the window in mid-race and follows both ways out of the pause that comes:
 * going on and giving up. Each test calls StartRunning first, since only a running race can show
 * the change.
 */
#include "engine/scene/time.h"
#include "play/player.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;

class RacePause : public Player {
protected:
    /// Drives off from the first mission's start.
    void StartRunning() {
        WaitForState(WAITING_RUN);
        WaitUntilGone("LoadingScreen");
        // The screen's own opening comes first.
        RunFor(1);
        Hold("RaceScreen/Throttle", 1.5);
        ASSERT_EQ(State(), GAME_RUNING);
    }
};

TEST_F(RacePause, LeavingTheWindowPausesTheRaceUntilThePlayerGoesOn) {
    StartRunning();
    Focus(false);
    // The pause must outlast the lost focus: coming back alone does not resume the race.
    Focus(true);
    EXPECT_EQ(State(), PAUSE);
    EXPECT_EQ(Engine::Time::Scale(), 0);

    TapWhenReady("Pause/Continue");
    EXPECT_EQ(State(), GAME_RUNING);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(RacePause, GivingUpShowsTheResultAtOnce) {
    StartRunning();
    Focus(false);
    TapWhenReady("Pause/ToMenu");
    EXPECT_EQ(State(), FAIL);
    // The short limit is what holds the results to coming at once.
    WaitFor([&] { return IsVisible("RaceStats"); }, 1);
    EXPECT_FALSE(IsVisible("PreFinishWindow"));
    Screenshot("results_after_giving_up");
}

}  // namespace
}  // namespace Testing

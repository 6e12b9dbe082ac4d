#pragma once

#include "app/game.h"
#include "data/game_state/game_mode_state.h"
#include "data/progress/user_progress.h"
#include "flow/tutorial/tutorial_step.h"
#include "support/ui_test.h"

namespace Quarn::UI {
class StarRoadWindow;
}

namespace Testing {

/// The real application, started on an empty data folder before the test begins, and played through `UiTest`. It draws
/// only for screenshots, so a race runs far faster than real time.
class Player : public UiTest {
protected:
    void SetUp() override { Launch(); }
    /// Runs in each new run just before the game starts: the place to override settings or to prepare saves.
    virtual void BeforeLaunch() {}
    /// Runs in each new run before the store is opened: the place to change its files.
    virtual void BeforeOpeningSaves() {}

    /// Quits as closing the window does, lets `away` pass on the device's clock, and starts again on the same folder.
    void Restart(std::chrono::seconds away = {});
    /// Starts again on the saves as a kill would leave them now: what the game had not yet written is lost.
    void RestartAfterAKill();

    static Quarn::GameModes::GameModeState State();
    static Quarn::Data::UserProgress& Progress();
    void WaitForState(Quarn::GameModes::GameModeState state, double limit = 10,
                      Target::Line at = Target::Line::current());
    /// Until the garage is drawn with nothing covering it, so that the player's input reaches it: the start has worked,
    /// and its saves are the backup now.
    void WaitForTheGarageInFront();

    /// A new player's way into the garage: the first mission won on the throttle, and on from its results.
    void WinTheFirstMissionOnTheThrottle();
    /// The first garage's lesson followed to its end: the wheel's upgrade, its doubling window, and back to the grid.
    void FollowTheWheelLesson();
    /// From the lesson's upgrade window: upgrades the wheel, goes on past the doubling and closes the window.
    void UpgradeTheWheelInTheLessonsWindow();
    /// Drags the mission's cargo from its card onto a free cell of the grid, beside the cockpit, and lets it settle.
    void PutTheCargoOnTheGrid();
    static bool IsTutorialStepRunning(Quarn::Tutorial::TutorialStep step);
    /// The garage may greet the player with tips and with the newcomer's offer: puts one of them away, if any is there.
    void PutAwayAGreeting();
    /// Puts the garage's greetings away until its top panel can be tapped.
    void SettleInTheGarage();
    /// Opens the star road from the top panel and waits out its opening show.
    Quarn::UI::StarRoadWindow& OpenTheStarRoad();

    Brassmoor::LaunchOptions launchOptions;
    /// The system's locale, from the next start on.
    std::string locale = "en_GB";

private:
    void Launch();
};

}  // namespace Testing

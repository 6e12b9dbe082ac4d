#pragma once

#include "app/game.h"
#include "data/game_state/game_mode_state.h"
#include "data/progress/user_progress.h"
#include "support/ui_test.h"

namespace Testing {

/// The real application, started on an empty data folder before the test begins, and played through `UiTest`. It draws
/// only for screenshots, so a race runs far faster than real time.
class Player : public UiTest {
protected:
    void SetUp() override { Launch(); }
    /// Runs in each new run just before the game starts: the place to override settings or to prepare saves.
    virtual void BeforeLaunch() {}

    /// Quits as closing the window does, lets `away` pass on the device's clock, and starts again on the same folder.
    void Restart(std::chrono::seconds away = {});

    static Quarn::GameModes::GameModeState State();
    static Quarn::Data::UserProgress& Progress();
    void WaitForState(Quarn::GameModes::GameModeState state, double limit = 10,
                      Target::Line at = Target::Line::current());

    Brassmoor::LaunchOptions launchOptions;
    /// The system's locale, from the next start on.
    std::string locale = "en_GB";

private:
    void Launch();
};

}  // namespace Testing

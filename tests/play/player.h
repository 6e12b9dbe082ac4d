#pragma once

#include "app/game.h"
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

    Brassmoor::LaunchOptions launchOptions;

private:
    void Launch();
};

}  // namespace Testing

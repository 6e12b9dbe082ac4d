#include "engine/application.h"

#include <csignal>
#include <cstdlib>

#include "engine/runtime.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

using ApplicationTest = Testing::EngineTest;

TEST_F(ApplicationTest, DrawsPacedFramesUntilASignalComes) {
    int drawn = 0;
    const Subscription overlay = Display::AddOverlay(0, [&](Painter&) {
        if (++drawn == 10) std::raise(SIGTERM);
    });
    RunFrames();
    EXPECT_EQ(drawn, 0);

    Application application({.size = {320, 240}});
    Time::SetTargetFrameRate(50);
    const auto start = std::chrono::steady_clock::now();
    application.Run();
    EXPECT_EQ(drawn, 10);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

// A callback that meets a fault which the game cannot go on from ends the loop at the end of its frame.
TEST_F(ApplicationTest, StopsAtTheEndOfAFrameInWhichTheGameCannotGoOn) {
    int drawn = 0;
    const Subscription overlay = Display::AddOverlay(0, [&](Painter&) {
        ++drawn;
        throw Log::Fatal("a file is missing");
    });
    log.ExpectError("a file is missing");
    Application application({.size = {320, 240}});
    EXPECT_THROW(application.Run(), Application::Stopped);
    EXPECT_EQ(drawn, 1);
}

// A start takes long enough for a signal to come before the window opens: it ends the game as it would during play,
// before the first frame, rather than killing it.
TEST_F(ApplicationTest, ASignalDuringTheStartEndsTheLoopBeforeItsFirstFrame) {
    int drawn = 0;
    const Subscription overlay = Display::AddOverlay(0, [&](Painter&) { ++drawn; });
    Application::CatchEndSignals();
    std::raise(SIGTERM);
    Application application({.size = {320, 240}});
    application.Run();
    EXPECT_EQ(drawn, 0);
}

// A library may put a handler of its own in place while it sets itself up, and ours back after. A signal that
// comes meanwhile waits for the loop's handler instead of going to the library's.
TEST_F(ApplicationTest, ASignalWhileALibrarysHandlerStandsStillEndsTheLoop) {
    int drawn = 0;
    const Subscription overlay = Display::AddOverlay(0, [&](Painter&) {
        ++drawn;
        Runtime::Current().RequestQuit();
    });
    Application::CatchEndSignals();
    const auto ours = std::signal(SIGTERM, [](int) {});
    std::raise(SIGTERM);
    std::signal(SIGTERM, ours);
    Application application({.size = {320, 240}});
    application.Run();
    EXPECT_EQ(drawn, 0);
}

// Where no window can carry a fatal message, as with no screen, the log says so after the message, which it has.
TEST_F(ApplicationTest, AMessageThatNoWindowCanShowIsLeftToTheLog) {
    for (const char* screen : {"DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(screen);
    ShowError("Brassmoor", "The game cannot start.");
    EXPECT_TRUE(log.Has("The message above could not be shown in a window"));
}

}  // namespace

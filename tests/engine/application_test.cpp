#include "engine/application.h"

#include <csignal>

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

}  // namespace

#include "engine/application.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL2/SDL_events.h>

#include "engine/runtime.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/store_holder.h"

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

// Closing the window asks to quit as the game's own quit does, so that the guard can hold it back while the player is
// told what they would lose; the next close that the guard lets through ends the loop.
TEST_F(ApplicationTest, ClosingTheWindowAsksTheQuitGuard) {
    int asked = 0;
    Runtime::Current().SetQuitGuard([&] { return ++asked > 1; });
    int drawn = 0;
    const Subscription overlay = Display::AddOverlay(0, [&](Painter&) {
        if (++drawn % 5 != 0) return;
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    Application application({.size = {320, 240}});
    application.Run();
    EXPECT_EQ(asked, 2);
    // The frame in which the close arrives still runs.
    EXPECT_EQ(drawn, 11);
}

/// A signal that comes while another program holds the store, with a change that could not be written.
class SignalOverUnsavedSaves : public ApplicationTest {
protected:
    /// Ends the loop by a signal at its first frame; returns how long it took.
    std::chrono::steady_clock::duration Signal() {
        const Subscription overlay = Display::AddOverlay(0, [&](Painter&) { std::raise(SIGTERM); });
        Application application({.size = {320, 240}});
        const auto start = std::chrono::steady_clock::now();
        application.Run();
        return std::chrono::steady_clock::now() - start;
    }

    void SetUp() override {
        Preferences::SetInt("coins", 1);
        Preferences::Flush();
        holder.emplace(dataFolder.Path() / "preferences.db");
        Preferences::SetInt("coins", 2);
        Preferences::Flush();
        log.ExpectError("saving failed: the saves are in use by another program");
    }

    std::optional<Testing::StoreHolder> holder;
};

// A signal leaves no one to ask, so the game tries again while it ends: a program that lets go within a few seconds
// costs the player nothing.
TEST_F(SignalOverUnsavedSaves, AreWrittenOnceTheOtherProgramLetsGo) {
    // Timed from the moment the other program's second begins, as the window may take a while to open.
    const auto start = std::chrono::steady_clock::now();
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        holder->LetGo();
    });
    Signal();
    const auto took = std::chrono::steady_clock::now() - start;
    later.join();
    EXPECT_TRUE(Preferences::IsSaved());
    EXPECT_GE(took, std::chrono::seconds(1));
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_TRUE(log.Has("tries again for 5 s"));
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
}

// One that holds on ends the game after those seconds, and the log says at error level what was not saved.
TEST_F(SignalOverUnsavedSaves, AreNamedInTheLogWhenTheOtherProgramHoldsOn) {
    const auto took = Signal();
    EXPECT_GE(took, std::chrono::seconds(5));
    EXPECT_FALSE(Preferences::IsSaved());
    log.ExpectError("Preferences: the game ends without saving 1 change in");
    StopEngine();
    EXPECT_TRUE(log.Has("as the saves are in use by another program: coins. They are lost."));
    holder->LetGo();
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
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

// A fatal message is shown in the game's own window: in the run's window, which turns into it, or where no run is
// left, in a window of its own. Out of sight, as here, it cannot wait for an answer, and goes on at once.
TEST_F(ApplicationTest, AFatalMessageIsShownInTheGamesOwnWindow) {
    ShowError("Brassmoor", "The game cannot start.");
    EXPECT_TRUE(log.Has("The message above is shown in the game's window until the player closes it"));
    EXPECT_TRUE(Display::IsOpen());

    StopEngine();
    ShowError("Brassmoor", "The game cannot go on.");
    EXPECT_EQ(log.Count("The message above is shown in the game's window"), 2);
}

// Where no window can carry a fatal message, as with no screen, the log says so after the message, which it has.
TEST_F(ApplicationTest, AMessageThatNoWindowCanShowIsLeftToTheLog) {
    StopEngine();
    for (const char* screen : {"DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(screen);
    const std::string driver = std::getenv("SDL_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", "none-such", 1);
    ShowError("Brassmoor", "The game cannot start.");
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    EXPECT_TRUE(log.Has("The message above cannot be shown in the game's own window: There is no screen"));
    EXPECT_TRUE(log.Has("The message above could not be shown in a window"));
}

}  // namespace

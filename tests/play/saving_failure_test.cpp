#include <csignal>

#include <sys/resource.h>

#include "engine/storage/preferences.h"
#include "play/player.h"

namespace Testing {
namespace {

using enum Quarn::GameModes::GameModeState;

using SavingFailurePlay = Player;

// The disk fills up while the player plays: the game tells them once, however often it tries to save, and what they
// did is stored once there is room again.
TEST_F(SavingFailurePlay, AFullDiskIsToldOnceAndWhatWasDoneIsStoredLater) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    const std::string name = "Test pilot of a full disk";

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{0, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    for (int i = 0; i < 3; ++i) {
        Progress().ChangeProfileName(name + std::to_string(i));
        Engine::Preferences::Flush();
        RunFrames();
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    log.ExpectError("saving failed");
    EXPECT_EQ(log.Count("saving failed:"), 1);
    RunFor(0.5);
    EXPECT_TRUE(ShowsText("Cannot save: the disk is full"));
    ExpectTextsFit();
    Screenshot("saving_failed_toast");

    Engine::Preferences::Flush();
    Restart();
    WaitForState(WAITING_RUN);
    EXPECT_EQ(Progress().PlayerName().Value(), name + "2");
}

}  // namespace
}  // namespace Testing

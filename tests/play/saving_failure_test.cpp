#include <csignal>

#include <sys/resource.h>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "play/player.h"

namespace Testing {
namespace {

using enum Quarn::GameModes::GameModeState;

class SavingFailurePlay : public Player {
protected:
    void BeforeOpeningSaves() override {
        if (damage) Engine::Files::WriteAtomically(dataFolder.Path() / "preferences.db", std::string(5000, 'x'));
    }

    bool damage = false;
};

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

// The store is found damaged at a start: the game says so, and goes on from the last good start, with the player's
// win in it.
TEST_F(SavingFailurePlay, DamagedSavesAreToldAndTheLastGoodStartIsUsed) {
    WinTheFirstMissionOnTheThrottle();
    Restart();
    WaitForTheGarageInFront();
    damage = true;
    log.ExpectError("the store is damaged");
    Restart();
    WaitFor([&] { return ShowsText("Damaged saves were set aside"); }, 20);
    ExpectTextsFit();
    Screenshot("damaged_saves_toast");
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_TRUE(Progress().CompanyMissions().Value().at("l1_m1")->IsCompleted);
}

}  // namespace
}  // namespace Testing

#include <csignal>

#include <sys/resource.h>

#include "engine/draw/display.h"
#include "engine/input/key.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "play/player.h"
#include "support/store_holder.h"

namespace Testing {
namespace {

using enum Quarn::GameModes::GameModeState;

/// The file system refuses to let any file grow while it lives, as a full disk does.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit full{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _usual{};
    decltype(SIG_IGN) _handler;
};

class SavingFailurePlay : public Player {
protected:
    void BeforeOpeningSaves() override {
        full.reset();
        if (damage) Engine::Files::WriteAtomically(dataFolder.Path() / "preferences.db", std::string(5000, 'x'));
    }

    bool damage = false;
    /// Has room again at the next start.
    std::optional<FullDisk> full;
};

bool QuitIsRequested() {
    return Engine::Runtime::Current().IsQuitRequested();
}

// The disk fills up while the player plays: the game tells them once, however often it tries to save, and what they
// did is stored once there is room again.
TEST_F(SavingFailurePlay, AFullDiskIsToldOnceAndWhatWasDoneIsStoredLater) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    const std::string name = "Test pilot of a full disk";

    full.emplace();
    for (int i = 0; i < 3; ++i) {
        Progress().ChangeProfileName(name + std::to_string(i));
        Engine::Preferences::Flush();
        RunFrames();
    }
    full.reset();
    log.ExpectError("saving failed");
    EXPECT_EQ(log.Count("saving failed:"), 1);
    RunFor(0.5);
    EXPECT_TRUE(ShowsText("Cannot save: the disk is full. Progress is kept for now."));
    ExpectTextsFit();
    Screenshot("saving_failed_toast");

    Engine::Preferences::Flush();
    Restart();
    WaitForState(WAITING_RUN);
    EXPECT_EQ(Progress().PlayerName().Value(), name + "2");
}

// Another program holds the saves during the first race: the player is told that, and closing the window does not
// drop what could not be saved. It says why, "Try again" keeps it open while the other program holds on, and once
// that lets go the progress is saved and the game quits.
TEST_F(SavingFailurePlay, ClosingTheWindowOverSavesHeldByAnotherProgramWaitsUntilTheyAreSaved) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    const std::string name = "Test pilot of a held store";
    std::optional<StoreHolder> other(std::in_place, dataFolder.Path() / "preferences.db");
    Progress().ChangeProfileName(name);
    Engine::Preferences::Flush();
    log.ExpectError("saving failed: the saves are in use by another program (");
    RunFor(0.5);
    EXPECT_TRUE(ShowsText("Cannot save: the saves are in use by another program. Progress is kept for now."));

    // As the window's close does.
    Engine::Runtime::Current().RequestQuit();
    WaitFor("PopUpUnsavedProgress/TryAgain");
    RunFor(0.6);
    EXPECT_FALSE(QuitIsRequested());
    EXPECT_FALSE(ShowsText("Progress is kept for now")) << "the toast makes way for the window, which says it all";
    EXPECT_TRUE(ShowsText("Your latest progress could not be saved: the saves are in use by another program."));
    EXPECT_TRUE(ShowsText("Close the other program, then try again."));
    EXPECT_TRUE(ShowsText("If you quit now, it is lost."));
    ExpectTextsFitEveryScreen();
    Screenshot("unsaved_progress_English");
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2520, 1080)}) {
        Resize(width, height);
        RunFrames(2);
        Screenshot("unsaved_progress_English_" + std::to_string(width));
    }
    Resize(Engine::Display::kDefaultSize.x, Engine::Display::kDefaultSize.y);

    Tap("PopUpUnsavedProgress/TryAgain");
    RunFrames();
    EXPECT_FALSE(QuitIsRequested());
    EXPECT_TRUE(ShowsText("It still could not be saved: the saves are in use by another program."));

    other.reset();
    Tap("PopUpUnsavedProgress/TryAgain");
    RunFrames();
    EXPECT_TRUE(QuitIsRequested());
    Restart();
    WaitForState(WAITING_RUN);
    EXPECT_EQ(Progress().PlayerName().Value(), name);
}

class ChineseSavingFailurePlay : public SavingFailurePlay {
protected:
    ChineseSavingFailurePlay() { locale = "zh_CN"; }
};

// The disk fills up in the garage, and the player answers the quit question with yes: they hear what the full disk
// costs them, and may quit anyway, which loses it as they were told and as the log says. The cross goes back to
// the game instead.
TEST_F(ChineseSavingFailurePlay, QuittingAnywayOverAFullDiskLosesOnlyWhatTheyWereToldOf) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    PutTheCargoOnTheGrid();
    const std::string before = Progress().PlayerName().Value();
    full.emplace();
    Progress().ChangeProfileName("Test pilot of a full disk");
    Engine::Preferences::Flush();
    log.ExpectError("saving failed: the disk is full (");
    RunFor(0.5);
    EXPECT_TRUE(ShowsText("无法保存：磁盘已满。进度暂时保留。"));

    const auto answerTheQuitQuestionYes = [&] {
        TapKey(Engine::Key::Escape);
        WaitFor("PopUpQuitGame/Apply");
        RunFor(0.6);
        Tap("PopUpQuitGame/Apply");
        WaitFor("PopUpUnsavedProgress/QuitAnyway");
        RunFor(0.6);
        EXPECT_FALSE(QuitIsRequested());
    };
    answerTheQuitQuestionYes();
    EXPECT_TRUE(ShowsText("最新的进度未能保存：磁盘已满。"));
    EXPECT_TRUE(ShowsText("请清理磁盘空间后重试。"));
    EXPECT_FALSE(IsVisible("PopUpQuitGame/Apply"));
    ExpectTextsFitEveryScreen();
    // Room for the picture alone: no frame runs, so nothing is saved meanwhile.
    full.reset();
    Screenshot("unsaved_progress_ChineseSimplified");
    full.emplace();
    Tap("PopUpUnsavedProgress/Close");
    WaitUntilGone("PopUpUnsavedProgress/QuitAnyway");
    EXPECT_FALSE(QuitIsRequested());

    answerTheQuitQuestionYes();
    Tap("PopUpUnsavedProgress/QuitAnyway");
    RunFrames();
    EXPECT_TRUE(QuitIsRequested());
    log.ExpectError("Preferences: the game ends without saving");
    Restart();
    EXPECT_TRUE(log.Has("as the disk is full: ##lumo_key_service_profile"));
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_EQ(Progress().PlayerName().Value(), before);
}

// The store is found damaged at a start: the game says so, and goes on from the last good start, with the player's
// win in it.
TEST_F(SavingFailurePlay, DamagedSavesAreToldAndTheLastGoodStartIsUsed) {
    WinTheFirstMissionOnTheThrottle();
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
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

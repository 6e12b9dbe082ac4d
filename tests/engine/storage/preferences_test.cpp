#include "engine/storage/preferences.h"

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/store_holder.h"

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public Testing::EngineTest {
protected:
    fs::path StoreFile() const { return dataFolder.Path() / "preferences.db"; }

    /// Goes on with the files as they are now, as after a crash: nothing is flushed at quit.
    void Crash() {
        const Testing::TemporaryFolder saved;
        fs::copy(dataFolder.Path(), saved.Path());
        StopEngine();
        fs::remove_all(dataFolder.Path());
        fs::copy(saved.Path(), dataFolder.Path());
        RestartEngine();
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossAQuit) {
    const std::string text("12\0三", 6);
    SetInt("int", -7);
    SetFloat("float", 2.0f);
    SetString("text", text);
    SetString("digits", "12");
    SetString("empty", "");
    SetInt("gone", 1);
    Flush();
    Delete("gone");
    RestartEngine();

    EXPECT_EQ(GetInt("int"), -7);
    EXPECT_EQ(GetFloat("float"), 2.0f);
    EXPECT_EQ(GetString("text"), text);
    EXPECT_EQ(GetString("empty", "fallback"), "");
    EXPECT_EQ(GetInt("digits", 5), 5);
    EXPECT_FALSE(Has("gone"));

    DeleteAll();
    RestartEngine();
    EXPECT_FALSE(Has("int") || Has("text"));
}

TEST_F(PreferencesTest, AScopeHoldsFlushesUntilTheOutermostEnds) {
    const auto savedBytes = [&] { return Files::Read(StoreFile().string() + "-wal"); };
    Open();
    const auto before = savedBytes();
    {
        const FlushScope outer;
        {
            const FlushScope inner;
            SetInt("paid", 1);
            Flush();
        }
        EXPECT_EQ(savedBytes(), before);
        SetInt("given", 1);
    }
    const auto after = savedBytes();
    SetInt("paid", 1);
    Flush();
    EXPECT_EQ(savedBytes(), after) << "nothing changed, so nothing is written";

    SetInt("unflushed", 1);
    Crash();
    EXPECT_TRUE(Has("paid") && Has("given"));
    EXPECT_FALSE(Has("unflushed"));
}

TEST_F(PreferencesTest, AnExceptionUndoesOnlyItsOwnScope) {
    SetInt("coins", 10);
    {
        const FlushScope outer;
        SetInt("coins", 9);
        const auto failingPurchase = [] {
            const FlushScope inner;
            SetInt("coins", 0);
            DeleteAll();
            SetString("goods", "half");
            Flush();
            throw std::runtime_error("unknown id");
        };
        EXPECT_ANY_THROW(failingPurchase());
    }
    Crash();
    EXPECT_EQ(GetInt("coins"), 9);
    EXPECT_FALSE(Has("goods"));
}

TEST_F(PreferencesTest, DamagedStoresAreSetAsideAndTheBackupTakesOver) {
    EXPECT_EQ(GetStringFromBackup("profile"), std::nullopt);
    EXPECT_EQ(HowFound(), Found::Whole);
    SetString("profile", "good");
    RenewBackup();
    SetString("profile", "newer");
    EXPECT_EQ(GetStringFromBackup("profile"), "good");
    StopEngine();

    const std::string whole = *Files::Read(StoreFile());
    const std::vector<std::string> damages{std::string(5000, 'x'), whole.substr(0, whole.size() / 2), ""};
    log.ExpectError("the store is damaged");
    for (const std::string& damage : damages) {
        Files::WriteAtomically(StoreFile(), damage);
        RestartEngine();
        EXPECT_EQ(GetString("profile"), "good");
        EXPECT_EQ(HowFound(), Found::Backup);
        StopEngine();
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        EXPECT_EQ(Files::Read(dataFolder.Path() / ("preferences.damaged-" + std::to_string(i + 1) + ".db")),
                  damages[i]);
    }

    // With both damaged, one message says so, and the backup is kept aside before the next one can take its place.
    log.ExpectError("its backup is damaged too");
    const std::string damagedBackup(7000, 'b');
    Files::WriteAtomically(StoreFile(), damages[0]);
    Files::WriteAtomically(dataFolder.Path() / "preferences.backup.db", damagedBackup);
    RestartEngine();
    EXPECT_FALSE(Has("profile"));
    EXPECT_EQ(HowFound(), Found::Afresh);
    RenewBackup();
    EXPECT_EQ(log.Count("Preferences:"), 4);
    EXPECT_EQ(Files::Read(dataFolder.Path() / "preferences.backup.damaged-1.db"), damagedBackup);
}

// A store that is gone while a backup stands was lost, as when the game is killed just after setting a damaged one
// aside: it is made again from the backup, and said. A new player, with neither, starts in silence.
TEST_F(PreferencesTest, AMissingStoreIsMadeAgainFromTheBackupAndSaid) {
    Open();
    EXPECT_EQ(HowFound(), Found::Whole);
    SetString("profile", "good");
    RenewBackup();
    StopEngine();
    EXPECT_EQ(log.Count("Preferences:"), 0);

    log.ExpectError("the store is missing, and the backup from the last good start is used");
    fs::rename(StoreFile(), dataFolder.Path() / "preferences.damaged-1.db");
    RestartEngine();
    EXPECT_EQ(GetString("profile"), "good");
    EXPECT_EQ(HowFound(), Found::Missing);
    StopEngine();

    log.ExpectError("the store is missing, and as its backup is damaged (");
    fs::remove(StoreFile());
    Files::WriteAtomically(dataFolder.Path() / "preferences.backup.db", std::string(7000, 'b'));
    RestartEngine();
    EXPECT_FALSE(Has("profile"));
    EXPECT_EQ(HowFound(), Found::Afresh);
    EXPECT_EQ(Files::Read(dataFolder.Path() / "preferences.backup.damaged-1.db"), std::string(7000, 'b'));
}

// A full disk: each flush fails until there is room again, and then all that was kept is stored, the backup that was
// asked for too. A failed backup leaves no draft to take up room. The player hears of it once for the whole spell.
TEST_F(PreferencesTest, AFailedWriteIsToldOnceAndTriedAgainAtEachFlush) {
    int told = 0;
    Subscription heard = SavingFailed().Subscribe([&](SaveFailure failure) {
        ++told;
        EXPECT_EQ(failure, SaveFailure::DiskFull);
    });
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{100000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    SetString("profile", std::string(200000, 'p'));
    Flush();
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    RenewBackup();
    EXPECT_FALSE(fs::exists(dataFolder.Path() / "preferences.backup.db.new"));
    for (int round = 0; round < 3; ++round) {
        SetString("profile", std::string(200000 + round, 'p'));
        Flush();
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    log.ExpectError("saving failed");
    EXPECT_EQ(log.Count("saving failed:"), 1);
    EXPECT_EQ(told, 1);

    Flush();
    EXPECT_EQ(log.Count("saving works again"), 1);
    EXPECT_EQ(GetStringFromBackup("profile").value_or("").size(), 200002u);
    heard.End();
    Crash();
    EXPECT_EQ(GetString("profile").size(), 200002u);
}

// Another program holds the store, as a database browser left in the middle of a write: the player hears that reason,
// not a full disk, and a flush once it lets go stores all. What a run still cannot write as it ends is lost with it,
// so the log names it.
TEST_F(PreferencesTest, AStoreHeldByAnotherProgramIsToldSoAndWhatTheEndLeavesUnsavedIsNamed) {
    std::vector<SaveFailure> told;
    Subscription heard = SavingFailed().Subscribe([&](SaveFailure failure) { told.push_back(failure); });
    SetString("profile", "before");
    Flush();
    {
        Testing::StoreHolder other(StoreFile());
        SetString("profile", "held");
        Flush();
        Flush();
        EXPECT_FALSE(IsSaved());
        EXPECT_EQ(WhyUnsaved(), SaveFailure::InUse);
        other.LetGo();
        Flush();
    }
    log.ExpectError("saving failed: the saves are in use by another program (" + StoreFile().string() +
                    ": database is locked)");
    EXPECT_EQ(log.Count("saving failed:"), 1);
    EXPECT_TRUE(IsSaved());
    EXPECT_EQ(WhyUnsaved(), std::nullopt);

    Testing::StoreHolder other(StoreFile());
    SetString("profile", "lost");
    SetInt("coins", 5);
    Flush();
    heard.End();
    log.ExpectError("Preferences: the game ends without saving 2 changes in " + StoreFile().string() +
                    ", as the saves are in use by another program: coins, profile. They are lost.");
    StopEngine();
    EXPECT_EQ(told, std::vector({SaveFailure::InUse, SaveFailure::InUse}));
    other.LetGo();
    RestartEngine();
    EXPECT_EQ(GetString("profile"), "held");
    EXPECT_FALSE(Has("coins"));
}

// A folder that the player made where the backup goes: the saves are stored, so no failed save is told; the log
// says once, with the path and the system's reason, that the backup was not renewed, and nothing is left beside it.
// Nor is the folder taken for a backup when the store is missing.
TEST_F(PreferencesTest, ABackupThatCannotBeRenewedIsNoFailedSave) {
    int told = 0;
    Subscription heard = SavingFailed().Subscribe([&](SaveFailure) { ++told; });
    Open();
    const fs::path backup = dataFolder.Path() / "preferences.backup.db";
    fs::create_directories(backup);
    SetString("profile", "good");
    RenewBackup();
    for (const char* profile : {"better", "best"}) {
        SetString("profile", profile);
        Flush();
    }
    EXPECT_EQ(told, 0);
    EXPECT_EQ(log.Count("saving failed"), 0);
    EXPECT_EQ(log.Count("the backup " + backup.string() + " was not renewed (Is a directory)"), 1);
    EXPECT_TRUE(fs::is_directory(backup));
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".new")));
    }
    heard.End();
    StopEngine();
    RestartEngine();
    EXPECT_EQ(GetString("profile"), "best");

    StopEngine();
    fs::remove(StoreFile());
    RestartEngine();
    EXPECT_FALSE(Has("profile"));
    EXPECT_TRUE(fs::is_directory(backup));
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
    {
        const Descriptor otherGame(open((dataFolder.Path() / "lock").c_str(), O_RDWR | O_CREAT, 0644));
        ASSERT_EQ(flock(otherGame.Number(), LOCK_EX), 0);
        EXPECT_THAT(Open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    Open();
    const Descriptor lateGame(open((dataFolder.Path() / "lock").c_str(), O_RDWR));
    EXPECT_NE(flock(lateGame.Number(), LOCK_EX | LOCK_NB), 0);
}

// What stands in the way is named, and left as it is: the system alone would say only "Is a directory" or "Not a
// directory", as though of the saves themselves.
TEST_F(PreferencesTest, AFileForTheFolderOrAFolderForTheLockIsNamedInTheRefusal) {
    fs::create_directory(dataFolder.Path() / "lock");
    EXPECT_THAT(Open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                          ": its lock cannot be used (Is a directory). They are left as they are.")));
    EXPECT_TRUE(fs::is_directory(dataFolder.Path() / "lock"));
    fs::remove_all(dataFolder.Path());
    std::ofstream(dataFolder.Path()) << "notes";
    EXPECT_THAT(Open, testing::ThrowsMessage<std::runtime_error>(
                          testing::HasSubstr(": it is a file, not a folder. They are left as they are.")));
    EXPECT_EQ(Files::Read(dataFolder.Path()), "notes");
    fs::remove(dataFolder.Path());
    fs::create_directory(dataFolder.Path());
    // Nor is a link to saves that are not there, as on a drive taken out, replaced by the backup's copy.
    Open();
    RenewBackup();
    StopEngine();
    const fs::path elsewhere = dataFolder.Path() / "drive" / "preferences.db";
    fs::create_directory(elsewhere.parent_path());
    fs::rename(StoreFile(), elsewhere);
    fs::create_symlink(elsewhere, StoreFile());
    fs::remove_all(elsewhere.parent_path());
    RestartEngine();
    EXPECT_THAT(Open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                          ": preferences.db leads to " + elsewhere.string() + ", which is not there. They are left")));
    EXPECT_TRUE(fs::is_symlink(StoreFile()));
}

/// The folder's entries, by name.
std::set<std::string> EntriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A start that a full disk refuses leaves the folder as it was: no lock, no journal, and no folder it made.
TEST_F(PreferencesTest, AStartRefusedOnAFullDiskLeavesTheFolderAsItWas) {
    Open();
    SetString("profile", "saved");
    StopEngine();
    const std::set<std::string> saves = EntriesOf(dataFolder.Path());
    const fs::path fresh = dataFolder.Path() / "new" / "saves";

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{0, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> refusals;
    for (const fs::path& folder : {fresh, dataFolder.Path()}) {
        options.dataFolder = folder;
        RestartEngine();
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        try {
            Open();
        } catch (const std::runtime_error& refused) {
            refusals.emplace_back(refused.what());
        }
        setrlimit(RLIMIT_FSIZE, &usual);
    }
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(refusals, testing::Each(testing::HasSubstr("They are left as they are")));
    EXPECT_EQ(refusals.size(), 2u);
    EXPECT_FALSE(fs::exists(dataFolder.Path() / "new"));
    EXPECT_EQ(EntriesOf(dataFolder.Path()), saves);

    RestartEngine();
    EXPECT_EQ(GetString("profile"), "saved");
}

// A folder that the player may not write to is named as such, even where the store in it could be written: the store
// is only SQLite's word for it. Run by the administrator, who may write anywhere, it is tried as another user.
TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsSaidToBeSo) {
    Open();
    StopEngine();
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        for (const auto& entry : fs::directory_iterator(dataFolder.Path()))
            chown(entry.path().c_str(), kNobody, kNobody);
    }
    fs::permissions(dataFolder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        if (geteuid() == 0 &&
            (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0)) {
            _exit(1);
        }
        std::string refusal = "opened";
        try {
            RestartEngine();
            Open();
        } catch (const std::runtime_error& refused) {
            refusal = refused.what();
        }
        write(ends[1], refusal.data(), refusal.size());
        _exit(0);
    }
    close(ends[1]);
    std::string refusal;
    const Descriptor reading(ends[0]);
    for (char buffer[256]; const ssize_t read = ::read(reading.Number(), buffer, sizeof buffer);) {
        if (read < 0) break;
        refusal.append(buffer, static_cast<std::size_t>(read));
    }
    waitpid(game, nullptr, 0);
    fs::permissions(dataFolder.Path(), fs::perms::owner_all);
    EXPECT_THAT(refusal, testing::HasSubstr("the folder cannot be written to (Permission denied)"));
}

TEST_F(PreferencesTest, AGameKilledAmidFlushesReopensOnAWholeOne) {
    const auto profileOf = [](int round) { return std::string(30000, static_cast<char>('a' + round % 26)); };
    int reached = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        RestartEngine();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            for (int round = GetInt("round") + 1;; ++round) {
                SetInt("round", round);
                SetString("profile", profileOf(round));
                SetInt("again", round);
                round % 8 == 0 ? RenewBackup() : Flush();
                close(std::exchange(ends[1], -1));
            }
        }
        // The pipe closes after the other process's first flush.
        close(ends[1]);
        char unused = 0;
        EXPECT_EQ(read(Descriptor(ends[0]).Number(), &unused, 1), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 700));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        ASSERT_GT(GetInt("round"), reached);
        reached = GetInt("round");
        ASSERT_EQ(GetInt("again"), reached);
        ASSERT_TRUE(GetString("profile") == profileOf(reached));
        GetStringFromBackup("profile");  // Logs an error if the backup is torn.
    }
}

}  // namespace
}  // namespace Engine::Preferences

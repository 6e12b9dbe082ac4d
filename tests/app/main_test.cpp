// The program itself, started as a player starts it: with settings that it must refuse before it opens a window or
// touches the saves, and ended by a signal as it starts.

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <tuple>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/descriptor.h"
#include "support/folders.h"
#include "support/store_holder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Engine::Descriptor;
using testing::HasSubstr;

struct Outcome {
    int status = -1;
    std::string output;
};

/// What a shell command printed on both of its streams, and how it ended.
Outcome RunToItsEnd(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), pipe))
        outcome.output.append(chunk.data(), count);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

/// Without a display, so that the message box cannot wait for a click; the log still has the message.
/// `home` is the user's data folder, where the saves go when no folder is named.
Outcome Play(const fs::path& dataFolder, const fs::path& settings, const fs::path& home = "/nonexistent") {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen XDG_DATA_HOME='" +
                                home.string() + "' timeout 30 '" GAME_PROGRAM "' --data-dir '" + dataFolder.string() +
                                "' --settings '" + settings.string() + "' 2>&1";
    return RunToItsEnd(command);
}

/// The game on its way, without a sound card, its log in `log`; by default without a screen either. `options` follow
/// the folder on the game's command line.
pid_t Start(const fs::path& dataFolder, const fs::path& log,
            const std::vector<std::string>& screen = {"SDL_VIDEODRIVER=offscreen"},
            const std::vector<std::string>& options = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "ALSOFT_DRIVERS=null"};
    words.insert(words.end(), screen.begin(), screen.end());
    words.insert(words.end(), {GAME_PROGRAM, "--data-dir", dataFolder.string()});
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t game = -1;
    const int failed = posix_spawnp(&game, "env", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? game : -1;
}

/// Whether the process has handlers of its own for SIGTERM and SIGINT: before that, the system's loader is still at
/// work and nothing of the game's has run.
bool CatchesEndSignals(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("SigCgt:")) continue;
        const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
        return ((caught >> (SIGTERM - 1)) & 1) && ((caught >> (SIGINT - 1)) & 1);
    }
    return false;
}

/// The exit status, or 128 and the signal that killed it, or -1 if it still runs after `patience`.
int WaitFor(pid_t process, std::chrono::milliseconds patience) {
    for (auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
        int status = 0;
        if (waitpid(process, &status, WNOHANG) == process) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(10ms);
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return -1;
}

/// The game started on `dataFolder` with `environment` before its name, such as a font configuration, without a
/// display or a sound card, until it stops by itself.
Outcome PlayOn(const fs::path& dataFolder, const std::string& environment = "") {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " +
                                environment + " timeout 30 '" GAME_PROGRAM "' --data-dir '" + dataFolder.string() +
                                "' 2>&1";
    return RunToItsEnd(command);
}

std::string ReadAll(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// A font configuration that lists only the fonts in `folders`.
fs::path FontConfiguration(const fs::path& folder, const std::string& name, const std::vector<fs::path>& folders) {
    const fs::path file = folder / (name + ".conf");
    std::ofstream conf(file);
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    for (const fs::path& fonts : folders) conf << "<dir>" << fonts.string() << "</dir>\n";
    conf << "<cachedir>" << (folder / (name + "-cache")).string() << "</cachedir>\n</fontconfig>\n";
    return file;
}

/// The folder of the font that the system gives for `pattern`.
fs::path FolderOfFont(const std::string& pattern) {
    FILE* pipe = popen(("fc-match -f '%{file}' '" + pattern + "'").c_str(), "r");
    std::array<char, 4096> path{};
    const std::size_t count = pipe ? std::fread(path.data(), 1, path.size() - 1, pipe) : 0;
    if (pipe) pclose(pipe);
    return fs::path(std::string(path.data(), count)).parent_path();
}

// Without the game's own faces, whether the system has no font at all or only some of them, the start stops before it
// changes the saves, and its one message names the font and the package that installs it, in the terminal and in
// the start's log beside the saves.
TEST(Main, AStartWithoutTheGamesFontsStopsNamingTheFontAndItsPackage) {
    const Testing::TemporaryFolder folder;
    const fs::path latin = FolderOfFont("Sora:semibold");
    ASSERT_FALSE(latin.empty());
    for (const auto& [name, fonts, missing] : std::vector<std::tuple<std::string, std::vector<fs::path>, std::string>>{
             {"none",
              {},
              "The font Sora is not installed, and the game cannot show its words without it. Installing "
              "the package fonts-sora mends this."},
             // The system would hand the Chinese texts to the Latin face, which has none of their characters.
             {"latin-only",
              {latin},
              "The font WenQuanYi Micro Hei is not installed, and the game cannot show its words "
              "without it. Installing the package fonts-wqy-microhei mends this."},
         }) {
        const fs::path saves = folder.Path() / name;
        const Outcome outcome =
            PlayOn(saves, "FONTCONFIG_FILE='" + FontConfiguration(folder.Path(), name, fonts).string() + "'");
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(" error: " + missing)) << name;
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("Exception"))) << name;
        EXPECT_THAT(ReadAll(saves / "logs" / "brassmoor.log"), HasSubstr(" error: " + missing)) << name;
        ASSERT_TRUE(fs::exists(saves));
        for (const fs::directory_entry& entry : fs::directory_iterator(saves)) {
            EXPECT_EQ(entry.path().filename(), "logs") << name;
        }
    }
}

// A start stopped by a damaged shipped file keeps its log beside the saves, as a start without fonts does, and makes
// no saves.
TEST(Main, AStartOnADamagedShippedFileKeepsItsLogAndNoSaves) {
    const Testing::TemporaryFolder folder;
    const fs::path built = fs::path(GAME_PROGRAM).parent_path();
    const fs::path game = folder.Path() / "game";
    fs::create_directories(game);
    fs::copy_file(GAME_PROGRAM, game / "brassmoor");
    fs::copy(built / "content", game / "content", fs::copy_options::recursive);
    fs::copy(built / "baked", game / "baked", fs::copy_options::recursive);
    std::ofstream(game / "content" / "hazards.json", std::ios::trunc) << "{}";
    const fs::path saves = folder.Path() / "saves";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
        "timeout 30 '" +
        (game / "brassmoor").string() + "' --data-dir '" + saves.string() + "' >/dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(ReadAll(saves / "logs" / "brassmoor.log"),
                HasSubstr((game / "content" / "hazards.json").string() + " cannot be used"));
    ASSERT_TRUE(fs::exists(saves));
    for (const fs::directory_entry& entry : fs::directory_iterator(saves)) EXPECT_EQ(entry.path().filename(), "logs");
}

// Each start writes what it logs into a file beside the saves, which a player who never saw the terminal can send;
// the starts before keep theirs, up to the last five, and older ones go.
TEST(Main, EachStartKeepsItsLogBesideTheSavesAndTheLastFewStartsTheirs) {
    const Testing::TemporaryFolder folder;
    const fs::path saves = folder.Path() / "saves";
    const fs::path logs = saves / "logs";
    const fs::path started = folder.Path() / "started";
    const pid_t game = Start(saves, started);
    ASSERT_GT(game, 0);
    for (auto end = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < end && ReadAll(started).find(" is running") == std::string::npos;) {
        std::this_thread::sleep_for(20ms);
    }
    // A start that comes while it runs, here stopped at once by a missing font, leaves its file as it is.
    const std::string noFonts = "FONTCONFIG_FILE='" + FontConfiguration(folder.Path(), "none", {}).string() + "'";
    const Outcome meanwhile = PlayOn(saves, noFonts);
    EXPECT_THAT(meanwhile.output, HasSubstr("as another game is writing its own there"));
    kill(game, SIGTERM);
    ASSERT_EQ(WaitFor(game, 30s), 0);
    // All that it printed, from its first line on, and no more.
    EXPECT_THAT(ReadAll(started), HasSubstr(" is running"));
    EXPECT_EQ(ReadAll(logs / "brassmoor.log"), ReadAll(started));
    EXPECT_FALSE(fs::exists(logs / "brassmoor.1.log"));

    // Later starts push it back one place each, until it is one too many.
    for (int later = 1; later <= 5; ++later) {
        EXPECT_EQ(PlayOn(saves, noFonts).status, 1);
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(logs)) files.push_back(entry.path().filename());
        EXPECT_EQ(files.size(), std::min(later + 1, 5)) << later;
        EXPECT_THAT(ReadAll(logs / "brassmoor.log"), HasSubstr("The font Sora is not installed"));
        const fs::path first = logs / ("brassmoor." + std::to_string(later) + ".log");
        EXPECT_EQ(fs::exists(first) ? ReadAll(first) : "", later < 5 ? ReadAll(started) : "") << later;
    }
}

// From the moment the game's own code runs until the garage is up, a SIGTERM or SIGINT ends the game as it does in
// play: status 0, a clean log, and nothing beside the saves. None may be lost to the libraries' set-up, which would
// leave the game running.
TEST(Main, AnEndSignalAtAnyMomentOfTheStartEndsTheGameCleanly) {
    const Testing::TemporaryFolder folder;
    int round = 0;
    for (const auto delay :
         {0ms, 0ms, 2ms, 5ms, 10ms, 20ms, 35ms, 50ms, 80ms, 120ms, 180ms, 250ms, 400ms, 700ms, 1100ms}) {
        const int signal = ++round % 2 ? SIGTERM : SIGINT;
        const fs::path saves = folder.Path() / ("saves" + std::to_string(round));
        const fs::path log = folder.Path() / ("log" + std::to_string(round));
        const pid_t game = Start(saves, log);
        ASSERT_GT(game, 0);
        while (!CatchesEndSignals(game) && waitpid(game, nullptr, WNOHANG) == 0) std::this_thread::sleep_for(100us);
        std::this_thread::sleep_for(delay);
        kill(game, signal);
        const std::string moment =
            std::string(strsignal(signal)) + " " + std::to_string(delay.count()) + " ms after its handler was in place";
        EXPECT_EQ(WaitFor(game, 30s), 0) << moment;
        std::stringstream logged;
        logged << std::ifstream(log).rdbuf();
        EXPECT_THAT(logged.str(), testing::Not(HasSubstr(" error: "))) << moment;
        if (!fs::exists(saves)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(saves)) {
            EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("lock", "preferences.db", "device_id", "logs"))
                << moment;
        }
    }
}

// A signal that ends the game while another program holds its saves: the game tries again for a few seconds, and
// then says at error level what it could not save, and ends with a status that says so.
TEST(Main, AnEndSignalOverSavesThatCannotBeWrittenNamesWhatIsLost) {
    const Testing::TemporaryFolder folder;
    const fs::path saves = folder.Path() / "saves";
    const fs::path log = folder.Path() / "log";
    const auto readLog = [&] {
        std::stringstream logged;
        logged << std::ifstream(log).rdbuf();
        return logged.str();
    };
    const auto playUntilRunning = [&] {
        const pid_t game = Start(saves, log);
        for (int i = 0; i < 3000 && readLog().find(" is running") == std::string::npos; ++i) {
            std::this_thread::sleep_for(10ms);
        }
        return game;
    };
    // The first start makes the saves.
    pid_t game = playUntilRunning();
    ASSERT_GT(game, 0);
    kill(game, SIGTERM);
    ASSERT_EQ(WaitFor(game, 30s), 0) << readLog();

    const Testing::StoreHolder other(saves / "preferences.db");
    game = playUntilRunning();
    ASSERT_GT(game, 0);
    // The signal comes once a save has failed, however slowly the start reaches its first save.
    for (int i = 0; i < 6000 && readLog().find("saving failed") == std::string::npos; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    kill(game, SIGTERM);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitFor(game, 30s), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);
    const std::string logged = readLog();
    EXPECT_THAT(logged, HasSubstr("saving failed: the saves are in use by another program"));
    EXPECT_THAT(logged, HasSubstr("it tries again for 5 s"));
    EXPECT_THAT(logged, HasSubstr(" error: Preferences: the game ends without saving "));
}

// Under a limit on the size of files, a write of the saves that would pass it fails as on a full disk, and the game
// says so and why, in the log and on screen: here as it opens the saves, which it then leaves as they are. The system
// would otherwise end the game at that write, with nothing said.
TEST(Main, AWritePastALimitOnTheSizeOfFilesIsToldOf) {
    const Testing::TemporaryFolder folder;
    const fs::path saves = folder.Path() / "saves";
    const fs::path log = folder.Path() / "log";
    const auto readLog = [&] {
        std::stringstream logged;
        logged << std::ifstream(log).rdbuf();
        return logged.str();
    };
    const auto awaitLogged = [&](std::string_view text) {
        for (int i = 0; i < 3000 && readLog().find(text) == std::string::npos; ++i) std::this_thread::sleep_for(10ms);
    };
    pid_t game = Start(saves, log);
    ASSERT_GT(game, 0);
    awaitLogged(" is running");
    kill(game, SIGTERM);
    ASSERT_EQ(WaitFor(game, 30s), 0) << readLog();

    // Three quarters of the store, in the 512-byte blocks of the shell's `ulimit`.
    const std::uintmax_t limit = fs::file_size(saves / "preferences.db") * 3 / 4 / 512;
    const std::string command = "ulimit -f " + std::to_string(limit) +
                                " && exec env -u DISPLAY -u WAYLAND_DISPLAY ALSOFT_DRIVERS=null "
                                "SDL_VIDEODRIVER=offscreen '" GAME_PROGRAM "' --data-dir '" +
                                saves.string() + "'";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::array<char*, 4> arguments = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"),
                                      const_cast<char*>(command.c_str()), nullptr};
    game = -1;
    ASSERT_EQ(posix_spawn(&game, "/bin/sh", &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(WaitFor(game, 30s), EXIT_FAILURE) << readLog();
    EXPECT_THAT(readLog(), HasSubstr("(File too large). They are left as they are."));
}

// A start that waits for ever before the game runs, here on a screen that never answers, is still ended by a
// signal: by the first once the game has had its time to start, and at once by a second.
TEST(Main, AnEndSignalEndsAStartThatWaitsForEver) {
    const Testing::TemporaryFolder folder;
    const Descriptor silentScreen(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    int screenNumber = -1;
    // A screen's number is its port less 6000.
    for (int number = 90; number < 190 && screenNumber < 0; ++number) {
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
        if (bind(silentScreen.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            screenNumber = number;
        }
    }
    ASSERT_GE(screenNumber, 0);
    ASSERT_EQ(listen(silentScreen.Number(), 8), 0);
    const std::vector<std::string> screen = {"SDL_VIDEODRIVER=x11",
                                             "DISPLAY=127.0.0.1:" + std::to_string(screenNumber)};

    for (const int signals : {2, 1}) {
        const fs::path log = folder.Path() / ("log" + std::to_string(signals));
        const pid_t game = Start(folder.Path() / ("saves" + std::to_string(signals)), log, screen);
        ASSERT_GT(game, 0);
        // Long enough for the game to be waiting on the screen.
        std::this_thread::sleep_for(1500ms);
        ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game did not wait on the screen";
        kill(game, SIGINT);
        if (signals == 2) {
            std::this_thread::sleep_for(200ms);
            kill(game, SIGTERM);
        }
        EXPECT_EQ(WaitFor(game, signals == 2 ? 3s : 15s), 128 + SIGINT) << signals;
        std::stringstream logged;
        logged << std::ifstream(log).rdbuf();
        EXPECT_THAT(logged.str(), HasSubstr(signals == 2 ? "A second signal came before the game had started"
                                                         : "The game had not started 10 s after the signal"));
    }
}

TEST(Main, ABadSettingStopsTheStartWithItsMessageBeforeTheSavesAreTouched) {
    const Testing::TemporaryFolder folder;
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    };
    std::string deep;
    for (int level = 0; level < 200000; ++level) deep += R"({"":)";
    deep += "1" + std::string(200000, '}');

    for (
        const auto& [file, message] : std::vector<std::pair<fs::path, std::string>>{
            {write("channel.json", R"({"app": {"channel": "Nope"}})"),
             R"(: the entry "app.channel" holds "Nope"; it may hold one of "Dovik")"},
            {write("deep.json", deep), ": it is nested deeper than 16 levels"},
            {write("wide.json", R"({"app": {"byteDanceGeVersion": 99999999999}})"),
             R"(: the entry "app.byteDanceGeVersion" holds 99999999999; it may hold a whole number from 0 to 2147483647)"},
            {write("twice.json", R"({"app": {"channel": "Test", "channel": "Google"}})"),
             R"(: the key "channel" stands twice in one object)"},
            {"/dev/null", ": the settings cannot be read: it is a device or a pipe, not a file"},
            // Editors write a byte order mark at the very start, and it is passed over there only.
            {write("marked.json",
                   "\xEF\xBB\xBF"
                   R"({"app": {"channel": "Nope"}})"),
             R"(: the entry "app.channel")"},
            {write("only-mark.json", "\xEF\xBB\xBF"),
             ": parse error at line 1, column 4: syntax error while parsing value - unexpected end of input"},
            {write("late-mark.json", " \xEF\xBB\xBF{}"),
             ": parse error at line 1, column 2: syntax error while parsing value - invalid literal"},
        }) {
        const fs::path saves = folder.Path() / "saves";
        const Outcome outcome = Play(saves, file);
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(file.string() + message));
        EXPECT_FALSE(fs::exists(saves)) << file;
    }

    // An empty name, as from an unset variable, is no file rather than none asked for.
    const fs::path saves = folder.Path() / "saves";
    const Outcome outcome = Play(saves, "");
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.output, HasSubstr("--settings: expected the name of a file"));
    EXPECT_FALSE(fs::exists(saves));
    // Nor is an empty folder's name none asked for, which would put the game on the player's own saves.
    const fs::path home = folder.Path() / "home";
    const Outcome noFolder = Play("", write("none.json", "{}"), home);
    EXPECT_NE(noFolder.status, 0);
    EXPECT_THAT(noFolder.output, HasSubstr("--data-dir: expected the name of a folder"));
    EXPECT_FALSE(fs::exists(home));
}

// A start that is refused once the saves are open, here for want of a screen, leaves nothing of the saves in a new
// player's folder, whether it was empty or not there at all: only the log that says why.
TEST(Main, ARefusedStartLeavesANewPlayersFolderAsItWas) {
    const Testing::TemporaryFolder folder;
    const fs::path empty = folder.Path() / "empty";
    fs::create_directories(empty);
    for (const fs::path& saves : {empty, folder.Path() / "new" / "saves"}) {
        const fs::path log = folder.Path() / "log";
        const pid_t game = Start(saves, log, {"SDL_VIDEODRIVER=no_such_screen"});
        ASSERT_GT(game, 0);
        EXPECT_EQ(WaitFor(game, 30s), EXIT_FAILURE) << saves;
        std::stringstream logged;
        logged << std::ifstream(log).rdbuf();
        EXPECT_THAT(logged.str(), HasSubstr("no_such_screen")) << "refused for want of a screen";
        ASSERT_TRUE(fs::exists(saves));
        for (const fs::directory_entry& entry : fs::directory_iterator(saves)) {
            EXPECT_EQ(entry.path().filename(), "logs") << saves;
        }
    }
}

}  // namespace

namespace {

/// A screen of its own for the game, on whatever number is free, ended with the test.
class VirtualScreen {
public:
    explicit VirtualScreen(const fs::path& folder) {
        const fs::path number = folder / "screen";
        const std::string command =
            "exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1024x768x24 >'" + number.string() + "' 2>/dev/null";
        std::array<char*, 4> arguments = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"),
                                          const_cast<char*>(command.c_str()), nullptr};
        if (posix_spawn(&_server, "/bin/sh", nullptr, nullptr, arguments.data(), environ) != 0) _server = -1;
        for (int i = 0; i < 500 && _server > 0 && _name.empty(); ++i) {
            std::this_thread::sleep_for(10ms);
            std::ifstream read(number);
            std::string digits;
            if (std::getline(read, digits) && !digits.empty()) _name = ":" + digits;
        }
    }
    ~VirtualScreen() {
        if (_server <= 0) return;
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    const std::string& Name() const { return _name; }
    /// Runs an input tool on the screen, as a player's hand on it.
    int Run(const std::string& command) const {
        return RunToItsEnd("export DISPLAY=" + _name + "; " + command + " >/dev/null 2>&1").status;
    }

private:
    pid_t _server = -1;
    std::string _name;
};

}  // namespace

// A click that brings the game's window to the front, as from another program's window, is a tap like any other: the
// press on the throttle that takes the focus starts the first race, and is not dropped for coming with the focus.
TEST(Main, ThePressThatFocusesTheWindowIsTaken) {
    if (RunToItsEnd("command -v Xvfb && command -v xdotool && command -v xwininfo").status != 0) {
        GTEST_SKIP() << "needs Xvfb, xdotool and xwininfo";
    }
    const Testing::TemporaryFolder folder;
    const VirtualScreen screen(folder.Path());
    ASSERT_FALSE(screen.Name().empty()) << "the virtual screen did not start";
    const fs::path log = folder.Path() / "log";
    const auto logged = [&] {
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        return text.str();
    };
    const auto awaitLogged = [&](std::string_view text, std::chrono::milliseconds patience) {
        for (auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
            if (logged().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    };
    const pid_t game = Start(folder.Path() / "saves", log, {"SDL_VIDEODRIVER=x11", "DISPLAY=" + screen.Name()},
                             {"--size", "1024x768"});
    ASSERT_GT(game, 0);
    // A new player is put straight into the first race, which waits for the throttle.
    ASSERT_TRUE(awaitLogged("<WAITING_RUN> =-", 60s)) << logged();
    std::this_thread::sleep_for(2s);
    const std::string window = "$(xdotool search --pid " + std::to_string(game) + " | tail -1)";
    // The race's hints go with a first tap, away from the pedals.
    screen.Run("xdotool mousemove --window " + window + " 512 300 click 1");
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(logged().find("<RUN_GAME>"), std::string::npos) << "the race started before the throttle";

    // The focus goes elsewhere, then comes back with the press on the throttle.
    screen.Run("xdotool windowfocus $(xwininfo -root | awk '/Window id/{print $4}')");
    std::this_thread::sleep_for(300ms);
    screen.Run("xdotool windowfocus " + window + " mousemove --window " + window +
               " 920 680 mousedown 1 sleep 0.6 mouseup 1");
    EXPECT_TRUE(awaitLogged("<RUN_GAME>", 3s)) << "the press that brought the focus was dropped";

    kill(game, SIGTERM);
    EXPECT_EQ(WaitFor(game, 30s), 0) << logged();
}

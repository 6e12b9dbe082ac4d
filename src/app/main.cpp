#include <csignal>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/shipped_files.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/fonts.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr const char* kNameAndVersion = "Brassmoor " BRASSMOOR_VERSION;
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

struct CommandLine {
    fs::path dataFolder;
    WindowOptions window{.title = "Brassmoor", .icon = "splash/window_icon"};
    Brassmoor::LaunchOptions launch;
};

Pixels ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const Pixels size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || glm::clamp(size, kSmallestSide, kLargestSide) != size) {
        throw CLI::ValidationError("--size", "expected a width and a height from " + std::to_string(kSmallestSide) +
                                                 " to " + std::to_string(kLargestSide) + ", as in 1280x720");
    }
    return size;
}

/// An empty name, as from an unset variable in a script, would otherwise start the game as though none had been given:
/// on the shipped settings, or on the player's own saves.
CLI::Validator Named(const std::string& what) {
    return CLI::Validator(
        [what](const std::string& text) { return text.empty() ? "expected the name of " + what : std::string(); }, "");
}

void DescribeFlags(CLI::App& parser, CommandLine& line) {
    parser.set_version_flag("--version", kNameAndVersion);
    parser.add_option("--data-dir", line.dataFolder, "Where the saves live (default: $XDG_DATA_HOME/brassmoor)")
        ->option_text("DIR")
        ->check(Named("a folder"));
    // The file is checked with the settings, so that whatever is wrong with it is told in the same way.
    parser.add_option("--settings", line.launch.settingsFile, "A file that overrides entries of content/settings.json")
        ->option_text("FILE")
        ->check(Named("a file"));
    const auto setSize = [&line](const std::string& text) { line.window.size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->option_text("WxH");
    parser.add_flag("--fullscreen", line.window.fullscreen, "Fill the screen");
}

/// The folder that holds content/ and baked/: the program's own in a build tree, share/brassmoor once installed.
fs::path FindShippedFiles() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share" / "brassmoor";
    for (const fs::path& folder : {programFolder, installed}) {
        if (fs::is_directory(folder / "content") && fs::is_directory(folder / "baked")) return folder;
    }
    throw std::runtime_error("The game's content is neither in " + programFolder.string() + " nor in " +
                             installed.string());
}

/// Tells the player why the game cannot go on, and gives the status for it.
int Fail(const std::exception& error) {
    // A fault that a callback met is in the log already.
    if (!dynamic_cast<const Application::Stopped*>(&error)) Log::Error(error.what());
    ShowError(kNameAndVersion, error.what());
    return EXIT_FAILURE;
}

/// Success only when the game ends with all of the player's progress saved.
int Play(const CommandLine& line) {
    const fs::path shipped = FindShippedFiles();
    std::optional<Application> application;
    // Ends first, so that a second signal cannot kill the game while it saves.
    const Runtime runtime({
        .contentFolder = shipped / "content",
        .bakedFolder = shipped / "baked",
        .dataFolder = line.dataFolder.empty() ? Files::UserDataFolder("brassmoor") : fs::absolute(line.dataFolder),
        .seed = std::random_device()(),
    });
    // A file that may grow no larger, as under a limit on the size of files, would otherwise end the game at once
    // on the write, with the progress lost and nothing said; as it is, the write fails, and the store tells the
    // player and keeps the progress, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    bool savesOpen = false;
    try {
        Brassmoor::ApplySettings(line.launch);
        // Beside the saves, so that a player who started the game from the desktop, and never saw its terminal, has
        // what it said there. The settings come first, as a start that they stop touches nothing in the folder.
        Log::KeepIn(runtime.Options().dataFolder / "logs", "brassmoor");
        // A damaged shipped file stops the game before the window and the saves, but its start's log is kept, as the
        // player who reads the message may be asked for it.
        Brassmoor::CheckShippedFiles();
        // Before the saves, so that a game that could not show a word stops before it changes anything in them.
        PerRun<Fonts>();
        // Before the window, so that a second game on the same saves is refused without one.
        Preferences::Open();
        savesOpen = true;
        application.emplace(line.window);
        Brassmoor::StartGame(line.launch);
        Log::Info(std::string(kNameAndVersion) + " is running");
        application->Run();
        // The store names in the log what it could not save as it closes; the status says so too.
        Preferences::Flush();
        return Preferences::IsSaved() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // A new player who could not play has no saves to keep.
        if (savesOpen) Preferences::Withdraw();
        // While the run lives, so that the window which the player already has, where there is one, turns into the
        // message.
        return Fail(error);
    }
}

// The libraries that the game stands on take tens of milliseconds to set themselves up before main, long enough for
// a SIGTERM to kill the game outright. The program's own pre-initialisers run before theirs.
[[gnu::used, gnu::section(".preinit_array")]] constexpr void (*kCatchEndSignalsFirst)() = &Application::CatchEndSignals;

}  // namespace

int main(int argc, char** argv) try {
    Application::WatchEndSignals();
    CommandLine line;
    CLI::App parser("Build a rover, and drive it across alien planets.", "brassmoor");
    DescribeFlags(parser, line);
    CLI11_PARSE(parser, argc, argv);
    return Play(line);
} catch (const std::exception& error) {
    return Fail(error);
}

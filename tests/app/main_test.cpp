// The program itself, started as a player starts it, with settings that it must refuse before it opens a window or
// touches the saves.

#include <array>
#include <cstdio>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
    int status = -1;
    std::string output;
};

/// Without a display, so that the message box cannot wait for a click; the log still has the message.
Outcome Play(const fs::path& dataFolder, const fs::path& settings) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 30 '" GAME_PROGRAM
                                "' --data-dir '" +
                                dataFolder.string() + "' --settings '" + settings.string() + "' 2>&1";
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
            {write("marked.json", "\xEF\xBB\xBF" R"({"app": {"channel": "Nope"}})"), R"(: the entry "app.channel")"},
            {write("only-mark.json", "\xEF\xBB\xBF"), ": parse error at line 1, column 4: syntax error while parsing value - unexpected end of input"},
            {write("late-mark.json", " \xEF\xBB\xBF{}"), ": parse error at line 1, column 2: syntax error while parsing value - invalid literal"},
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
}

}  // namespace

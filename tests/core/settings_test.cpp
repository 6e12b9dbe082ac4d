/*
 * Feeds good and bad settings through the three ways in, an override file, a call from code and
 * the shipped settings.json, and checks the exact words of each refusal. Override files go through
 * Write and then Refusal, where an empty result means that the file was taken. Tests of the
 * shipped file point options.contentFolder at a copy and restart the engine before Load, and they
 * expect a message about the installation instead of one about the entry alone.
 */
#include "core/settings.h"

#include <fstream>

#include <sys/stat.h>

#include "engine/base/log.h"
#include "support/engine_test.h"

namespace {

namespace Settings = Quarn::Settings;
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class SettingsTest : public Testing::EngineTest {
protected:
    // The default name is reused, so a second call overwrites the earlier text. The temporary
    // stream closes at the end of its statement, which puts the text on disk before the path is
    // returned.
    fs::path Write(const std::string& text, const std::string& name = "mine.json") {
        const fs::path file = dataFolder.Path() / name;
        std::ofstream(file) << text;
        return file;
    }

    /// What refusing `file` tells the player, or nothing when it is taken.
    static std::string Refusal(const fs::path& file) {
        // Catches just Log::Fatal; an exception of another type escapes and fails the test instead
        // of passing for a refusal.
        try {
            Settings::LoadOverrides(file);
        } catch (const Engine::Log::Fatal& fault) {
            return fault.what();
        }
        return "";
    }
};

TEST_F(SettingsTest, AnOverrideIsRefusedWithTheFileTheEntryWhatItHoldsAndWhatItMayHold) {
    // Each message is compared as a prefix, after the file's path and ": ", so a case may stop
    // partway through a long list of permitted values. Keys are joined by dots to name an entry,
    // which is why "app.channel" as one key and "channel" inside "app" collide as the same entry.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"app": {"channel": "Nope"}})",
         R"(the entry "app.channel" holds "Nope"; it may hold one of "Dovik", "Google", )"},
        {R"({"app": {"channel": 6}})", R"(the entry "app.channel" holds 6; it may hold one of "Dovik")"},
        {R"({"app": {"buildType": "6"}})",
         R"(the entry "app.buildType" holds "6"; it may hold one of "Base", "Alpha", "Beta", "RC", "Release")"},
        {R"({"dovik": {"video": "ready"}})",
         R"(the entry "dovik.video" holds "ready"; it may hold one of "Ready", "Unavailable", "Failing")"},
        {R"({"app": {"byteDanceGeVersion": 99999999999}})",
         R"(the entry "app.byteDanceGeVersion" holds 99999999999; it may hold a whole number from 0 to 2147483647)"},
        {R"({"hobbChannels": {"OppoChannelID": -2}})",
         R"(the entry "hobbChannels.OppoChannelID" holds -2; it may hold a whole number from -1 to 2147483647)"},
        {R"({"hobbChannels": {"OppoChannelID": 1.5}})", R"(the entry "hobbChannels.OppoChannelID" holds 1.5;)"},
        {R"({"dovik": {"videoSeconds": 1e300}})",
         R"(the entry "dovik.videoSeconds" holds 1e+300; it may hold a number from 0 to 60)"},
        {R"({"app": {"byteDanceGeIsOn": "yes"}})",
         R"(the entry "app.byteDanceGeIsOn" holds "yes"; it may hold true or false)"},
        {R"({"sdk": {"timeSites": ["a", 1]}})",
         R"(the entry "sdk.timeSites" holds ["a",1]; it may hold a list of texts)"},
        {R"({"ntp": {"url": null}})", R"(the entry "ntp.url" holds null; it may hold a text)"},
        {R"({"app": {"chanel": "Test"}})", R"(the entry "app.chanel" is none of the game's settings)"},
        {R"({"app": {"channel": {"name": "Test"}}})", R"(the entry "app.channel.name" is none of the game's settings)"},
        {R"({"app": {"channel": "Test", "channel": "Google"}})", R"(the key "channel" stands twice in one object)"},
        {R"({"app.channel": "Test", "app": {"channel": "Google"}})", R"(the entry "app.channel" stands twice)"},
        {R"(["app"])", R"(it holds an array, not an object of settings such as {"dovik": {"videoSeconds": 5}})"},
        {R"("app")", R"(it holds a text, not an object of settings)"},
        {R"({"app": {"channel": "Test")", R"(parse error at line 1, column 27)"},
        {"", "parse error at line 1, column 1"},
    };
    for (const auto& c : cases) {
        const fs::path file = Write(c.text);
        EXPECT_THAT(Refusal(file), StartsWith(file.string() + ": " + c.message)) << c.text;
    }
    // A file in another encoding is told in words that a message box can show.
    EXPECT_THAT(Refusal(Write("{\"app\": {\"version\": \"\xe9t\"}}")),
                testing::EndsWith("ill-formed UTF-8 byte; last read: '\"\xEF\xBF\xBDt'"));
    // Nor does the reading stop at a NUL byte, which would leave the settings after it unread.
    EXPECT_THAT(Refusal(Write(std::string("{\"app\": {\"channel\": \"Test\"}}\n\0{\"app\": {}}", 41))),
                testing::EndsWith(": parse error at line 2, column 1: a NUL byte, which no JSON text holds"));
    // Any whole number is a channel, though one that no channel has starts without an SDK bound.
    EXPECT_THAT(Refusal(Write(R"({"app": {"channel": "6x"}})")),
                testing::EndsWith(R"("IOS_Plenn_Sea", or a whole number as a text, such as "6")"));
    // A long value is shown only in part.
    const std::string longText(5000, 'x');
    // The opening quote and 79 letters make 80 characters; the dots follow without a closing
    // quote.
    EXPECT_THAT(Refusal(Write(R"({"app": {"channel": ")" + longText + "\"}}")),
                HasSubstr("holds \"" + longText.substr(0, 79) + "...; it may hold"));
}

TEST_F(SettingsTest, AFileNestedBeyondAnySettingIsRefusedWithoutRecursingIntoIt) {
    // Deep enough that a reader calling itself once per level would be likely to exhaust the stack
    // and end the test process, so getting a message back at all is part of the check.
    constexpr int kLevels = 200000;
    std::string objects;
    for (int level = 0; level < kLevels; ++level) objects += R"({"":)";
    // The innermost value and the matching braces make this valid JSON, which leaves the depth as
    // the sole ground for refusal.
    objects += "1" + std::string(kLevels, '}');
    const fs::path file = Write(objects);
    EXPECT_EQ(Refusal(file), file.string() + ": it is nested deeper than 16 levels");
    EXPECT_EQ(Refusal(Write(std::string(kLevels, '[') + std::string(kLevels, ']'), "lists.json")),
              (dataFolder.Path() / "lists.json").string() + ": it is nested deeper than 16 levels");
}

TEST_F(SettingsTest, AFileThatIsNoPlainFileIsToldApartFromTheGamesOwnFiles) {
    const fs::path pipe = dataFolder.Path() / "pipe";
    // Opening a pipe for reading blocks until someone writes to it, so its kind must be found out
    // before it is opened; otherwise this test would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The list is built before the loop starts, so huge.json exists by then; it is one byte longer
    // than the limit of 1048576.
    for (const auto& [file, reason] : std::vector<std::pair<fs::path, std::string>>{
             {"/dev/null", "it is a device or a pipe, not a file"},
             {pipe, "it is a device or a pipe, not a file"},
             {dataFolder.Path(), "it is a folder"},
             {dataFolder.Path() / "absent.json", "there is no such file"},
             {Write(std::string(1024 * 1024 + 1, ' '), "huge.json"), "it is longer than 1048576 bytes"},
         }) {
        EXPECT_EQ(Refusal(file), file.string() + ": the settings cannot be read: " + reason);
    }
}

TEST_F(SettingsTest, OverridesApplyAllOrNone) {
    // The channel is valid by itself and stands first, but -1 lies outside 0 to 60. That the
    // channel is still "Dovik" shows that no entry is applied before the whole file has passed.
    EXPECT_EQ(Refusal(Write(R"({"app": {"channel": "Test"}, "dovik": {"videoSeconds": -1}})")).empty(), false);
    EXPECT_EQ(Settings::Text("app.channel"), "Dovik");

    // A dotted key and nested objects may be mixed in one file, "99" is a channel because it is a
    // whole number, and 7.0 counts as whole where 1.5 is refused.
    EXPECT_EQ(Refusal(Write(
                  R"({"app.channel": "99", "dovik": {"videoSeconds": 0.5}, "hobbChannels": {"OppoChannelID": 7.0}})")),
              "");
    EXPECT_EQ(Settings::Text("app.channel"), "99");
    EXPECT_EQ(Settings::Float("dovik.videoSeconds"), 0.5f);
    EXPECT_EQ(Settings::Int("hobbChannels.OppoChannelID"), 7);
}

TEST_F(SettingsTest, AnOverrideFromCodeMeetsTheSameRules) {
    EXPECT_THAT([] { Settings::Override("app.channel", "Nope"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(R"(the entry "app.channel" holds "Nope")")));
    EXPECT_THROW(Settings::Override("dovik.videoSeconds", 1e300), std::runtime_error);
    EXPECT_THROW(Settings::Override("hobbChannels.OppoChannelID", 2.5), std::runtime_error);
    // A whole number is accepted for a setting that is read as a Float.
    Settings::Override("dovik.videoSeconds", 3);
    EXPECT_EQ(Settings::Float("dovik.videoSeconds"), 3.0f);
}

TEST_F(SettingsTest, ADamagedShippedFileStopsTheGameWithTheWordsForAnInstallation) {
    const fs::path content = dataFolder.Path() / "content";
    fs::create_directories(content);
    // Damaged versions are derived from the real shipped file, so each differs from a good one in
    // a single place.
    std::ifstream shipped(Testing::ContentFolder() / "settings.json");
    const std::string whole{std::istreambuf_iterator<char>(shipped), {}};
    // Works on a copy and changes the first match. If the shipped file no longer holds the text,
    // find gives npos and replace throws, so the test fails loudly instead of loading an undamaged
    // file.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        return text.replace(text.find(from), from.size(), to);
    };
    // Takes effect with the restarts below, so it has to be set before them.
    options.contentFolder = content;
    // The shipped file must hold an entry that an override may leave out: without its channel line
    // it is refused as incomplete. The last case ends after 100 characters, in the middle of the
    // JSON.
    for (const auto& [text, problem] : std::vector<std::pair<std::string, std::string>>{
             {replaced(R"("channel": "Dovik")", R"("channel": "Nope")"), R"(the entry "app.channel" holds "Nope")"},
             {replaced(R"("channel": "Dovik",)", ""), R"(the entry "app.channel" is missing)"},
             {replaced(R"("url": "")", R"("url": "", "url": "")"), R"(the key "url" stands twice in one object)"},
             {whole.substr(0, 100), "parse error"},
         }) {
        std::ofstream(content / "settings.json") << text;
        // The restart comes after the write, so that Load meets the new text in a fresh engine.
        RestartEngine();
        EXPECT_THAT(
            [] { Settings::Load(); },
            ThrowsMessage<Engine::Log::Fatal>(AllOf(
                StartsWith("The game's files are damaged: " + (content / "settings.json").string() +
                           " cannot be used ("),
                HasSubstr(problem), testing::EndsWith("Installing the game again mends this, and keeps the saves."))));
    }
    fs::remove(content / "settings.json");
    RestartEngine();
    // An absent file gets its own wording, without the "cannot be used" of a damaged one, but
    // still with the advice to install again.
    EXPECT_THAT([] { Settings::Load(); }, ThrowsMessage<Engine::Log::Fatal>(HasSubstr("is missing. Installing")));
}

}  // namespace

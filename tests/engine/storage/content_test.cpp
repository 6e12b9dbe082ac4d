/*
 * Checks how shipped files are read by key, how faults in them are reported, and how downloads by
 * label and templates complete. Tests that need files of their own ship them into a temporary
 * content folder, which restarts the engine. Downloads and template loads are only requested by
 * the call; they finish when a frame runs, so expected errors are announced before that frame.
 */
#include "engine/storage/content.h"

#include <nlohmann/json.hpp>

#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace Engine::Content {
namespace {

auto FailsWith(const char* piece) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(piece));
}

class ContentTest : public Testing::EngineTest {
protected:
    // The folder is set before the restart so that the engine starts with it. Files shipped
    // earlier stay, as the restart leaves the data folder in place.
    void Ship(const std::string& file, std::string_view text) {
        options.contentFolder = dataFolder.Path() / "content";
        Files::WriteAtomically(options.contentFolder / file, text);
        RestartEngine();
    }
};

TEST_F(ContentTest, DocumentsComeByKeyAndErrorsNameTheFile) {
    Ship("Config/good.json", R"({"z": 1, "a": 2})");
    Ship("Config/bad.json", "{");
    // Lands beside the content folder and really exists, so the refusals below cannot come from a
    // missing file.
    Ship("../secret.json", "1");
    // The document's own order is kept; sorted keys would put "a" first.
    EXPECT_EQ(ReadJson("Config/good").begin().key(), "z");
    EXPECT_THAT([] { ReadJson("Config/bad"); }, FailsWith("Config/bad.json cannot be used"));
    EXPECT_THAT([] { ReadText("Config/none"); }, FailsWith("Config/none.json is missing"));
    // The file has 16 bytes, so the limit of 5 is exceeded.
    EXPECT_THAT([] { Files::Read(PathOf("Config/good"), 5); }, FailsWith("longer than 5 bytes"));
    // Three ways to the same outside file: directly upwards, upwards through a valid folder, and
    // by absolute path, which would replace the content folder when joined to it.
    for (const std::string& key :
         {std::string("../secret"), std::string("Config/../../secret"), (dataFolder.Path() / "secret").string()}) {
        EXPECT_THAT([&] { ReadText(key); }, FailsWith("does not name a file inside")) << key;
    }
}

// A file missing from the installation, or there but damaged, stops the game. Every callback of the frame may meet it;
// the log and the player hear of it once, with what to do.
TEST_F(ContentTest, AMissingOrDamagedFileStopsTheGameWithOneMessage) {
    Ship("Config/bad.json", "{");
    Ship("Config/list.json", "[1]");
    const auto readList = [] {
        // The exception already begins with the path, and the final message must not name it
        // twice.
        Reading(PathOf("Config/list"), [] {
            if (!ReadJson("Config/list").is_object())
                throw std::runtime_error(PathOf("Config/list").string() + ": a list");
        });
    };
    for (const auto& [read, says] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[] { ReadJson("Config/none"); }, "Config/none.json is missing"},
             {[] { ReadJson("Config/bad"); }, "Config/bad.json cannot be used (["},
             // What the reader makes of the document counts too, and the file is named once.
             {readList, "Config/list.json cannot be used (a list)"},
         }) {
        log.ExpectError(says);
        // Fails three times, as separate callbacks of a frame would, yet must be logged once.
        for (int i = 0; i < 3; ++i) Log::Guard(read);
        EXPECT_EQ(log.Count(says), 1);
        const std::optional<std::string> fault = Log::TakeFatal();
        ASSERT_TRUE(fault) << says;
        EXPECT_THAT(*fault, testing::HasSubstr("Installing the game again"));
        // Taking the fault clears it, so a second call finds nothing.
        EXPECT_EQ(Log::TakeFatal(), std::nullopt);
    }
}

TEST_F(ContentTest, ALabelWithSomethingMissingFails) {
    Ship("labels.json", R"({"whole": ["labels.json"], "broken": ["music"]})");
    // Starts at -1 so that the expected 0 proves the callback ran.
    std::int64_t size = -1;
    const Operation whole = RequestDownloadSize({"whole"}, [&](std::int64_t bytes) { size = bytes; });
    const Operation broken = Download({"whole", "broken"});
    const Operation unknown = Download({"other"});
    log.ExpectError("music is missing");
    log.ExpectError("no label \"other\"");
    RunFrames();
    EXPECT_TRUE(whole.Succeeded());
    EXPECT_EQ(size, 0);
    EXPECT_FALSE(broken.Succeeded() || unknown.Succeeded());
}

TEST_F(ContentTest, AllThatTheShippedLabelsListIsThere) {
    const Operation check = Download({"cdn", "cdn_hint", "cdn_sound"});
    RunFrames();
    EXPECT_TRUE(check.Succeeded());
}

TEST_F(ContentTest, TemplatesLoadLaterAndLastUntilReleasedAndUnloaded) {
    RegisterLoader("Tracks/",
                   [](const std::string& name) -> Object& { return Object::CreateTemplate("track " + name); });
    // "Tracks/Sky/dusk" fits both prefixes; the longer one must win, and the loader gets only the
    // rest, "dusk".
    RegisterLoader("Tracks/Sky/",
                   [](const std::string& name) -> Object& { return Object::CreateTemplate("sky " + name); });
    TemplateHandle track = LoadTemplate("Tracks/one");
    const TemplateHandle sky = LoadTemplate("Tracks/Sky/dusk");
    const TemplateHandle unknown = LoadTemplate("Other/one");
    TemplateHandle abandoned = LoadTemplate("Tracks/two");
    // Released before it has loaded: the operation still ends, but without a template.
    abandoned.Release();
    EXPECT_EQ(track.Template(), nullptr);

    log.ExpectError("Other/one");
    RunFrames();
    // A weak view of the template that shows when it is destroyed, since the handle itself is
    // released below.
    const Ref<Object> loaded = track.Template();
    EXPECT_EQ(loaded->Name(), "track one");
    EXPECT_TRUE(unknown.Loading().IsDone() && !unknown.Template());
    EXPECT_TRUE(abandoned.Loading().IsDone() && !abandoned.Template());

    track.Release();
    // Drops the released track, while sky still has a handle and must survive.
    UnloadUnused();
    RunFrames();
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(sky.Template());
    EXPECT_EQ(sky.Template()->Name(), "sky dusk");
}

}  // namespace
}  // namespace Engine::Content

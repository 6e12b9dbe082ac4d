/*
 * Looks up the game's texts by tag and checks the fallbacks, the filling of places and the list of
 * required tags. ApplyLocalization takes the chosen language first and the default one second and
 * replaces both, so a test sets up its tables before it asks for a text. One test scans the game's
 * sources and reads the English file, and therefore needs both on disk beside the content folder.
 */
#include "core/texts/text_presets.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/texts/translate.h"
#include "engine/base/strings.h"
#include "support/engine_test.h"
#include "support/folders.h"

using namespace Quarn;
using namespace Quarn::Presets::TextPresets;

namespace {

using TextPresetsTest = Testing::EngineTest;

TEST_F(TextPresetsTest, FallsBackToTheDefaultLanguageAndThenToTheTag) {
    // An empty text and a null count as missing, so "yes" and "no" come from the default language.
    // Tags are looked up in lower case, which is why "YES" works, and an empty tag has an entry of
    // its own.
    ApplyLocalization(R"({"ok": "Fine", "yes": "", "no": null})",
                      R"({"ok": "好", "yes": "是", "no": "否", "empty_localization_string": "空"})");
    EXPECT_EQ(GetLocalization(InGameText::OK), "Fine");
    EXPECT_EQ(GetDefaultLocalization(InGameText::OK), "好");
    EXPECT_EQ(GetLocalization("YES"), "是");
    EXPECT_EQ(GetLocalization(InGameText::NO), "否");
    EXPECT_EQ(GetLocalization(""), "空");
    EXPECT_EQ(GetLocalization("Nothing"), "-#nothing#-");
    EXPECT_EQ(log.Count("not found tag <nothing>"), 1);

    // With no chosen language the default stands alone, and "ok" from the earlier tables is gone.
    ApplyLocalization(std::nullopt, R"({"yes": "Aye"})");
    EXPECT_EQ(GetLocalization(InGameText::OK), "-#ok#-");
    // An array is refused before anything is replaced, so "Aye" from the previous call is still
    // there.
    EXPECT_ANY_THROW(ApplyLocalization("[1]", "{}"));
    EXPECT_EQ(GetLocalization(InGameText::YES), "Aye");
}

TEST_F(TextPresetsTest, FillsPlacesOnlyWhenItIsGivenArguments) {
    ApplyLocalization(std::nullopt, R"({"progress_format": "{0} of {1}"})");
    EXPECT_EQ(GetLocalization(InGameText::PROGRESS_FORMAT, 2, "five"), "2 of five");
    // Without arguments the text is returned as it stands, braces included. With too few, the
    // places that can be filled are filled, the rest stay visible and an error is logged.
    EXPECT_EQ(GetLocalization(InGameText::PROGRESS_FORMAT), "{0} of {1}");
    log.ExpectError("cannot be filled");
    EXPECT_EQ(GetLocalization(InGameText::PROGRESS_FORMAT, 2), "2 of {1}");
}

TEST_F(TextPresetsTest, TellsHowARaceEnded) {
    // The expected words come from the shipped English texts, so rewording those breaks this test.
    LoadLanguage("English");
    EXPECT_EQ(GetEnumValueLocalization(RaceEndReason::PilotDown), "Pilot down");
    // For a finish the last argument decides the praise, 3 against 2; the mission number 7 appears
    // just in the texts for an abort or a failure.
    EXPECT_EQ(GetLocalizationByRaceEndReason(RaceEndReason::Finish, 7, 3), "Excellent delivery!");
    EXPECT_EQ(GetLocalizationByRaceEndReason(RaceEndReason::Finish, 7, 2), "Good delivery!");
    EXPECT_EQ(GetLocalizationByRaceEndReason(RaceEndReason::RestartWithoutConstructor, 7, 0), "Mission 7 aborted");
    EXPECT_EQ(GetLocalizationByRaceEndReason(RaceEndReason::FuelEmpty, 7, 0), "Mission 7 failed");
}

TEST_F(TextPresetsTest, TranslatesAFixedTextButNeverTakesALabelForATag) {
    ApplyLocalization(R"({"买{0}个": "Buy {0}", "coins": "Coins"})", "{}");
    // The source text, places included, is the key here. A text without an entry comes back
    // unchanged, and so does "coins", although the table has a tag of that name.
    EXPECT_EQ(Translate("买{0}个", 3), "Buy 3");
    EXPECT_EQ(Translate("卖"), "卖");
    EXPECT_EQ(Translate("coins"), "coins");
}

// Each language is checked at start-up for the asked tags, so a tag that the code names but the list lacks could be
// shipped without a text, and shown to the player as "-#tag#-".
TEST_F(TextPresetsTest, EveryTagThatTheCodeNamesIsAmongTheAskedOnes) {
    const auto slurp = [](const std::filesystem::path& file) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    };
    // Matches calls whose first argument is a complete literal, followed by a comma or a closing
    // bracket; a tag put together at run time is not found. As files are read whole, the literal
    // may stand on the line after the bracket.
    const std::regex named(R"re(Get(?:Default)?Localization\(\s*"([^"]+)"\s*[,)])re");
    std::vector<std::string> tags;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Testing::ContentFolder().parent_path() / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        // Needs a named string, because the regex iterators point into it.
        const std::string text = slurp(entry.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator();
             ++match) {
            tags.push_back(Engine::ToLower((*match)[1].str()));
            EXPECT_THAT(AskedTags(), testing::Contains(tags.back())) << "named in " << entry.path().filename();
        }
    }
    // Without this, a wrong folder or a pattern that matches nothing would let the loop pass
    // without a single check.
    EXPECT_THAT(tags, testing::Contains("agenda_reset_countdown")) << "the search finds the tags";

    EXPECT_NO_THROW(RequireEveryAskedTag(slurp(Testing::ContentFolder() / "Config/English.json")));
    EXPECT_THAT([] { RequireEveryAskedTag(R"({"ok": "Fine"})"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(R"(the entry "current_language")")));
}

}  // namespace

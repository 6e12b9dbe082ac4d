#include "core/texts/text_presets.h"

#include "core/texts/translate.h"
#include "support/engine_test.h"

using namespace Quarn;
using namespace Quarn::Presets::TextPresets;

namespace {

using TextPresetsTest = Testing::EngineTest;

TEST_F(TextPresetsTest, FallsBackToTheDefaultLanguageAndThenToTheTag) {
    ApplyLocalization(R"({"ok": "Fine", "yes": "", "no": null})",
                      R"({"ok": "好", "yes": "是", "no": "否", "empty_localization_string": "空"})");
    EXPECT_EQ(GetLocalization(InGameText::OK), "Fine");
    EXPECT_EQ(GetDefaultLocalization(InGameText::OK), "好");
    EXPECT_EQ(GetLocalization("YES"), "是");
    EXPECT_EQ(GetLocalization(InGameText::NO), "否");
    EXPECT_EQ(GetLocalization(""), "空");
    EXPECT_EQ(GetLocalization("Nothing"), "-#nothing#-");
    EXPECT_EQ(log.Count("not found tag <nothing>"), 1);

    ApplyLocalization(std::nullopt, R"({"yes": "Aye"})");
    EXPECT_EQ(GetLocalization(InGameText::OK), "-#ok#-");
    EXPECT_ANY_THROW(ApplyLocalization("[1]", "{}"));
    EXPECT_EQ(GetLocalization(InGameText::YES), "Aye");
}

TEST_F(TextPresetsTest, FillsPlacesOnlyWhenItIsGivenArguments) {
    ApplyLocalization(std::nullopt, R"({"progress_format": "{0} of {1}"})");
    EXPECT_EQ(GetLocalization(InGameText::PROGRESS_FORMAT, 2, "five"), "2 of five");
    EXPECT_EQ(GetLocalization(InGameText::PROGRESS_FORMAT), "{0} of {1}");
    log.ExpectError("cannot be filled");
    EXPECT_EQ(GetLocalization(InGameText::PROGRESS_FORMAT, 2), "2 of {1}");
}

TEST_F(TextPresetsTest, TellsHowARaceEnded) {
    LoadLanguage("English");
    EXPECT_EQ(GetEnumValueLocalization(RaceEndReason::PilotDown), "Pilot down");
    EXPECT_EQ(GetLocalizationByRaceEndReason(RaceEndReason::Finish, 7, 3), "Excellent delivery!");
    EXPECT_EQ(GetLocalizationByRaceEndReason(RaceEndReason::Finish, 7, 2), "Good delivery!");
    EXPECT_EQ(GetLocalizationByRaceEndReason(RaceEndReason::RestartWithoutConstructor, 7, 0), "Mission 7 aborted");
    EXPECT_EQ(GetLocalizationByRaceEndReason(RaceEndReason::FuelEmpty, 7, 0), "Mission 7 failed");
}

TEST_F(TextPresetsTest, TranslatesAFixedTextButNeverTakesALabelForATag) {
    ApplyLocalization(R"({"买{0}个": "Buy {0}", "coins": "Coins"})", "{}");
    EXPECT_EQ(Translate("买{0}个", 3), "Buy 3");
    EXPECT_EQ(Translate("卖"), "卖");
    EXPECT_EQ(Translate("coins"), "coins");
}

}  // namespace

#include "core/texts/text_presets.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "play/player.h"
#include "ui/menus/road_progress.h"
#include "ui/widgets/switcher_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/orvik_audio.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;

class SettingsPlay : public Player {
protected:
    /// Starts again in the garage: a player past the first mission begins there.
    void RestartInGarage() {
        Restart();
        ReachGarage();
    }
    void ReachGarage() {
        WaitForState(IN_MAIN_MENU, 30);
        WaitUntilGone("LoadingScreen");
        // The garage may greet the player with tips and an offer first.
        for (int i = 0; i < 40 && !CanTap("TopPanel/SettingsButton"); ++i) {
            PutAwayAGreeting();
            RunFor(0.5);
        }
    }
    void OpenSettings() {
        TapWhenReady("TopPanel/SettingsButton");
        RunFor(0.6);
    }
    bool IsOn(const std::string& row) { return Find<SwitcherUI>("Settings/" + row + "/Switch").IsOn(); }
    /// Texts of the garage that come from the tables in three ways: a tag, a text set at each opening, a place name.
    std::vector<std::string> GarageTexts() { return {TextOf("PartsButton"), TextOf("Play"), TextOf("Planet")}; }
    void ChooseLanguage(const std::string& language) {
        OpenSettings();
        Tap("Settings/Choose");
        RunFor(0.6);
        Tap("PopUpSelectLanguage/" + language + "/Choose");
        WaitForState(TO_MAIN_MENU_WITH_LANGUAGE_CHANGE);
        ReachGarage();
    }
};

TEST_F(SettingsPlay, EachSwitchSurvivesARestart) {
    WaitForState(WAITING_RUN);
    EarnStarsOnFirstPlanet(6);
    RestartInGarage();

    OpenSettings();
    for (const char* row : {"Sound", "Music", "Replays"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(IsOn(row));
        Tap(std::string("Settings/") + row + "/Switch");
    }
    RestartInGarage();
    EXPECT_TRUE(OrvikAudio::Instance().IsEffectsMute());
    EXPECT_TRUE(OrvikAudio::Instance().IsMusicMute());
    EXPECT_FALSE(Data::CoreData::BasicUserProfile().IsReplaysOn());
    OpenSettings();
    for (const char* row : {"Sound", "Music", "Replays"}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(IsOn(row));
        Tap(std::string("Settings/") + row + "/Switch");
    }
    RestartInGarage();
    OpenSettings();
    for (const char* row : {"Sound", "Music", "Replays"}) EXPECT_TRUE(IsOn(row)) << row;
}

TEST_F(SettingsPlay, TheLanguageSwitchesToChineseAndBackWithTheGarageFollowing) {
    WaitForState(WAITING_RUN);
    EarnStarsOnFirstPlanet(6);
    RestartInGarage();
    const std::vector<std::string> english = GarageTexts();
    EXPECT_EQ(english.front(), "Parts");

    ChooseLanguage("ChineseSimplified");
    const std::vector<std::string> chinese = GarageTexts();
    EXPECT_EQ(chinese.front(), "部件");
    for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(chinese[i], english[i]) << english[i];
    Screenshot("garage_after_language_change");

    // The choice is the player's, and outlives the run.
    RestartInGarage();
    EXPECT_EQ(GarageTexts(), chinese);

    ChooseLanguage("English");
    EXPECT_EQ(GarageTexts(), english);
    EXPECT_EQ(Data::CoreData::BasicUserProfile().PrefLanguage(), "English");
}

TEST_F(SettingsPlay, WithNoChoiceStoredTheSystemsLocaleDecides) {
    WaitForState(WAITING_RUN);
    EXPECT_EQ(Presets::TextPresets::GetLocalization(Presets::InGameText::PARTS), "Parts");
    locale = "zh_CN.UTF-8";
    Restart();
    WaitForState(WAITING_RUN, 30);
    EXPECT_EQ(Presets::TextPresets::GetLocalization(Presets::InGameText::PARTS), "部件");
    EXPECT_EQ(Data::CoreData::BasicUserProfile().PrefLanguage(), "");
}

}  // namespace
}  // namespace Testing

#include <algorithm>
#include <set>

#include "core/texts/text_presets.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "play/player.h"
#include "sdk/lumo_sdk.h"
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
    /// Returns every text that the loading screen showed during the reload.
    std::set<std::string> ChooseLanguage(const std::string& language) {
        OpenSettings();
        Tap("Settings/Choose");
        RunFor(0.6);
        Tap("PopUpSelectLanguage/" + language + "/Choose");
        WaitForState(TO_MAIN_MENU_WITH_LANGUAGE_CHANGE);
        std::set<std::string> loading;
        const bool loaded = RunUntil(
            [&] {
                if (IsVisible("LoadingScreen")) {
                    for (const char* text : {"LoadingScreen/Version", "LoadingScreen/LoadingText"}) {
                        if (IsVisible(text)) loading.insert(TextOf(text));
                    }
                }
                return State() == IN_MAIN_MENU;
            },
            30);
        EXPECT_TRUE(loaded);
        ReachGarage();
        return loading;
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

    // The reload's loading screen already speaks the language chosen.
    // The English texts are plain ASCII; each Chinese one has at least one character outside it.
    const auto speaksChinese = [](const std::string& text) {
        return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    const std::set<std::string> loadingInChinese = ChooseLanguage("ChineseSimplified");
    EXPECT_TRUE(loadingInChinese.contains("版本: " + Lumo::LumoSdk::Instance().GetVersionCode()));
    for (const std::string& text : loadingInChinese) EXPECT_TRUE(speaksChinese(text)) << text;
    const std::vector<std::string> chinese = GarageTexts();
    EXPECT_EQ(chinese.front(), "部件");
    for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(chinese[i], english[i]) << english[i];
    Screenshot("garage_after_language_change");

    // The choice is the player's, and outlives the run.
    RestartInGarage();
    EXPECT_EQ(GarageTexts(), chinese);

    const std::set<std::string> loadingInEnglish = ChooseLanguage("English");
    EXPECT_TRUE(loadingInEnglish.contains("Version: " + Lumo::LumoSdk::Instance().GetVersionCode()));
    for (const std::string& text : loadingInEnglish) EXPECT_FALSE(speaksChinese(text)) << text;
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

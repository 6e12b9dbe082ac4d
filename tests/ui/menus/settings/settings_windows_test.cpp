/*
 * Drives the settings window and the windows reached from it by taps and keys on named paths, then
 * checks what is visible, what was stored and what the game was asked to do. The fixture records
 * game state changes and opened pages, so a test can compare a whole list and thereby also catch
 * extra events. What a channel or a build offers is set through overrides before a window is
 * opened, since the checks look for the effect at the next opening. Animations and closing take
 * time, so most tests settle before they open the next window.
 */
#include "core/settings.h"
#include "core/texts/text_presets.h"
#include "data/game_state/fake_game_modes.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "economy/gift_codes/pop_up_exchange.h"
#include "engine/device/device.h"
#include "sdk/analytics/zozavo_rirar.h"
#include "sdk/channels/class_registry.h"
#include "sdk/channels/dovik_sdk.h"
#include "sdk/lumo_sdk.h"
#include "sdk/toast/toast_gui.h"
#include "ui/menus/settings/gdpr_window.h"
#include "ui/menus/settings/settings_window.h"
#include "ui/menus/wiring.h"
#include "ui/widgets/switcher_ui.h"
#include "ui/window_test.h"
#include "world/audio/orvik_audio.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using GameModes::GameModeState;
using enum GameModes::GameModeState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class SettingsWindowsTest : public WindowTest {
protected:
    // The order matters: the fake game modes are wired before the manager is used, the listeners
    // subscribe, and only then is the menu state set. Clearing the record last drops whatever this
    // setup reported, so a test's expected list holds its own changes alone.
    SettingsWindowsTest() {
        FakeGameModes::Wire();
        _watching = Game().OnGameStateChangeAction.Subscribe(
            [this](GameModeState state, const GameModes::BaseGameModeStateContext*) { states.push_back(state); });
        _pages = Engine::Device::UrlOpened().Subscribe([this](const std::string& url) { opened.push_back(url); });
        Game().SetGameState(IN_MAIN_MENU);
        states.clear();
    }
    // The gift code pop-up is registered by itself, beside the menus' windows, because the
    // Exchange button has to have a window to open.
    void AddViews(UIManager& manager) override {
        AddMenusUiWindows(manager);
        manager.AddWindow<PopUpExchange>(UiWindows::PopUpExchange);
    }

    static GameModes::GameModeManager& Game() { return *GameModes::GameModeManager::Instance(); }
    static Data::UserProfile& Profile() { return Data::CoreData::BasicUserProfile(); }
    // Looks the switch up afresh at each call, so no reference is held across a closing and
    // reopening. The row "Sound" gives the path "Settings/Sound/Switch".
    SwitcherUI& Switch(const std::string& row) { return Find<SwitcherUI>("Settings/" + row + "/Switch"); }

    std::vector<GameModeState> states;
    // Addresses that the device was asked to open, in the order of the taps.
    std::vector<std::string> opened;

private:
    // Declared after the vectors that their callbacks fill, so these handles are destroyed before
    // those vectors are.
    Engine::Subscription _watching;
    Engine::Subscription _pages;
};

TEST_F(SettingsWindowsTest, EachSwitchShowsItsStoredSettingAndStoresATapAtOnce) {
    struct Case {
        const char* row;
        // Reads the setting where the game uses it. For sound and music that is the audio player's
        // mute flag turned round, so these two rows also check that a stored preference reaches
        // the audio.
        std::function<bool()> stored;
        std::function<void(bool)> store;
    };
    const Case cases[] = {
        {"Sound", [] { return !OrvikAudio::Instance().IsEffectsMute(); },
         [](bool on) { BoolPlayerPref::Set(BoolPrefKey::SoundOn, on, true); }},
        {"Music", [] { return !OrvikAudio::Instance().IsMusicMute(); },
         [](bool on) { BoolPlayerPref::Set(BoolPrefKey::MusicOn, on, true); }},
        {"Replays", [] { return Profile().IsReplaysOn(); }, [](bool on) { Profile().SetIsReplaysOn(on); }},
    };
    for (const Case& c : cases) {
        // Starting from both values covers both directions: stored false, a tap gives true; stored
        // true, a tap gives false. True comes last, which is why every setting ends switched off.
        for (const bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.row << " stored " << before);
            c.store(before);
            Open(UiWindows::Settings);
            EXPECT_EQ(Switch(c.row).IsOn(), before);
            // Opening shows what is stored and changes nothing.
            EXPECT_EQ(c.stored(), before);
            Tap("Settings/" + std::string(c.row) + "/Switch");
            // Read while the window is still open, so a setting that was stored only on closing
            // would fail here.
            EXPECT_EQ(c.stored(), !before);
            Tap("Settings/Close");
            Settle();
            // The second opening proves that the switch takes its position from the stored value
            // and not from its default.
            Open(UiWindows::Settings);
            EXPECT_EQ(Switch(c.row).IsOn(), !before);
            Tap("Settings/Close");
            Settle();
        }
    }
    // The last taps switched sound and music off in their stored preferences.
    EXPECT_FALSE(BoolPlayerPref::Get(BoolPrefKey::SoundOn));
    EXPECT_FALSE(BoolPlayerPref::Get(BoolPrefKey::MusicOn));
}

TEST_F(SettingsWindowsTest, RowsAndButtonsShowOnlyWhatTheChannelHas) {
    Open(UiWindows::Settings);
    // The default channel has gift codes and ghosts, but neither recording nor customer service.
    EXPECT_TRUE(IsVisible("Settings/Replays"));
    EXPECT_TRUE(IsVisible("Settings/Exchange"));
    EXPECT_FALSE(IsVisible("Settings/Share"));
    EXPECT_FALSE(IsVisible("Settings/Customer"));
    EXPECT_FALSE(IsVisible("Settings/ManualLogin"));
    EXPECT_FALSE(IsVisible("Settings/Help")) << "it has nothing to do";
    Tap("Settings/Close");
    Settle();

    // A mini game has no ghosts.
    Settings::Override("app.channel", "WeChat");
    Open(UiWindows::Settings);
    EXPECT_FALSE(IsVisible("Settings/Replays"));
    // The sound row shows that the window did open; without it, a closed window would also pass
    // the check on the missing replays row.
    EXPECT_TRUE(IsVisible("Settings/Sound"));
}

TEST_F(SettingsWindowsTest, TheColumnsStartTogetherCloseUpAndKeepTheirPlaceAtEveryOpening) {
    using Bounds = std::map<std::string, Engine::Rect>;
    // Finds every element anew and copies its bounds, so the first measurements stay usable after
    // the interface is rebuilt.
    const auto measure = [this] {
        Bounds bounds;
        for (const char* each : {"Panel", "Switches", "Sound", "Music", "Replays", "Language", "Consent", "About"}) {
            bounds[each] = Find<Engine::UiRect>(std::string("Settings/") + each).WorldBounds();
        }
        return bounds;
    };
    Open(UiWindows::Settings);
    const Bounds first = measure();
    // The gap between two neighbouring rows is the yardstick for all the others. Y grows upward:
    // if Sound spans 300 to 360 and Music 220 to 280, the gap is 20, and the top of Switches must
    // be at 380.
    const float spacing = first.at("Sound").min.y - first.at("Music").max.y;
    EXPECT_GT(spacing, 0);
    EXPECT_NEAR(first.at("Language").max.y, first.at("Sound").max.y, 1) << "the first rows line up";
    EXPECT_NEAR(first.at("Switches").max.y - first.at("Sound").max.y, spacing, 1) << "no room above the switches";
    EXPECT_NEAR(first.at("Replays").min.y - first.at("Switches").min.y, spacing, 1) << "nor below them";
    EXPECT_NEAR(first.at("Language").min.y - first.at("Consent").max.y, spacing, 1) << "the buttons follow closely";
    EXPECT_NEAR(first.at("Consent").min.y - first.at("About").max.y, spacing, 1);

    // Opened again, and in the other language, it is laid out the same.
    for (const std::string language : {"English", Presets::TextPresets::kDefaultLanguage}) {
        SCOPED_TRACE(language);
        Tap("Settings/Close");
        Settle();
        // The English pass only closes and reopens the same interface; the pass in the default
        // language rebuilds it, after the window has been closed.
        if (language != "English") RebuildInterface(language);
        Open(UiWindows::Settings);
        const Bounds again = measure();
        for (const auto& [name, rect] : first) {
            // Only the vertical edges are compared, with a tolerance of one unit; widths and
            // horizontal places are left unchecked.
            EXPECT_NEAR(again.at(name).min.y, rect.min.y, 1) << name;
            EXPECT_NEAR(again.at(name).max.y, rect.max.y, 1) << name;
        }
    }
}

/// A store channel whose publisher records the screen and answers the players.
class RecordingSdk final : public Lumo::DovikSdk {
public:
    bool CanRecord() override { return true; }
    bool HasCustomerService() override { return true; }
    // Counts the call before it picks an outcome, and runs the callback before returning, so a
    // test can look at the result right after the tap.
    void OpenCustomerService(const Lumo::Action& success, const Lumo::Action& fail) override {
        ++opened;
        reachable ? success() : fail();
    }

    // Static because the test registers only the class and holds no object of it. The values
    // outlive a test, so each test that counts must reset them first.
    static inline int opened = 0;
    static inline bool reachable = true;
};

TEST_F(SettingsWindowsTest, AChannelThatRecordsSharesAndOneWithCustomerServiceOpensIt) {
    Lumo::ClassRegistry::AddSdk<RecordingSdk>("Lumo.TamskGoogleSdk");
    Settings::Override("app.channel", "Google");
    // Drops the SDK instance already held, once the class and the channel are in place, so that
    // the next use can take up the recording one.
    Lumo::LumoSdk::SetInstanceNull();
    RecordingSdk::opened = 0;

    Open(UiWindows::Settings);
    ASSERT_TRUE(IsVisible("Settings/Share"));
    EXPECT_FALSE(Switch("Share").IsOn());
    Tap("Settings/Share/Switch");
    EXPECT_TRUE(BoolPlayerPref::Get(BoolPrefKey::ByteDanceShared));

    struct Case {
        bool reachable;
        std::string toast;
    };
    // The successful call goes first, so no failure toast from this loop can still be up when
    // silence is expected.
    for (const Case& c : {Case{true, ""}, Case{false, "Not available right now"}}) {
        SCOPED_TRACE(c.reachable);
        RecordingSdk::reachable = c.reachable;
        RunFor(2);
        Tap("Settings/Customer");
        // The text counts only while a toast is playing; an idle toast reads as empty, whatever it
        // last said.
        EXPECT_EQ(Lumo::ToastGUI::Instance().IsPlaying() ? Lumo::ToastGUI::Instance().TxtContent() : "", c.toast);
    }
    EXPECT_EQ(RecordingSdk::opened, 2);
}

TEST_F(SettingsWindowsTest, TheCopyButtonPutsTheBareDeviceIdOnTheClipboard) {
    Open(UiWindows::Settings);
    const std::string id = Lumo::LumoSdk::Instance().GetDeviceUniqueID();
    // With an empty ID the comparisons below would prove nothing.
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(TextOf("Settings/UserID"), "ID:" + id);
    Tap("Settings/Copy");
    EXPECT_EQ(Engine::Device::ClipboardText(), id);
    EXPECT_EQ(Lumo::ToastGUI::Instance().TxtContent(), "Copied");
}

TEST_F(SettingsWindowsTest, CommunityButtonsShowOnlyForAPageThatTheBuildNames) {
    // The shipped build names no community, so neither button nor their row shows.
    Open(UiWindows::Settings);
    EXPECT_FALSE(IsVisible("Settings/Social"));
    EXPECT_FALSE(IsVisible("Settings/Discord"));
    EXPECT_FALSE(IsVisible("Settings/Reddit"));
    Tap("Settings/Close");
    Settle();

    // The pages are named one at a time, so the next opening shows that one button does not bring
    // the other with it.
    Settings::Override("links.reddit", std::string("https://forum.test/brassmoor"));
    Open(UiWindows::Settings);
    EXPECT_FALSE(IsVisible("Settings/Discord"));
    Tap("Settings/Reddit");
    Tap("Settings/Close");
    Settle();

    Settings::Override("links.discord", std::string("https://chat.test/brassmoor"));
    Open(UiWindows::Settings);
    Tap("Settings/Discord");
    // The record spans both openings, so it also shows that each tap opened its page exactly once.
    EXPECT_THAT(opened, ElementsAre("https://forum.test/brassmoor", "https://chat.test/brassmoor"));
}

TEST_F(SettingsWindowsTest, AWindowOpenedOverTheSettingsClosesThem) {
    struct Case {
        const char* button;
        UiWindows opens;
    };
    for (const Case& c : {Case{"Choose", UiWindows::PopUpSelectLanguage}, Case{"Consent", UiWindows::WithdrawConsent},
                          Case{"Exchange", UiWindows::PopUpExchange}}) {
        SCOPED_TRACE(c.button);
        Open(UiWindows::Settings);
        Tap("Settings/" + std::string(c.button));
        Settle();
        EXPECT_TRUE(IsOpen(c.opens));
        // The settings' own object must be inactive, not merely covered by the window on top.
        EXPECT_FALSE(Manager().GetWindowByType(UiWindows::Settings)->Owner().IsActive());
        TapKey(Engine::Key::Escape);
        Settle();
        EXPECT_FALSE(IsOpen(c.opens));
        // Escape closes the upper window and must not bring the settings back from beneath it.
        EXPECT_FALSE(IsOpen(UiWindows::Settings));
    }
}

TEST_F(SettingsWindowsTest, TheEmptyAreaCloses) {
    Open(UiWindows::Settings);
    // A point close to the corner of the screen, outside the panel.
    TapAt({5, 5});
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::Settings));
}

TEST_F(SettingsWindowsTest, ChoosingALanguageStoresItAndReloadsTheMenuOnlyFromTheMenu) {
    Profile().SetPrefLanguage("English");
    Open(UiWindows::PopUpSelectLanguage);
    // The language shown is marked, and only it.
    EXPECT_TRUE(IsVisible("PopUpSelectLanguage/English/Current"));
    EXPECT_FALSE(IsVisible("PopUpSelectLanguage/ChineseSimplified/Current"));

    Tap("PopUpSelectLanguage/ChineseSimplified/Choose");
    EXPECT_EQ(Profile().PrefLanguage(), "ChineseSimplified");
    // Checked without settling, so the request for the reload has to come from the tap itself.
    EXPECT_THAT(states, ElementsAre(TO_MAIN_MENU_WITH_LANGUAGE_CHANGE));
    // The pop-up stays in view while the screen fades out for the reload, in the language just chosen.
    EXPECT_THAT(VisibleTexts(), Contains(Presets::TextPresets::GetLocalization(Presets::InGameText::LANGUAGE)));
    // The English title must be gone, not just joined by the new one.
    EXPECT_THAT(VisibleTexts(), Not(Contains("Language")));
    EXPECT_TRUE(IsVisible("PopUpSelectLanguage/ChineseSimplified/Current"));
    EXPECT_FALSE(IsVisible("PopUpSelectLanguage/English/Current"));

    // Away from the menu the reload is refused, and the choice is not kept either.
    FakeGameModes::EnterRace();
    // Entering the race may report states of its own; they are dropped here so that the empty list
    // at the end speaks for the refused choice alone.
    states.clear();
    // The pop-up is still open from the first choice, and has to be closed before it can be opened
    // anew.
    Manager().CloseAllWindows();
    Settle();
    Open(UiWindows::PopUpSelectLanguage);
    Tap("PopUpSelectLanguage/English/Choose");
    EXPECT_EQ(Profile().PrefLanguage(), "ChineseSimplified");
    EXPECT_THAT(states, IsEmpty());
}

TEST_F(SettingsWindowsTest, WithdrawingConsentAsksForOneReloadAndKeepingItOnlyCloses) {
    Open(UiWindows::WithdrawConsent);
    // "Yes" keeps the consent: the window closes and no state change is asked for.
    Tap("WithdrawConsent/Yes");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::WithdrawConsent));
    EXPECT_THAT(states, IsEmpty());

    Open(UiWindows::WithdrawConsent);
    Tap("WithdrawConsent/No");
    // The record was not cleared after the first answer, so this single entry covers both: nothing
    // from "Yes", one reload from "No".
    EXPECT_THAT(states, ElementsAre(RELOAD_GAME));
}

TEST_F(SettingsWindowsTest, OnlyAcceptingLeavesTheConsentWindowAndItTellsTheListenersOnce) {
    auto& window = Open<GDPRWindow>(UiWindows::GDPR);
    int accepted = 0;
    bool openWhenTold = false;
    const Engine::Subscription listening = window.OnGDPRAccepted.Subscribe([&] {
        ++accepted;
        // Sampled inside the callback, because the window is closed by the time the test checks
        // it. Listeners must be told while it is still active.
        openWhenTold = window.IsActive();
    });
    // Neither Escape nor a tap outside may count as an answer, so the window has to outlast both.
    TapKey(Engine::Key::Escape);
    TapAt({5, 5});
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::GDPR));
    EXPECT_FALSE(IsVisible("GDPR/PrivacyPolicy"));
    EXPECT_FALSE(IsVisible("GDPR/Consent"));

    RunFor(2);
    Tap("GDPR/Accept");
    Settle();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(openWhenTold);
    EXPECT_FALSE(IsOpen(UiWindows::GDPR));
    EXPECT_GT(Lumo::ZozavoRirar::Instance().StartLoadingTime, 0);

    // A second opening binds the accept button once again, not twice.
    Open(UiWindows::GDPR);
    Tap("GDPR/Accept");
    // The listener is still subscribed, so the count goes from 1 to 2; an accept button bound
    // twice would make it 3.
    EXPECT_EQ(accepted, 2);
}

TEST_F(SettingsWindowsTest, LooksRight) {
    for (const UiWindows id :
         {UiWindows::Settings, UiWindows::PopUpSelectLanguage, UiWindows::GDPR, UiWindows::WithdrawConsent}) {
        SCOPED_TRACE(Engine::EnumName(id));
        ExpectLooksRight(Engine::EnumName(id), [&] {
            Manager().CloseAllWindows();
            // Start-up loads the stored language, which the pop-up marks.
            const bool english =
                Presets::TextPresets::GetLocalization(Presets::InGameText::CURRENT_LANGUAGE) == "English";
            // Stores the language that the texts are in at the moment, so the mark in the pop-up
            // agrees with the language of the picture.
            Profile().SetPrefLanguage(english ? "English" : Presets::TextPresets::kDefaultLanguage);
            Open(id);
        });
    }
    // With every row and button that a channel and a build may offer.
    Settings::Override("links.discord", std::string("https://chat.test/brassmoor"));
    // These overrides come after the loop so that the pictures above show the default channel and
    // build.
    Settings::Override("links.reddit", std::string("https://forum.test/brassmoor"));
    Lumo::ClassRegistry::AddSdk<RecordingSdk>("Lumo.TamskGoogleSdk");
    Settings::Override("app.channel", "Google");
    Lumo::LumoSdk::SetInstanceNull();
    ExpectLooksRight("Settings_EveryRow", [&] {
        Manager().CloseAllWindows();
        Open(UiWindows::Settings);
    });
}

}  // namespace
}  // namespace Testing

/*
 * Drives the hidden tester panel as a person would: taps in a screen corner open it, a code is
 * typed on its keyboard, and the verdict is read from a toast. The code is checked against files
 * that the fixture's server hands out, so a test sets up the file before it submits. Cheat mode in
 * GameConfig decides whether the password view or the pages appear, and a new panel takes its
 * number of taps from it. Tests that submit several codes pause in between, because Answer takes
 * whatever toast is playing.
 */
#include "debug/tester_panel_test.h"

#include "debug/cheat_password_view.h"
#include "sdk/lumo_sdk.h"

namespace Testing {
namespace {

using namespace Quarn;
using Cheat::CheatUI;

TEST_F(TesterPanelTest, EightQuickTapsInTheCornerOpenItOntoThePasswordView) {
    TapCorner(7);
    EXPECT_FALSE(panel->IsOn());
    EXPECT_FALSE(ShowsPasswordView());
    TapCorner();
    EXPECT_TRUE(panel->IsOn());
    EXPECT_TRUE(ShowsPasswordView());
    EXPECT_FALSE(ShowsPages());

    Tap("CheatUI/BtnClose");
    EXPECT_FALSE(panel->IsOn());
    EXPECT_FALSE(IsVisible("CheatUI/Panel/Frame"));
    TapCorner();
    EXPECT_TRUE(panel->IsOn()) << "the taps before it are still queued, and the last eight fit into 2 s";
}

TEST_F(TesterPanelTest, SlowTapsAndTapsOutsideTheCornerDoNotOpenIt) {
    const Engine::Vec2 screen = Engine::Display::Size();
    // Each point misses the corner on one axis only: the first is just past a tenth of the width,
    // the second just short of 85 % of the height.
    for (const Engine::Vec2& outside :
         {Engine::Vec2(0.1f * screen.x + 1, 0.95f * screen.y), Engine::Vec2(0.05f * screen.x, 0.85f * screen.y - 1)}) {
        for (int i = 0; i < 8; ++i) TapAt(outside);
        EXPECT_FALSE(panel->IsOn());
    }
    // Eight taps 0.3 s apart leave at least 7 x 0.3 = 2.1 s between the first and the last, just
    // over the 2 s allowed.
    for (int i = 0; i < 8; ++i) {
        TapCorner();
        RunFor(0.3);
    }
    EXPECT_FALSE(panel->IsOn()) << "eight taps over more than 2 s";
    int quick = 0;
    // The first quick tap still spans seven pauses with the slow ones, so it takes more than one.
    // The cap of 8 makes a panel that stays shut fail the check below instead of looping forever.
    while (!panel->IsOn() && quick < 8) {
        TapCorner();
        ++quick;
    }
    EXPECT_TRUE(panel->IsOn());
    EXPECT_GT(quick, 1) << "the slow taps before still count, but not all of them fit";
}

TEST_F(TesterPanelTest, TapsWhileItIsOpenAreNotCounted) {
    TapCorner(8);
    // Ages the opening taps past 2 s. If the eight taps that follow were counted while the panel
    // is open, the single tap after closing would open it again.
    RunFor(2.5);
    TapCorner(8);
    Tap("CheatUI/BtnClose");
    TapCorner();
    EXPECT_FALSE(panel->IsOn()) << "seven of the last eight taps are old";
}

TEST_F(TesterPanelTest, CheatModeSwitchedOnWithoutNoticeShowsThePagesButKeepsTheTapCount) {
    GameConfig::SetIsCheat(true);
    TapCorner(5);
    EXPECT_FALSE(panel->IsOn()) << "the count changes only with the notice or a new panel";
    TapCorner(3);
    EXPECT_TRUE(ShowsPages());
    EXPECT_FALSE(ShowsPasswordView());
}

TEST_F(TesterPanelTest, TheAdminPasswordLetsATesterInAtOnceAndFiveTapsAfterwards) {
    server.Serve(kPasswordPath, {PasswordFile("Ore77")});
    TapCorner(8);
    Enter("ORE77");
    EXPECT_EQ(Answer(), "password  correct !") << "letters compare without regard to case";
    EXPECT_TRUE(GameConfig::IsCheat());
    EXPECT_TRUE(ShowsPages()) << "without closing the panel";
    EXPECT_FALSE(ShowsPasswordView());
    EXPECT_EQ(CheatUI::CheckTimes(), CheatUI::CHECK_COUNT_CHEAT_ON);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].target, testing::MatchesRegex(std::string(kPasswordPath) + "\\?=[0-9]{18,}"));

    Tap("CheatUI/BtnClose");
    // The restart drops the settings overrides, so the helper sets them again before it makes the
    // new panel.
    RestartWithPanel();
    EXPECT_TRUE(GameConfig::IsCheat()) << "cheat mode is stored";
    TapCorner(4);
    EXPECT_FALSE(panel->IsOn());
    TapCorner();
    EXPECT_TRUE(ShowsPages());
}

TEST_F(TesterPanelTest, TheAccessCodeLetsInADeviceOfTheList) {
    const std::string device = Lumo::LumoSdk::Instance().GetDeviceUniqueID();
    ASSERT_FALSE(device.empty());
    // The device stands between other lines, after an empty one and with CRLF ends, so reading
    // must not stop at the gap or keep the carriage return.
    server.Serve(kDevicesPath, {"0000\r\n\r\n" + device + "\r\nffff"});
    TapCorner(8);
    Enter("GATE42");
    EXPECT_EQ(Answer(), "is white list admin !");
    EXPECT_TRUE(GameConfig::IsCheat());
    EXPECT_TRUE(ShowsPages());
    ASSERT_EQ(server.Requests().size(), 1u) << "the access code never reaches the admin password";
    EXPECT_TRUE(server.Requests()[0].target.starts_with(std::string(kDevicesPath) + "?="));
}

/// Each a device list that does not hold this device as one whole line.
TEST_F(TesterPanelTest, ADeviceListWithoutThisDeviceRefusesIt) {
    const std::string device = Lumo::LumoSdk::Instance().GetDeviceUniqueID();
    TapCorner(8);
    // In turn: bare line feeds do not separate entries, a trailing space spoils the match, letter
    // case counts, and empty lines match nothing.
    for (const std::string& list : {"0000\nffff\n" + device + "\n1111", device + " \r\n1111",
                                    "\r\n" + Engine::ToUpper(device), std::string("\r\n\r\n")}) {
        server.Serve(kDevicesPath, {list});
        Tap("PasswordView/Btn_Clear");
        Enter("GATE42");
        EXPECT_EQ(Answer(), "password not correct !") << list;
        EXPECT_FALSE(GameConfig::IsCheat());
        // Gives the refusal's toast time to end; otherwise Answer could take it for the answer to
        // the next list.
        RunFor(2);
    }
}

TEST_F(TesterPanelTest, AWrongPasswordAnErrorStatusAndAMalformedFileRefuseTheTester) {
    server.Serve(kPasswordPath, {PasswordFile("ORE77")});
    TapCorner(8);
    Enter("ORE78");
    EXPECT_EQ(Answer(), "password not correct !");
    RunFor(2);

    server.Serve(kPasswordPath, {"gone", 500});
    Enter("ORE77");
    EXPECT_EQ(Answer(), "network error!");
    RunFor(2);

    for (const char* malformed : {"", "!!!!", "A"}) {
        server.Serve(kPasswordPath, {malformed});
        Enter("ORE77");
        // The right password is typed, yet a file that cannot be decoded brings neither a toast
        // nor cheat mode, so the wait is expected to run out.
        EXPECT_FALSE(AwaitUntil([] { return !Toast().empty() || GameConfig::IsCheat(); }, 1)) << malformed;
    }
    EXPECT_FALSE(GameConfig::IsCheat());
    EXPECT_TRUE(ShowsPasswordView());
}

TEST_F(TesterPanelTest, TheTypedCodeIsMaskedAndClearBringsTheHintBack) {
    TapCorner(8);
    EXPECT_TRUE(IsVisible("PasswordView/TxtTips"));
    for (const char* key : {"Btn_Char_O", "Btn_Char_R", "Btn_Char_7"}) Tap(std::string("PasswordView/") + key);
    EXPECT_EQ(TextOf("PasswordView/TxtPassword"), "***");
    EXPECT_FALSE(IsVisible("PasswordView/TxtTips"));
    Tap("PasswordView/Btn_Clear");
    EXPECT_EQ(TextOf("PasswordView/TxtPassword"), "");
    EXPECT_TRUE(IsVisible("PasswordView/TxtTips"));

    Tap("PasswordView/Btn_Submit");
    // Leaves time for a request to arrive, so that the empty list below means something.
    RunFor(0.5);
    EXPECT_TRUE(server.Requests().empty()) << "nothing typed, nothing asked";
    EXPECT_EQ(Toast(), "");
}

TEST_F(TesterPanelTest, WithTheShippedSettingsNoCodeLetsAnyoneIn) {
    // Undoes the overrides made in SetUp; UseServer is left out on purpose, and the panel has to
    // be made again.
    RestartGame();
    panel = CheatUI::Create();
    EXPECT_EQ(Settings::Text("testers.host"), "");
    EXPECT_EQ(Settings::Text("panel.accessCode"), "");
    EXPECT_EQ(Cheat::CheatPasswordView::GetNetPasswordUrl(), "");
    TapCorner(8);
    for (const char* code : {"1", "GATE42", "ORE77"}) {
        Tap("PasswordView/Btn_Clear");
        Enter(code);
        EXPECT_EQ(Answer(), "network error!") << code;
        RunFor(2);
    }
    EXPECT_FALSE(GameConfig::IsCheat());
}

TEST_F(TesterPanelTest, LooksRight) {
    // Returns a scene to be built later. The flag is set before Create because a panel takes its
    // number of taps from the mode it is made in.
    const auto show = [this](bool cheat) {
        return [this, cheat] {
            GameConfig::SetIsCheat(cheat);
            panel = CheatUI::Create();
            TapCorner(CheatUI::CheckTimes());
            if (!cheat) Tap("PasswordView/Btn_Char_4");
        };
    };
    ExpectLooksRight("TesterPanelPassword", show(false));
    ExpectLooksRight("TesterPanelPages", show(true));
    ExpectLooksRight("TesterPanelChooser", [this, show] {
        show(true)();
        Tap("PartContent/BtnChangePart");
    });
}

}  // namespace
}  // namespace Testing

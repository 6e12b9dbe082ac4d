#pragma once

#include <string>

#include "core/settings.h"
#include "data/config/game_config.h"
#include "debug/cheat_ui.h"
#include "economy/economy_window_test.h"
#include "engine/base/codec.h"
#include "engine/draw/display.h"
#include "sdk/toast/toast_gui.h"
#include "support/http_server.h"

namespace Testing {

/// The tester panel over the shop's windows, with the testers' files on a real server on loopback.
class TesterPanelTest : public EconomyWindowTest {
protected:
    static constexpr char kDevicesPath[] = "/Games/brassmoor/admin_whitelist.config";
    static constexpr char kPasswordPath[] = "/MusicGames/TestPassword/password_admin.txt";

    void SetUp() override {
        EconomyWindowTest::SetUp();
        UseServer();
        panel = Quarn::Cheat::CheatUI::Create();
    }

    /// The testers' host and an access code, as a tester's settings file gives them.
    void UseServer() {
        Quarn::Settings::Override("testers.host", server.Url());
        Quarn::Settings::Override("panel.accessCode", "Gate42");
    }

    /// Taps in the hidden corner, one after another.
    void TapCorner(int taps = 1) {
        const Engine::Vec2 screen = Engine::Display::Size();
        for (int i = 0; i < taps; ++i) TapAt({0.05f * screen.x, 0.95f * screen.y});
    }
    /// Types on the panel's keyboard and presses Enter.
    void Enter(const std::string& code) {
        for (const char key : code) Tap("PasswordView/Btn_Char_" + std::string(1, key));
        Tap("PasswordView/Btn_Submit");
    }
    /// Waits for the answer's toast.
    std::string Answer() {
        EXPECT_TRUE(AwaitUntil([] { return !Toast().empty(); })) << "no toast came";
        return Toast();
    }
    static std::string Toast() {
        auto& toast = Lumo::ToastGUI::Instance();
        return toast.IsPlaying() ? toast.TxtContent() : "";
    }
    /// What an admin password file holds for a password: its Base64 with the last character put first.
    static std::string PasswordFile(const std::string& password) {
        const std::string base64 = Engine::Codec::ToBase64(password);
        return base64.back() + base64.substr(0, base64.size() - 1);
    }
    bool ShowsPages() { return IsVisible("ModifyView/CurrencyContent"); }
    bool ShowsPasswordView() { return IsVisible("PasswordView/Btn_Submit"); }

    /// Opens the panel as a tester does, and gets in with the admin password.
    void LogIn() {
        server.Serve(kPasswordPath, {PasswordFile("ORE77")});
        TapCorner(Quarn::Cheat::CheatUI::CheckTimes());
        Enter("ORE77");
        ASSERT_EQ(Answer(), "password  correct !");
        ASSERT_TRUE(ShowsPages());
    }
    /// A new run on the same saves, with the panel made anew.
    void RestartWithPanel() {
        RestartGame();
        UseServer();
        panel = Quarn::Cheat::CheatUI::Create();
    }

    HttpServer server;
    Engine::Ref<Quarn::Cheat::CheatUI> panel;
};

}  // namespace Testing

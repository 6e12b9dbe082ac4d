/*
 * Drives the real game through the testers' cheat panel: a loopback server supplies the password
 * file, taps in a screen corner open the panel, and a wrong password is refused before the right
 * one is accepted. Coins set there must survive a restart, after which the panel opens straight on
 * its currency page. Screenshots taken before and after it opens show whether the race behind is
 * dimmed.
 */
#include "core/settings.h"
#include "data/config/game_config.h"
#include "data/service/local_service.h"
#include "debug/cheat_ui.h"
#include "engine/base/codec.h"
#include "engine/draw/display.h"
#include "engine/scene/scenes.h"
#include "play/player.h"
#include "sdk/toast/toast_gui.h"
#include "support/http_server.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;

/// A tester on the real game, with the testers' files on a server on loopback.
class TesterPanelPlay : public Player {
protected:
    void BeforeLaunch() override { Settings::Override("testers.host", server.Url()); }

    // The point scales with the screen: at 1000 by 500 each tap lands at (30, 485).
    void TapCorner(int taps) {
        const Engine::Vec2 screen = Engine::Display::Size();
        for (int i = 0; i < taps; ++i) TapAt({0.03f * screen.x, 0.97f * screen.y});
    }
    // Inactive objects are included, so the panel can be asked whether it is on even while closed.
    // Looking it up on each call avoids holding a reference over the restart.
    static Cheat::CheatUI& Panel() { return *Engine::Scenes::Find<Cheat::CheatUI>(Engine::Inactive::Include); }
    /// How bright the screen's strip left of the panel's frame is, on average.
    static float LeftStripBrightness(const Engine::Picture& shot) {
        float sum = 0;
        int count = 0;
        for (int y = 0; y < shot.size.y; y += 4) {
            // Samples every fourth pixel of the leftmost tenth: a 1280x720 picture gives 32
            // columns by 180 rows. A picture under ten pixels wide would leave nothing to average.
            for (int x = 0; x < shot.size.x / 10; x += 4) {
                const Engine::Color pixel = shot.At({x, y});
                sum += pixel.r + pixel.g + pixel.b;
                ++count;
            }
        }
        return sum / static_cast<float>(3 * count);
    }
    static std::string Toast() {
        auto& toast = Lumo::ToastGUI::Instance();
        // Text counts only while its toast is playing, so an empty result means that none is
        // showing.
        return toast.IsPlaying() ? toast.TxtContent() : "";
    }

    HttpServer server;
};

TEST_F(TesterPanelPlay, ATesterGetsInByTapsAndAPasswordAndStaysOneAfterARestart) {
    const std::string file = Engine::Codec::ToBase64("VEIN9");
    // The served text is the Base64 with its last character moved to the front. Five bytes encode
    // to eight characters ending in '=', so here the padding comes first.
    server.Serve("/MusicGames/TestPassword/password_admin.txt", {file.back() + file.substr(0, file.size() - 1)});
    WaitForState(WAITING_RUN, 30);
    WaitUntilGone("WhiteCover");
    TapCorner(8);
    ASSERT_TRUE(Panel().IsOn());
    for (const char key : std::string("VEIN8")) Tap("PasswordView/Btn_Char_" + std::string(1, key));
    Tap("PasswordView/Btn_Submit");
    ASSERT_TRUE(AwaitUntil([] { return !Toast().empty(); }));
    EXPECT_EQ(Toast(), "password not correct !");
    Tap("PasswordView/Btn_Clear");
    for (const char key : std::string("VEIN9")) Tap("PasswordView/Btn_Char_" + std::string(1, key));
    Tap("PasswordView/Btn_Submit");
    ASSERT_TRUE(AwaitUntil([] { return GameConfig::IsCheat(); }));

    for (const char digit : std::string("4321")) Tap("CurrencyContent/Btn_Num_" + std::string(1, digit));
    Tap("CurrencyContent/Btn_Submit");
    Tap("CheatUI/BtnClose");
    EXPECT_FALSE(Panel().IsOn());
    EXPECT_EQ(State(), WAITING_RUN) << "the race waits as it did";

    Restart();
    WaitForState(WAITING_RUN, 30);
    WaitUntilGone("WhiteCover");
    EXPECT_EQ(Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::COINS).count, 4321);
    // Measured in the same waiting race just before the panel opens, and after the white cover has
    // gone, which would otherwise raise the baseline.
    const float bare = LeftStripBrightness(Engine::Display::Capture());
    TapCorner(5);
    EXPECT_TRUE(Panel().IsOn());
    EXPECT_TRUE(IsVisible("ModifyView/CurrencyContent"));
    // The game beside the frame must be dimmed, not merely have a layer over it that draws nothing.
    EXPECT_LT(LeftStripBrightness(Screenshot("tester_panel_over_the_race")), 0.5f * bare);
}

}  // namespace
}  // namespace Testing

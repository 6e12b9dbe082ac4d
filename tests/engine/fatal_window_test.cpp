#include "engine/fatal_window.h"

#include <fmt/core.h>

#include "engine/draw/display.h"
#include "engine/draw/painter.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

using FatalWindowTest = Testing::EngineTest;

constexpr const char* kMissing =
    "The game's files are incomplete: /home/player/games/brassmoor/share/brassmoor/content/Config/"
    "ChineseSimplified.json is missing. Installing the game again mends this, and keeps the saves.";

// The message that stops the game stands on the game's own panel, under a title and over a button in the player's
// language, and wraps inside the panel on every shape of screen, however long its paths.
TEST_F(FatalWindowTest, SetsTheMessageOnThePanelInThePlayersWordsOnEveryScreen) {
    std::string longest;
    for (int i = 0; i < 5; ++i) longest += std::string(kMissing) + " ";
    struct Case {
        const char* language;
        std::string message;
        const char* title;
        const char* button;
    };
    for (const auto& [language, message, title, button] : {
             Case{"en", kMissing, "The game has to stop", "Quit"},
             Case{"zh", kMissing, "游戏无法继续", "退出"},
             // A language with no words of its own gets the English ones.
             Case{"fr", longest, "The game has to stop", "Quit"},
         }) {
        const FatalWindow window(message, language);
        EXPECT_EQ(window.Title(), title);
        EXPECT_EQ(window.ButtonText(), button);
        EXPECT_EQ(window.Message(), message);
        EXPECT_TRUE(window.MessageFits()) << language;
        for (const Pixels& size : {Pixels(1024, 768), Pixels(1280, 720), Pixels(2520, 1080)}) {
            Display::SetSize(size);
            const Subscription drawing =
                Display::AddOverlay(0, [&](Painter& painter) { window.Draw(painter, Display::Size()); });
            const Picture shot = Display::Capture();
            shot.SavePng(Testing::ShotsFolder() / fmt::format("fatal_window_{}_{}x{}.png", language, size.x, size.y));
            // The button is on the screen, and painted red where a tap finds it.
            const Rect area = window.ButtonArea(Display::Size());
            EXPECT_TRUE(Rect({}, Vec2(size)).Contains(area.min) && Rect({}, Vec2(size)).Contains(area.max - 1.0f));
            const Color paint = shot.At(Pixels(area.min + area.Size() * Vec2(0.08f, 0.4f)));
            EXPECT_GT(paint.r, paint.b + 0.3f) << language << " " << size.x << "x" << size.y;
        }
    }
}

}  // namespace

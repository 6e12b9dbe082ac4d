#include <filesystem>

#include "core/settings.h"
#include "core/texts/translate.h"
#include "data/config/game_config.h"
#include "debug/console/cheat_engine.h"
#include "engine/draw/display.h"
#include "engine/storage/files.h"
#include "play/player.h"
#include "support/http_server.h"

namespace Testing {
namespace {

using namespace Engine;
using Corvane::ConsoleGUIBase;
using Quarn::GameConfig::IsCheat;
using enum Quarn::GameModes::GameModeState;

constexpr char kPassword[] = "Tamper-Gauge-0917";

/// The whole game, with the console reached as a tester reaches it: twelve taps in a top corner, then typing.
class ConsoleGame : public Player {
protected:
    static CheatEngine& Console() { return CheatEngine::Instance(); }

    void ReachTheFirstRace() {
        WaitForState(WAITING_RUN, 30);
        WaitUntilGone("LoadingScreen");
        ASSERT_TRUE(CheatEngine::HasInstance()) << "the start-up made no console";
    }
    void OpenConsole() {
        const Vec2 topRight = Display::Size() - Vec2(20, 20);
        for (int i = 0; i < ConsoleGUIBase::CLICK_COUNT; ++i) TapAt(topRight);
        ASSERT_TRUE(Console().IsOn());
    }
    void Submit(const std::string& line) {
        TapGui(ConsoleGUIBase::CONTROL_NAME_INPUT);
        Type(line);
        TapKey(Key::Enter);
    }
    /// Until the console has answered the last password.
    void AwaitAnswer() {
        const std::string prompt = Quarn::Translate("~请输入管理员密码：");
        ASSERT_TRUE(
            AwaitUntil([&] { return Console().IsPass() || Console().ConsoleMessages().back().Content == prompt; }));
    }
    bool ConsoleShows(const std::string& message) {
        return std::ranges::count(Console().ConsoleMessages(), message, &Corvane::ConsoleMessage::Content) > 0;
    }
};

class ConsolePlay : public ConsoleGame {
protected:
    void BeforeLaunch() override {
        Quarn::Settings::Override("testers.host", server.Url());
        server.Serve("/MusicGames/TestPassword/password.txt", {kPassword});
    }

    HttpServer server;
};

TEST_F(ConsolePlay, ATesterLogsInSwitchesCheatModeAndThePasswordIsKeptNowhere) {
    ReachTheFirstRace();
    OpenConsole();
    Submit(kPassword);
    AwaitAnswer();
    ASSERT_TRUE(Console().IsPass());
    Submit("#open cheat");
    EXPECT_TRUE(IsCheat());
    Screenshot("ConsoleInGame_English");
    TapGui(Console().GetTex(ConsoleGUIBase::TextureNames::Close).Name());
    EXPECT_FALSE(Console().IsOn());

    // Without a keyring the password lasts for the run only; cheat mode is a setting of the player's, and stays.
    locale = "zh_CN";
    Restart();
    ReachTheFirstRace();
    EXPECT_TRUE(IsCheat());
    OpenConsole();
    EXPECT_FALSE(Console().IsPass());
    EXPECT_EQ(Console().ConsoleMessages().back().Content, "~请输入管理员密码：");
    Submit(kPassword);
    AwaitAnswer();
    Submit("#close cheat");
    EXPECT_FALSE(IsCheat());
    Screenshot("ConsoleInGame_ChineseSimplified");
    // Quitting writes everything down.
    StopEngine();

    EXPECT_EQ(log.Count(kPassword), 0) << "the log holds the password";
    int files = 0;
    bool storeIsReadable = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string bytes = Files::Read(entry.path()).value_or("");
        EXPECT_EQ(bytes.find(kPassword), std::string::npos) << entry.path() << " holds the password";
        // The search would see the password if it were there: the store's keys are plain text.
        storeIsReadable = storeIsReadable || bytes.find("CheatMode") != std::string::npos;
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(storeIsReadable);
}

using ShippedConsole = ConsoleGame;

TEST_F(ShippedConsole, NothingThatCanBeTypedTurnsCheatModeOn) {
    ReachTheFirstRace();
    OpenConsole();
    const std::string failed = Quarn::Translate("网络连接失败！");
    for (const char* line : {"#open cheat", "admin", "ABC123", "password", "0000", "#close cheat", "#open cheat"}) {
        SCOPED_TRACE(line);
        Submit(line);
        AwaitAnswer();
        EXPECT_FALSE(Console().IsPass());
        EXPECT_FALSE(IsCheat());
    }
    EXPECT_TRUE(ConsoleShows(failed));
    // A key held down for the console's field does not drive the rover waiting on the start.
    TapGui(ConsoleGUIBase::CONTROL_NAME_INPUT);
    HoldKey(Key::D, 0.5);
    EXPECT_EQ(State(), WAITING_RUN);
    TapGui(Quarn::Translate("快捷指令★"));
    EXPECT_FALSE(Console().FastOptionIsOn());
    EXPECT_TRUE(Console().InputHistory().empty());

    // A reopening tries the last line again, with the same outcome.
    Console().Close();
    RunFor(2.5);
    OpenConsole();
    AwaitAnswer();
    EXPECT_FALSE(Console().IsPass());
    EXPECT_FALSE(IsCheat());
}

}  // namespace
}  // namespace Testing

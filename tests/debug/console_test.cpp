/*
 * Drives the testers' console by taps, keys and typed lines, with a local HTTP server handing out
 * the password file. Twelve quick taps in the top corners open the console; until the login, each
 * submitted line is checked as a password against that file, and afterwards lines are commands
 * such as `#open cheat`. The check runs over later frames, so a test has to wait with
 * `AwaitAnswer` or `LogIn` before it looks at the outcome. The login lasts until the engine
 * restarts, and messages are compared by their exact text and order.
 */
#include <cstring>

#include "core/settings.h"
#include "core/texts/text_presets.h"
#include "data/config/game_config.h"
#include "debug/console/cheat_engine.h"
#include "engine/base/strings.h"
#include "engine/device/keyring.h"
#include "engine/draw/display.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "support/http_server.h"
#include "support/ui_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Corvane::ConsoleGUIBase;
using Quarn::GameConfig::IsCheat;

constexpr char kPasswordPath[] = "/MusicGames/TestPassword/password.txt";
constexpr char kPassword[] = "Quill-Ferrule-4471";

/// The game's console on its own, with the testers' server on loopback holding `kPassword`.
class ConsoleTest : public UiTest {
protected:
    enum class Corner { TopLeft, TopRight };

    void SetUp() override { StartConsole("ChineseSimplified"); }

    /// A new run in that language, with the console made as the start-up makes it.
    void StartConsole(const std::string& language) {
        Preferences::Open();
        Quarn::Presets::TextPresets::LoadLanguage(language);
        Quarn::Settings::Override("testers.host", server.Url());
        server.Serve(kPasswordPath, {kPassword});
        CheatEngine::Instance();
        RunFrames();
    }

    static CheatEngine& Console() { return CheatEngine::Instance(); }

    /// A point well inside the corner's zone of the screen as it is now.
    static Vec2 CornerPoint(Corner corner) {
        // The y axis points up, so the top edge is at `screen.y`: on a 1280x720 screen the right
        // corner gives (1260, 700).
        const Vec2 screen = Display::Size();
        return {corner == Corner::TopLeft ? 20 : screen.x - 20, screen.y - 20};
    }
    /// Taps, each `gap` real seconds after the end of the one before.
    void TapTimes(Vec2 point, int times, double gap = 0) {
        for (int i = 0; i < times; ++i) {
            // No wait before the first tap, so twelve taps have eleven gaps between them.
            if (i > 0) RunFor(gap);
            TapAt(point);
        }
    }
    // `ASSERT_TRUE` needs a function that returns void and leaves just this helper, so the calling
    // test runs on after a failure here.
    void OpenConsole() {
        TapTimes(CornerPoint(Corner::TopRight), ConsoleGUIBase::CLICK_COUNT);
        ASSERT_TRUE(Console().IsOn());
    }
    /// Types the line into the field and presses Enter, as a tester does.
    void Submit(const std::string& line) {
        TapGui(ConsoleGUIBase::CONTROL_NAME_INPUT);
        Type(line);
        TapKey(Key::Enter);
    }
    void LogIn() {
        OpenConsole();
        Submit(kPassword);
        ASSERT_TRUE(AwaitUntil([] { return Console().IsPass(); }));
    }
    /// Waits for the check that the last line started.
    void AwaitAnswer() {
        // A failed check ends by asking for the password again, a good one by setting `IsPass`.
        // With nothing submitted the prompt is still the last message and the wait ends at once,
        // so call this after a line or an opening that starts a check. `back()` needs at least one
        // message, which opening the console supplies.
        ASSERT_TRUE(AwaitUntil(
            [] { return Console().ConsoleMessages().back().Content == "~请输入管理员密码：" || Console().IsPass(); }));
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& message : Console().ConsoleMessages()) texts.push_back(message.Content);
        return texts;
    }
    /// The messages after the first `skip`.
    static std::vector<std::string> MessagesAfter(std::size_t skip) {
        const std::vector<std::string> all = Messages();
        // `std::min` keeps the start inside the list: skipping 10 of 4 messages gives an empty
        // result and not an iterator past the end.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end()};
    }
    /// Fails for each immediate-mode text that does not fit its box, as the painter would set it.
    static void ExpectGuiTextsFit() {
        for (const Gui::Item& item : PerRun<Gui>().Items()) {
            if (item.text.empty()) continue;
            // The bounds include the GUI's scale but the style does not, so the box is scaled back
            // first: 300 pixels at a scale of 1.5 leave 200 for the text.
            const TextLayout set(item.text, item.style, {{}, item.bounds.Size() / item.scale});
            EXPECT_FALSE(set.Overflows())
                << '"' << item.text << "\" overflows at " << Display::Size().x << "x" << Display::Size().y;
        }
    }

    // Belongs to the fixture and not to an engine run, so it goes on serving when a test restarts
    // the engine.
    HttpServer server;
};

TEST_F(ConsoleTest, OpensAfterTwelveQuickTapsInTheTopCorners) {
    struct Case {
        const char* name;
        int left;
        int right;
        double gap;
        bool opens;
    };
    // A tap and its release take 0.04 s, so a gap of 0.14 s puts the twelfth tap 1.98 s after the first.
    const Case cases[] = {
        {"eleven", 11, 0, 0, false},         {"twelve", 12, 0, 0, true},       {"both corners", 5, 7, 0, true},
        {"just in time", 12, 0, 0.14, true}, {"too slow", 12, 0, 0.16, false},
    };
    // Both corners feed one count, so 5 + 7 taps are enough. At a gap of 0.16 s the twelfth tap
    // comes 11 × 0.2 = 2.2 s after the first, which is too late.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TapTimes(CornerPoint(Corner::TopLeft), test.left, test.gap);
        // `TapTimes` puts no gap before its first tap, so the step from one corner to the other
        // needs its own.
        if (test.left > 0 && test.right > 0) RunFor(test.gap);
        TapTimes(CornerPoint(Corner::TopRight), test.right, test.gap);
        EXPECT_EQ(Console().IsOn(), test.opens);
        Console().Close();
        // Long enough for a new burst.
        RunFor(2.5);
    }
}

TEST_F(ConsoleTest, APauseStartsTheCountAgainAndTapsElsewhereAreNotCounted) {
    TapTimes(CornerPoint(Corner::TopLeft), 6);
    RunFor(2.1);
    // 6 + 11 = 17 taps have been made by now, but the pause dropped the first six, so one more is
    // needed to reach twelve.
    TapTimes(CornerPoint(Corner::TopLeft), 11);
    EXPECT_FALSE(Console().IsOn());
    TapTimes(CornerPoint(Corner::TopLeft), 1);
    EXPECT_TRUE(Console().IsOn());
    Console().Close();

    RunFor(2.5);
    const Vec2 screen = Display::Size();
    // One pixel beyond the zone's width, then below its height, then the middle of the top edge.
    // These taps count for nothing, so no pause is needed between the points.
    for (const Vec2& outside : {Vec2(ConsoleGUIBase::TOUCH_AREA_WIDTH + 1, screen.y - 20), Vec2(20, screen.y - 110),
                                Vec2(screen.x / 2, screen.y - 20)}) {
        TapTimes(outside, ConsoleGUIBase::CLICK_COUNT);
        EXPECT_FALSE(Console().IsOn()) << outside.x << ", " << outside.y;
    }
}

TEST_F(ConsoleTest, TheTapZonesFollowTheCornersWhenTheScreenIsResized) {
    // Taken before the resize, since `CornerPoint` works from the size at the time of the call.
    const Vec2 oldTopRight = CornerPoint(Corner::TopRight);
    Resize(1920, 1200);
    // The corner's zone of the old size now lies inside the screen, where nothing opens the console.
    TapTimes(oldTopRight, ConsoleGUIBase::CLICK_COUNT);
    EXPECT_FALSE(Console().IsOn());
    RunFor(2.5);
    for (const Corner corner : {Corner::TopLeft, Corner::TopRight}) {
        TapTimes(CornerPoint(corner), ConsoleGUIBase::CLICK_COUNT);
        EXPECT_TRUE(Console().IsOn());
        Console().Close();
        RunFor(2.5);
    }
}

TEST_F(ConsoleTest, WhileOpenItDarkensTheGameAndTakesItsPointers) {
    Object& game = Object::Create("Game");
    game.Add<Canvas>(0);
    Object& button = UiRect::Create("Button", &game).Stretch().Owner();
    button.Add<Image>(Color::White());
    int clicks = 0;
    const Subscription counting = button.Add<Button>().Clicked.Subscribe([&] { ++clicks; });
    const Vec2 beside(40, 40);
    TapAt(beside);
    ASSERT_EQ(clicks, 1);
    const Color bright = Screenshot("ConsoleClosed").At(Pixels(beside));

    OpenConsole();
    // Read after the opening, because the corner taps land on the stretched button until the
    // console is open and raise the count themselves.
    const int before = clicks;
    TapAt(beside);
    EXPECT_EQ(clicks, before);
    EXPECT_LT(Screenshot("ConsoleOpen").At(Pixels(beside)).r, bright.r * 0.5f);
    Console().Close();
    TapAt(beside);
    EXPECT_EQ(clicks, before + 1);
}

TEST_F(ConsoleTest, LogsInWithThePasswordFileAndSwitchesCheatModeByCommands) {
    OpenConsole();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"~激活控制台", "~请输入管理员密码："}));
    TapGui(ConsoleGUIBase::CONTROL_NAME_INPUT);
    Type(kPassword);
    EXPECT_FALSE(ShowsText(kPassword)) << "the field shows the password";
    TapKey(Key::Enter);
    AwaitAnswer();
    // The two messages from the opening are skipped. The typed line is echoed as one star per
    // character, followed by the steps of the check: connecting, checking, connected.
    EXPECT_EQ(MessagesAfter(2), (std::vector<std::string>{std::string(std::strlen(kPassword), '*'),
                                                          "~正在连接服务器,请稍等...", "~校验密码", "~连接成功"}));
    EXPECT_TRUE(Console().IsPass());
    // The password must not enter the history, where the Up key would bring it back in plain text.
    EXPECT_TRUE(Console().InputHistory().empty());
    // An assert, because the next line would index an empty list if no request had arrived.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, kPasswordPath);

    Submit("#open cheat");
    EXPECT_TRUE(IsCheat());
    EXPECT_EQ(Messages().back(), "~开启作弊器,下次更新页面时生效");
    Submit("#close cheat");
    EXPECT_FALSE(IsCheat());
    EXPECT_EQ(Messages().back(), "~关闭作弊器");
    // Two spaces make it another line, which switches nothing but is still kept in the history.
    Submit("#open  cheat");
    EXPECT_FALSE(IsCheat()) << "only the exact command counts";
    EXPECT_EQ(Console().InputHistory(), (std::vector<std::string>{"#open cheat", "#close cheat", "#open  cheat"}));
    for (const std::string& text : VisibleTexts()) EXPECT_FALSE(Contains(text, kPassword)) << text;

    // The login lasts for the run: closing and reopening asks for nothing.
    TapGui(Console().GetTex(ConsoleGUIBase::TextureNames::Close).Name());
    EXPECT_FALSE(Console().IsOn());
    const std::size_t before = Messages().size();
    OpenConsole();
    EXPECT_TRUE(Console().IsPass());
    EXPECT_EQ(Messages().size(), before);
}

TEST_F(ConsoleTest, AWrongPasswordStaysCachedAndIsTriedAgainAtTheNextOpening) {
    // A trailing line break makes it another password.
    server.Serve(kPasswordPath, {std::string(kPassword) + "\n"});
    OpenConsole();
    Submit(kPassword);
    AwaitAnswer();
    // The four messages skipped are the two from the opening, the masked line and the connecting
    // notice.
    EXPECT_EQ(MessagesAfter(4), (std::vector<std::string>{"~校验密码", "~密码错误", "~请输入管理员密码："}));
    EXPECT_EQ(Console().GetCachePassword(), kPassword);

    Console().Close();
    const std::size_t before = Messages().size();
    OpenConsole();
    AwaitAnswer();
    // Opening alone starts the check of the cached password, so no masked line comes before the
    // connecting notice this time.
    EXPECT_EQ(MessagesAfter(before),
              (std::vector<std::string>{"~正在连接服务器,请稍等...", "~校验密码", "~密码错误", "~请输入管理员密码："}));
    EXPECT_FALSE(Console().IsPass());
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ConsoleTest, NoServerAndNoPasswordLetAnybodyIn) {
    HttpServer selfSigned(HttpServer::Security::SelfSigned);
    selfSigned.Serve(kPasswordPath, {kPassword});
    struct Case {
        const char* name;
        std::string host;
        HttpServer::Reply reply;
        const char* verdict;
    };
    // The first four rows fail on the way to the file, although the reply they name holds the
    // right password. The last one connects and gets an empty text, which is reported as a wrong
    // password and not as a failed connection.
    const Case cases[] = {
        {"no host", "", {kPassword}, "网络连接失败！"},
        {"nobody listens", HttpServer::DeadUrl(), {kPassword}, "网络连接失败！"},
        {"an error status", server.Url(), {kPassword, 500}, "网络连接失败！"},
        {"a certificate nobody vouches for", selfSigned.Url(), {kPassword}, "网络连接失败！"},
        {"an empty file", server.Url(), {""}, "~密码错误"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Quarn::Settings::Override("testers.host", test.host);
        server.Serve(kPasswordPath, test.reply);
        if (!Console().IsOn()) OpenConsole();
        const std::size_t before = Messages().size();
        Submit(kPassword);
        AwaitAnswer();
        const std::vector<std::string> answer = MessagesAfter(before);
        EXPECT_THAT(answer, testing::Contains(test.verdict));
        EXPECT_EQ(answer.back(), "~请输入管理员密码：");
        EXPECT_FALSE(Console().IsPass());
    }
    // A blank line is no attempt at all.
    const std::size_t before = Messages().size();
    Submit("   ");
    EXPECT_EQ(Messages().size(), before);
    EXPECT_TRUE(Console().InputText().empty());
}

TEST_F(ConsoleTest, CommandsBeforeTheLoginAreOnlyPasswordAttempts) {
    server.Serve(kPasswordPath, {"", 404});
    OpenConsole();
    // Before the login a command is masked and checked like a password: `#open cheat` has 11
    // characters and shows as 11 stars. It must neither run nor enter the history.
    for (const char* line : {"#open cheat", "#close cheat"}) {
        Submit(line);
        AwaitAnswer();
    }
    EXPECT_FALSE(IsCheat());
    EXPECT_TRUE(Console().InputHistory().empty());
    EXPECT_THAT(Messages(), testing::Contains("***********"));
    EXPECT_THAT(Messages(), testing::Not(testing::Contains("#open cheat")));

    const std::size_t before = Messages().size();
    // The shortcuts stay shut until the login and answer with a notice that nobody is logged in.
    TapGui("快捷指令★");
    EXPECT_FALSE(Console().FastOptionIsOn());
    EXPECT_EQ(MessagesAfter(before), (std::vector<std::string>{"~未登录"}));
}

TEST_F(ConsoleTest, UpAndDownWalkTheHistory) {
    LogIn();
    TapGui(ConsoleGUIBase::CONTROL_NAME_INPUT);
    TapKey(Key::Up);
    EXPECT_EQ(Console().InputText(), "") << "an empty history recalls nothing";
    Submit("A");
    Submit("B");
    const auto recall = [this](Key key) {
        TapKey(key);
        return Console().InputText();
    };
    // The walk starts at the newest line and stops at the oldest, so a third Up still gives `A`.
    EXPECT_EQ(recall(Key::Up), "B");
    EXPECT_EQ(recall(Key::Up), "A");
    EXPECT_EQ(recall(Key::Up), "A");
    EXPECT_EQ(recall(Key::Down), "B");
    // An edited line starts the walk again from the newest one.
    TapKey(Key::Up);
    Type("x");
    EXPECT_EQ(Console().InputText(), "Ax");
    EXPECT_EQ(recall(Key::Up), "B");
    // The buttons do the same.
    TapGui("上一条记录▲");
    EXPECT_EQ(Console().InputText(), "A");
    TapGui("下一条记录▼");
    EXPECT_EQ(Console().InputText(), "B");
}

TEST_F(ConsoleTest, TheHistoryAndTheMessagesKeepOnlyTheNewest) {
    LogIn();
    // One line more than the limit of 50 pushes out the oldest, which leaves 2 to 51.
    for (int i = 1; i <= ConsoleGUIBase::CACHE_INPUT_HISTORY_COUNT + 1; ++i) Console().MessageInput(std::to_string(i));
    ASSERT_EQ(std::ssize(Console().InputHistory()), ConsoleGUIBase::CACHE_INPUT_HISTORY_COUNT);
    EXPECT_EQ(Console().InputHistory().front(), "2");
    EXPECT_EQ(Console().InputHistory().back(), "51");

    // Earlier messages would count towards the limit and shift which one is dropped first.
    Console().ClearConsoleMessages();
    for (int i = 1; i <= ConsoleGUIBase::CACHE_CONSOLE_MESSAGE_COUNT + 1; ++i) {
        Console().AddNormalMessage(std::to_string(i));
    }
    ASSERT_EQ(std::ssize(Messages()), ConsoleGUIBase::CACHE_CONSOLE_MESSAGE_COUNT);
    EXPECT_EQ(Messages().front(), "2");
    RunFrames();
    TapGui("清空控制台");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ConsoleTest, AFastOptionWaitsInTheFieldUntilItIsSubmitted) {
    LogIn();
    TapGui("快捷指令★");
    ASSERT_TRUE(Console().FastOptionIsOn());
    // The list is drawn in a frame after the tap that opens it, so its entries cannot be tapped
    // before one has run.
    RunFrames();
    TapGui("#open cheat");
    EXPECT_FALSE(Console().FastOptionIsOn());
    EXPECT_EQ(Console().InputText(), "#open cheat");
    EXPECT_FALSE(IsCheat());
    RunFrames();
    TapGui("Enter");
    EXPECT_TRUE(IsCheat());

    TapGui("快捷指令★");
    RunFrames();
    // With the list open, the close button shuts the list and leaves the console itself open.
    TapGui(Console().GetTex(ConsoleGUIBase::TextureNames::Close).Name());
    EXPECT_FALSE(Console().FastOptionIsOn());
    EXPECT_TRUE(Console().IsOn());
}

TEST_F(ConsoleTest, APasswordLeftInThePreferencesMovesToTheKeyring) {
    // `SetUp` has already made the console, so the old entry has to be picked up at the opening.
    // No line is typed: the login succeeds with the stored password, which is then gone from the
    // preferences.
    Preferences::SetString(ConsoleGUIBase::KEY_CONSOLE_PASSWORD, kPassword);
    OpenConsole();
    AwaitAnswer();
    EXPECT_TRUE(Console().IsPass());
    EXPECT_FALSE(Preferences::Has(ConsoleGUIBase::KEY_CONSOLE_PASSWORD));
    EXPECT_EQ(Keyring::Get(ConsoleGUIBase::KEY_CONSOLE_PASSWORD), kPassword);
}

TEST_F(ConsoleTest, LooksRight) {
    for (const char* language : {"ChineseSimplified", "English"}) {
        SCOPED_TRACE(language);
        // Ends the run begun by `SetUp` or by the previous language, and with it the login and the
        // history.
        RestartEngine();
        StartConsole(language);
        for (const auto& [size, shape] : {std::pair{Pixels{1280, 720}, "16x9"}, std::pair{Pixels{1024, 768}, "4x3"},
                                          std::pair{Pixels{2520, 1080}, "21x9"}}) {
            Display::SetSize(size);
            RunFrames();
            // The login and the command are needed once per language, as both outlast a change of
            // the screen size. The command gives the pictures a history and an answer to show.
            if (!Console().IsOn()) LogIn();
            if (!Console().FastOptionIsOn() && Console().InputHistory().empty()) Submit("#open cheat");
            RunFrames();
            ExpectGuiTextsFit();
            ExpectControlsApart();
            Screenshot(std::string("Console_") + language + "_" + shape);
            Console().OpenFastOption();
            RunFrames(2);
            ExpectGuiTextsFit();
            ExpectControlsApart();
            Screenshot(std::string("ConsoleShortcuts_") + language + "_" + shape);
            Console().CloseFastOption();
        }
    }
}

}  // namespace
}  // namespace Testing

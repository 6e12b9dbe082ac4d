#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/type_name.h"
#include "debug/console/console_message.h"
#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/draw/sprite.h"
#include "engine/input/key.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "engine/ui/gui.h"

namespace Corvane {

/// What every text console of the game shares: it is drawn in immediate mode over everything, opens after a burst of
/// 12 taps within 2 seconds in either top corner of the screen, lays a dark layer over the game's interface that takes
/// all pointers, asks once a run for an admin password, and then hands each submitted line to `OnInputSuccess`.
///
/// The typed password is kept only in the desktop's keyring (in memory where there is none): it is masked in the field
/// and in the messages, never added to the history, and never logged. Use a concrete console through
/// `ConsoleGUI<T>::Instance()`. Layout is in design units with the origin at the top left, fitted to the screen. The
/// taps are counted and the console drawn in the immediate-mode pass, so a concrete console has the engine's
/// `OnUpdate` to itself.
class ConsoleGUIBase : public Engine::Component {
public:
    /// Where the password comes from: a value of the build, or the text found at an address.
    NESTED_NAMED_ENUM(LoginMode, LocalPassword = 0, NetPassword = 1);
    /// The pictures of the console. Nothing draws the bin.
    NESTED_NAMED_ENUM(TextureNames, Square = 0, Square2 = 1, Close = 2, Bin = 3);

    /// The tap zones, in pixels.
    static constexpr float TOUCH_AREA_WIDTH = 100;
    static constexpr float TOUCH_AREA_HEIGHT = 100;
    /// The burst of taps must fit into less than this many real seconds.
    static constexpr float CHECK_TIME = 2.0f;
    static constexpr int CLICK_COUNT = 12;
    static constexpr int CACHE_INPUT_HISTORY_COUNT = 50;
    static constexpr int CACHE_CONSOLE_MESSAGE_COUNT = 1000;
    static constexpr char CONTROL_NAME_INPUT[] = "CONTROL_NAME_INPUT";
    /// The trailing blank is part of the key under which earlier builds kept the password.
    static constexpr char KEY_CONSOLE_PASSWORD[] = "KEY_CONSOLE_PASSWORD ";
    /// Stands for each character of a password wherever it would show.
    static constexpr char kMaskCharacter = '*';

    static constexpr Engine::Color COLOR_GUI_BG{0, 0, 0, 0.6f};
    static constexpr Engine::Color COLOR_BG_BOTTOM{0.15f, 0.15f, 0.15f, 1};
    static constexpr Engine::Color CONSOLE_COLOR_BG{0, 0, 0, 0.3f};
    static constexpr Engine::Color COLOR_BG{0.16f, 0.2f, 0.28f, 1};
    static constexpr Engine::Color COLOR_BTN{0.33f, 0.41f, 0.58f, 1};
    static constexpr Engine::Color COLOR_BTN_SPECIAL{0.16f, 0.74f, 0.38f, 1};
    static constexpr Engine::Color COLOR_BTN_RED{0.87f, 0.31f, 0.27f, 1};

    /// Design sizes of the console and of the fast-option panel.
    static constexpr float _consoleWidth = 600;
    static constexpr float _consoleHeight = 500;
    static constexpr float _fastInputWidth = 600;
    static constexpr float _fastInputHeight = 800;

    /// How a design area is laid on the screen: scaled by `scale`, then moved `offset` pixels from the top left.
    struct DrawingTransform {
        Engine::Vec2 offset;
        float scale = 1;
    };
    /// The largest scale that leaves a margin of a tenth of the screen, and at least 100 pixels, on each axis, with
    /// the area centred.
    static DrawingTransform CalculateMatrix4X4(float designWidth, float designHeight);

    void Open();
    /// The login of this run stays.
    void Close();
    bool IsOn() const { return _isOn; }
    bool FastOptionIsOn() const { return _fastOptionIsOn; }
    /// Whether a password has been accepted in this run.
    bool IsPass() const { return _isPass; }

    void AddConsoleMessage(std::string content, ConsoleMessageType type);
    void AddSpecialMessage(std::string content) { AddConsoleMessage(std::move(content), ConsoleMessageType::Special); }
    void AddErrorMessage(std::string content) { AddConsoleMessage(std::move(content), ConsoleMessageType::Error); }
    void AddNormalMessage(std::string content) { AddConsoleMessage(std::move(content), ConsoleMessageType::Normal); }
    void ClearConsoleMessages();
    /// Oldest first, at most `CACHE_CONSOLE_MESSAGE_COUNT`.
    const std::vector<ConsoleMessage>& ConsoleMessages() const { return _consoleMessages; }

    /// Submits a line, as Enter does: before the login it is a password attempt, afterwards a command.
    void MessageInput(std::string content);
    /// What the input field holds.
    const std::string& InputText() const { return _inputTxt; }
    /// Lines submitted after the login, oldest first, at most `CACHE_INPUT_HISTORY_COUNT`.
    const std::vector<std::string>& InputHistory() const { return _cacheInputHistory; }
    /// Up and Down: the field takes the older or the newer line of the history.
    void PreviewLastHistory();
    void PreviewNextHistory();
    /// Browsing starts again from the newest line once the recalled one has been edited.
    void TryResetPreviewIndex();

    /// Only after the login.
    void OpenFastOption();
    void CloseFastOption() { _fastOptionIsOn = false; }

    /// Caches the password, whatever comes of it, and checks it.
    void Connect(const std::string& password);
    /// The check itself: an empty expected password never matches.
    void ConnectSuccess(const std::string& expected);
    void ConnectFail();
    /// Empty when none. A password left in the preferences by an earlier build is moved to the keyring here.
    std::string GetCachePassword() const;
    bool HasCachePassword() const { return !GetCachePassword().empty(); }

    /// In screen pixels from the bottom left; they follow the screen's size.
    const Engine::Rect& TouchArea() const { return _touchArea; }
    const Engine::Rect& TouchAreaRight() const { return _touchAreaRight; }

    /// Empty when the console has no logo.
    const Engine::Sprite& Logo();
    const Engine::Sprite& GetTex(TextureNames name);
    const Engine::Sprite& operator[](TextureNames name) { return GetTex(name); }

protected:
    /// Once, when the console is made: the tap zones, and a life across scenes.
    virtual void Init();
    /// Once the console's object is first active: greets the tester.
    void OnCreate() override;
    /// The name of the logo's sprite; empty for the title text instead.
    virtual std::string LogoSprite() const = 0;
    virtual LoginMode GetLoginMode() const = 0;
    virtual std::string GetLocalPassword() const = 0;
    /// Empty when the build names no server, which is told as a network failure.
    virtual std::string GetNetPasswordUrl() const = 0;
    virtual std::vector<std::string> GetFastOptions() const = 0;
    /// Without a login, tries the cached password or asks for one.
    virtual void OnOpen();
    virtual void OnClose() {}
    /// Shows the line, masked before the login, and before the login checks it as a password.
    virtual void OnInputSuccess(const std::string& input);

    /// Whether the key went down in this frame.
    static bool GetKeyDown(Engine::Key key);
    /// The Square picture stretched over the area, tinted.
    void DrawSquareBg(Engine::Gui& gui, const Engine::GuiArea& rect, Engine::Color colour);
    /// A face of Square, or of Square2 under the pointer, tinted. True in the frame in which it is clicked.
    bool DrawButton(Engine::Gui& gui, const Engine::GuiArea& rect, const std::string& title, Engine::Color tint);
    bool DrawButton(Engine::Gui& gui, const Engine::GuiArea& rect, const std::string& title, Engine::Color tint,
                    const Engine::TextStyle& style);
    bool DrawButton(Engine::Gui& gui, const Engine::GuiArea& rect, TextureNames icon, Engine::Color tint);

private:
    /// A style's look before the screen's scale.
    struct Styles {
        Engine::TextStyle consoleTxt;
        Engine::TextStyle inputField;
        Engine::TextStyle button;
        Engine::TextStyle leftButton;
        Engine::TextStyle labelCenter;
    };

    void Describe(Engine::Gui& gui);
    void CountTaps();
    void AddClick(double time);
    void PlaceTouchAreas();
    void RebuildMessages();
    void DrawConsole(Engine::Gui& gui);
    void DrawFastOptions(Engine::Gui& gui);
    const Styles& GetStyles();
    /// The screen rectangle of a design area, as the immediate mode will place it.
    Engine::Rect OnScreen(const Engine::GuiArea& area) const;
    void TryShowCanvasBlocking();
    void TryCloseCanvasBlocking();
    Engine::Routine IELoadAsync(std::string url, std::function<void(const std::string&)> success,
                                std::function<void()> fail);

    std::optional<Styles> _styles;
    std::optional<Engine::Sprite> _logo;
    std::map<TextureNames, Engine::Sprite> _textures;
    std::string _inputTxt;
    std::string _sb;
    /// Of `_sb` in the message panel, measured when it is rebuilt.
    float _sbHeight = 0;
    bool _isOn = false;
    bool _fastOptionIsOn = false;
    std::vector<std::string> _cacheInputHistory;
    int _previewHistoryIndex = 0;
    bool _triggerMoveCursorLineEnd = false;
    std::vector<ConsoleMessage> _consoleMessages;
    Engine::Vec2 _scroll;
    bool _triggerMessageChanged = false;
    Engine::Rect _touchArea;
    Engine::Rect _touchAreaRight;
    std::vector<double> _clicks;
    Engine::Vec2 _fastOptionScroll;
    bool _isPass = false;
    Engine::Ref<Engine::Object> _canvas;
    std::optional<std::vector<std::string>> _fastOptions;
    /// The transform that the immediate mode draws with now, and the shift of an open scroll view.
    DrawingTransform _drawing;
    Engine::Vec2 _scrolled;
};

/// A concrete console T derives from `ConsoleGUI<T>`; there is one of each per run.
template <class T>
class ConsoleGUI : public ConsoleGUIBase {
public:
    /// Made on first use, on an object named after T that outlives scene changes.
    static T& Instance() {
        const std::scoped_lock lock(_lock());
        if (!Stored()) CreateOn(Engine::Object::Create(CoreToolkit::ShortTypeName(typeid(T))));
        return *Stored();
    }
    /// Puts the console on `target`, unless there is one.
    static void CreateInstance(Engine::Object& target) {
        const std::scoped_lock lock(_lock());
        if (!Stored()) CreateOn(target);
    }
    static bool HasInstance() {
        const std::scoped_lock lock(_lock());
        return static_cast<bool>(Stored());
    }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Stored() { return Engine::PerRun<Slot>().instance; }
    static void CreateOn(Engine::Object& target) {
        T& console = target.Add<T>();
        Stored() = console;
        static_cast<ConsoleGUI&>(console).Init();
    }
    static std::recursive_mutex& _lock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

}  // namespace Corvane

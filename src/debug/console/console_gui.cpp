/*
 * Runs the console's state: the tap burst that opens it, the login, the messages and the input
 * history. One callback in each immediate-mode frame counts taps while the console is closed and
 * draws it while it is open. A submitted line goes through `MessageInput` to `OnInputSuccess`, and
 * before the login on to `Connect`, which stores the password and then compares it with the
 * expected one, at once or when the server has answered. Changes to the messages rebuild a single
 * rich text and leave flags that the drawing code picks up at its next pass.
 */
#include "debug/console/console_gui.h"

#include <algorithm>
#include <stdexcept>

#include "core/texts/translate.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/device/keyring.h"
#include "engine/draw/display.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Corvane {

using namespace Engine;
using Quarn::Translate;

namespace {

/// Above every canvas of the game and the tester panel, and below the toasts, so that the console's notices show.
constexpr int kBlockingOrder = 20000;
/// Of the immediate mode, for the same reason.
constexpr int kDrawingOrder = 20000;

std::string ColourOf(ConsoleMessageType type) {
    switch (type) {
        case ConsoleMessageType::Input: return "#ffce45";
        case ConsoleMessageType::Normal: return "#ffffff";
        case ConsoleMessageType::Special: return "#39e274";
        case ConsoleMessageType::Error: return "#dd4f43";
    }
    throw std::out_of_range("ConsoleGUI: no colour for the message type " + std::to_string(static_cast<int>(type)));
}

/// One mask character for each character, not byte, of the text.
std::string Masked(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so the two bytes of
    // "é" give one mask character.
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
    return std::string(static_cast<std::size_t>(characters), ConsoleGUIBase::kMaskCharacter);
}

template <class T>
void KeepNewest(std::vector<T>& list, std::size_t limit) {
    // Drops from the front: with 51 lines and a limit of 50, the oldest one goes.
    if (list.size() > limit) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(limit));
}

}  // namespace

// The margin is the total for both sides of an axis. An 800 by 600 screen gives up 100 pixels on
// each, so a 600 by 500 area gets min(700 / 600, 500 / 500) = 1 and the offset (100, 50).
ConsoleGUIBase::DrawingTransform ConsoleGUIBase::CalculateMatrix4X4(float designWidth, float designHeight) {
    const Vec2 screen = Display::Size();
    const float scale = std::min((screen.x - std::max(0.1f * screen.x, 100.0f)) / designWidth,
                                 (screen.y - std::max(0.1f * screen.y, 100.0f)) / designHeight);
    return {(screen - Vec2(designWidth, designHeight) * scale) / 2.0f, scale};
}

void ConsoleGUIBase::Init() {
    PlaceTouchAreas();
    // The zones belong in the corners of the screen as it is now, not as it was when the console was made.
    Keep(Display::Resized().Subscribe([this] { PlaceTouchAreas(); }));
    Owner().KeepAcrossScenes();
    Keep(Gui::EachFrame([this](Gui& gui) { Describe(gui); }, kDrawingOrder));
}

void ConsoleGUIBase::OnCreate() {
    AddSpecialMessage(Translate("~激活控制台"));
}

void ConsoleGUIBase::PlaceTouchAreas() {
    const Vec2 screen = Display::Size();
    const Vec2 size(TOUCH_AREA_WIDTH, TOUCH_AREA_HEIGHT);
    // The y axis points up here, so the top corners lie at the large y: on an 800 by 600 screen
    // this zone spans x 0 to 100 and y 500 to 600.
    _touchArea = {{0, screen.y - size.y}, {size.x, screen.y}};
    _touchAreaRight = {{screen.x - size.x, screen.y - size.y}, screen};
}

void ConsoleGUIBase::Describe(Gui& gui) {
    // Comes before the test of `_isOn`, so the tap that completes a burst shows the console in the
    // same pass.
    CountTaps();
    if (!_isOn) return;
    _fastOptionIsOn ? DrawFastOptions(gui) : DrawConsole(gui);
    // Undoes the console's offset and scale, so that they do not carry over to what is drawn after
    // it.
    gui.SetTransform({}, 1);
}

void ConsoleGUIBase::CountTaps() {
    if (_isOn) return;
    const double now = Time::Real();
    if (Input::WasPointerPressed()) {
        const Vec2 at = Input::PointerPosition();
        if (_touchArea.Contains(at) || _touchAreaRight.Contains(at)) AddClick(now);
    }
    // A pause longer than the whole window makes the earlier taps useless, as no burst could still
    // include them.
    if (!_clicks.empty() && now - _clicks.back() > CHECK_TIME) _clicks.clear();
}

void ConsoleGUIBase::AddClick(double time) {
    _clicks.push_back(time);
    KeepNewest(_clicks, CLICK_COUNT);
    // Twelve taps have eleven gaps between them: at 0.15 seconds apart they span 1.65 and open the
    // console, at 0.2 they span 2.2 and do not. As the list keeps the newest twelve, a slow start
    // does not spoil a fast burst that follows it.
    if (std::ssize(_clicks) == CLICK_COUNT && _clicks.back() - _clicks.front() < CHECK_TIME) Open();
}

void ConsoleGUIBase::Open() {
    TryShowCanvasBlocking();
    _clicks.clear();
    _isOn = true;
    _fastOptionIsOn = false;
    // Comes last, so that an override finds the console already open and may change that state
    // itself.
    OnOpen();
}

void ConsoleGUIBase::Close() {
    TryCloseCanvasBlocking();
    _isOn = false;
    _fastOptionIsOn = false;
    OnClose();
}

void ConsoleGUIBase::TryShowCanvasBlocking() {
    // The layer is built at the first opening and afterwards just switched on and off.
    if (!_canvas) {
        Object& canvas = Object::Create("Canvas", &Owner());
        canvas.Add<Canvas>(kBlockingOrder);
        UiRect::Create("Panel", &canvas).Stretch().Owner().Add<Image>(COLOR_GUI_BG);
        _canvas = canvas;
    }
    _canvas->SetActive(true);
}

void ConsoleGUIBase::TryCloseCanvasBlocking() {
    if (_canvas) _canvas->SetActive(false);
}

void ConsoleGUIBase::OnOpen() {
    // Without a login, each opening tries the stored password again, even one that was refused
    // before, since a refusal does not erase it.
    if (_isPass) return;
    const std::string cached = GetCachePassword();
    if (cached.empty()) return AddSpecialMessage(Translate("~请输入管理员密码："));
    Connect(cached);
}

void ConsoleGUIBase::AddConsoleMessage(std::string content, ConsoleMessageType type) {
    _consoleMessages.push_back({std::move(content), type});
    KeepNewest(_consoleMessages, CACHE_CONSOLE_MESSAGE_COUNT);
    RebuildMessages();
}

void ConsoleGUIBase::ClearConsoleMessages() {
    _consoleMessages.clear();
    RebuildMessages();
}

// Colours each message by its type and joins them all. A height of zero makes the next drawing
// measure the text again, and the flag makes it scroll to the end. Any change to
// `_consoleMessages` has to be followed by this call, or the panel keeps showing the old text.
void ConsoleGUIBase::RebuildMessages() {
    _sb.clear();
    for (const ConsoleMessage& message : _consoleMessages) {
        _sb += "<color=" + ColourOf(message.Type) + ">" + message.Content + "</color>\n";
    }
    _sb += "\n\n";
    _sbHeight = 0;
    _triggerMessageChanged = true;
}

// A copy, as it is given the input line itself, which it clears first.
void ConsoleGUIBase::MessageInput(std::string content) {  // NOLINT(performance-unnecessary-value-param)
    _inputTxt.clear();
    // Trimming serves this test alone: a line that is not blank is passed on with its outer
    // blanks.
    if (Trim(content).empty()) return;
    // A line typed before the login is a password, which stays out of the history.
    if (_isPass) {
        _cacheInputHistory.push_back(content);
        KeepNewest(_cacheInputHistory, CACHE_INPUT_HISTORY_COUNT);
    }
    // An index equal to the size means that no line is recalled, so the next Up gives the newest
    // one.
    _previewHistoryIndex = static_cast<int>(_cacheInputHistory.size());
    OnInputSuccess(content);
}

void ConsoleGUIBase::OnInputSuccess(const std::string& input) {
    // Has to come before `Connect`, which can complete the login at once and would then have the
    // password shown unmasked.
    AddConsoleMessage(_isPass ? input : Masked(input), ConsoleMessageType::Input);
    if (!_isPass) Connect(input);
}

void ConsoleGUIBase::TryResetPreviewIndex() {
    const int count = static_cast<int>(_cacheInputHistory.size());
    if (_previewHistoryIndex >= 0 && _previewHistoryIndex < count &&
        _inputTxt != _cacheInputHistory[static_cast<std::size_t>(_previewHistoryIndex)]) {
        _previewHistoryIndex = count;
    }
}

void ConsoleGUIBase::PreviewLastHistory() {
    TryResetPreviewIndex();
    const int count = static_cast<int>(_cacheInputHistory.size());
    _previewHistoryIndex = std::clamp(_previewHistoryIndex, 0, count);
    const int previous = _previewHistoryIndex - 1;
    if (previous < 0 || previous >= count) return;
    _inputTxt = _cacheInputHistory[static_cast<std::size_t>(previous)];
    _triggerMoveCursorLineEnd = true;
    _previewHistoryIndex = previous;
}

void ConsoleGUIBase::PreviewNextHistory() {
    TryResetPreviewIndex();
    const int count = static_cast<int>(_cacheInputHistory.size());
    _previewHistoryIndex = std::clamp(_previewHistoryIndex, 0, count);
    const int next = _previewHistoryIndex + 1;
    // At the newest line there is nothing further: the field keeps that line and is not emptied.
    if (next < 0 || next >= count) return;
    _inputTxt = _cacheInputHistory[static_cast<std::size_t>(next)];
    _triggerMoveCursorLineEnd = true;
    _previewHistoryIndex = next;
}

void ConsoleGUIBase::OpenFastOption() {
    if (!_isPass) return AddErrorMessage(Translate("~未登录"));
    _fastOptionIsOn = true;
}

std::string ConsoleGUIBase::GetCachePassword() const {
    if (auto kept = Keyring::Get(KEY_CONSOLE_PASSWORD)) return std::move(*kept);
    if (!Preferences::Has(KEY_CONSOLE_PASSWORD)) return {};
    // An earlier build kept it in the preferences, in the clear: it moves to the keyring, and leaves the disk.
    std::string legacy = Preferences::GetString(KEY_CONSOLE_PASSWORD);
    // Stored before the old entry is deleted, so that the password is not held by neither store in
    // between.
    Keyring::Set(KEY_CONSOLE_PASSWORD, legacy);
    Preferences::Delete(KEY_CONSOLE_PASSWORD);
    Preferences::Flush();
    return legacy;
}

void ConsoleGUIBase::Connect(const std::string& password) {
    // Has to precede the check, because `ConnectSuccess` compares against the stored password and
    // is not given this one. For the same reason, a server's answer is judged against whatever is
    // stored when it arrives.
    Keyring::Set(KEY_CONSOLE_PASSWORD, password);
    switch (GetLoginMode()) {
        case LoginMode::LocalPassword: return ConnectSuccess(GetLocalPassword());
        case LoginMode::NetPassword:
            AddSpecialMessage(Translate("~正在连接服务器,请稍等..."));
            StartRoutine(IELoadAsync(
                GetNetPasswordUrl(), [this](const std::string& text) { ConnectSuccess(text); },
                [this] { ConnectFail(); }));
            return;
    }
    throw std::out_of_range("ConsoleGUI: no login mode " + std::to_string(static_cast<int>(GetLoginMode())));
}

// The parameters are taken by value because the coroutine outlives the call: references to the
// caller's temporaries would dangle after the first suspension.
Routine ConsoleGUIBase::IELoadAsync(std::string url, std::function<void(const std::string&)> success,
                                    std::function<void()> fail) {
    // Without a server of the build's there is nowhere to ask, which is a network failure too.
    if (!Http::IsWebAddress(url)) {
        fail();
        co_return;
    }
    std::optional<Http::Response> answer;
    // The callback writes into the local `answer`. The subscription is held in the coroutine's
    // frame for the whole wait and, being declared later, is destroyed before the variable it
    // writes to.
    const Subscription request =
        Http::Send({.url = std::move(url)}, [&answer](const Http::Response& response) { answer = response; });
    co_await Until([&answer] { return answer.has_value(); });
    // The body is a password: only the failure is told.
    if (!answer->Succeeded()) {
        Log::Warning("ConsoleGUI: the password file cannot be fetched: " + answer->error);
        fail();
        co_return;
    }
    success(answer->body);
}

void ConsoleGUIBase::ConnectSuccess(const std::string& expected) {
    AddSpecialMessage(Translate("~校验密码"));
    // An unset password, or an empty file, admits nobody.
    if (expected.empty() || expected != GetCachePassword()) {
        AddErrorMessage(Translate("~密码错误"));
        AddSpecialMessage(Translate("~请输入管理员密码："));
        return;
    }
    AddSpecialMessage(Translate("~连接成功"));
    _isPass = true;
}

// Leaves the stored password in place, so the next opening tries it again without any typing.
void ConsoleGUIBase::ConnectFail() {
    AddErrorMessage(Translate("网络连接失败！"));
    AddSpecialMessage(Translate("~请输入管理员密码："));
}

bool ConsoleGUIBase::GetKeyDown(Key key) {
    return Input::WasPressed(key);
}

}  // namespace Corvane

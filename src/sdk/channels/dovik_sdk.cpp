/*
 * Passes the game's SDK calls to the manager behind `DovikManagerPort`, logging along the way.
 * `OnCreate` gives the manager its answers; those about the account come back through
 * `OnLoginResult` and `OnLoginOut`. Adverts take another path: each show call sends reporters that
 * pass the advert's events to the matching handler of `LumoADListener`. Whether an advert is ready
 * and which channel this is are asked anew each time, with nothing remembered here.
 */
#include "sdk/channels/dovik_sdk.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "sdk/adverts/lumo_ad_listener.h"
#include "sdk/channels/dovik_manager.h"
#include "sdk/records/orvik_json.h"

namespace Lumo {

using namespace Engine;

namespace {

void Say(std::string_view pattern, const auto&... arguments) {
    LumoSdk::Log("[DovikSdk] " + Format(pattern, arguments...));
}

template <class T>
T Answer(std::string_view pattern, T value) {
    Say(pattern, value);
    return value;
}

/// An answer of the manager that is logged in both languages, and then acted on.
Action Logged(Log::Level level, const char* chinese, const char* english, Action then = {}) {
    // Only the pointers to the two texts are copied, so the texts must outlive the answer, as
    // literals do. `then` runs after both lines are written.
    return [=, then = std::move(then)] {
        Log::Write(level, chinese);
        Log::Write(level, english);
        Call(then);
    };
}

// The closures keep a reference to the handler, not a copy, so it has to outlive whatever the
// manager does with them.
DovikAdReporters ReportersOf(IADResultHandlerInvoker& handler) {
    return {
        .showSuccess = [&handler] { handler.InvokeOnShowSuccess(); },
        .showFail = [&handler] { handler.InvokeOnShowFail(); },
        .clicked = [&handler] { handler.InvokeOnAdClicked(); },
        .closed = [&handler] { handler.InvokeOnAdClosed(); },
    };
}

/// The service takes only numbers and texts.
Json ToReportData(const KVItems& items) {
    Json data = Json::object();
    for (const auto& [key, item] : items) {
        // Truth values become texts, and an item without a value becomes 1 so that its key still
        // appears: `vip` false and `seen` missing give `{"vip": "false", "seen": 1}`.
        if (const bool* truth = std::get_if<bool>(&item.value)) {
            data[key] = *truth ? "true" : "false";
        } else {
            data[key] = item.IsMissing() ? Json(1) : item.ToJson();
        }
    }
    return data;
}

}  // namespace

// The analyser loses the handlers handed through the port and reports them leaked at the end of the function; the
// answers own them.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void DovikSdk::OnCreate() {
    using enum Log::Level;
    Log::Info("[DovikSdk] OnCreate...");
    // The two init answers are only logged, since `InitSdk` does not wait for them. A switched
    // account counts as a successful login, so role data is submitted for it too. The answers hold
    // `this`, so this object must live as long as the manager may call them.
    DovikManagerPort->SetAnswers({
        .initSucceeded = Logged(Info, "初始化成功，登录游戏", "SDK Initialization succeeded. Login to the game"),
        .initFailed = Logged(Error, "SDK初始化失败！", "SDK initialization failed!"),
        .loginSucceeded = Logged(Info, "登录成功,进入游戏...", "Login successful, enter the game...",
                                 [this] { OnLoginResult(true); }),
        .loginFailed = Logged(Error, "登录失败！", "Login failed!", [this] { OnLoginResult(false); }),
        .accountSwitched =
            Logged(Error, "切换账号成功！", "Account switching succeeded", [this] { OnLoginResult(true); }),
        .loggedOut = Logged(Error, "登出账号成功！", "Account logout succeeded", [this] { OnLoginOut(); }),
    });
    Log::Info("[DovikSdk] OnCreate Done!");
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void DovikSdk::InitSdk(const Action& success, const Action&) {
    Say("InitSdk 成功");
    Call(success);
}

void DovikSdk::Login(const Action& success, const Action& fail) {
    Say("Login...");
    // Stored before the manager is called, because it may answer from inside `Login`, as
    // `LocalDovikManager` does, and `OnLoginResult` needs the handlers by then.
    _loginSuccess.Complete = success;
    _loginFail.Complete = fail;
    DovikManagerPort->Login();
    OnLoginResult(true);
}

void DovikSdk::OnLoginResult(bool result) {
    (result ? _loginSuccess : _loginFail).Invoke(true);
    if (result) DovikManagerPort->SubmitRoleData({.roleID = Device::UniqueId()});
    // Both are dropped whichever ran, so a later answer does not reach the callbacks of a login
    // already settled.
    _loginSuccess.Clear();
    _loginFail.Clear();
}

void DovikSdk::OnLoginOut() {
    Say("OnLoginOut");
    const ChannelName channel = GetChannelName();
    // On other channels a logout is merely logged. On these two the quit is requested whether or
    // not the manager supports its own exit.
    if (channel != ChannelName::_4399 && channel != ChannelName::_4399_AD) return;
    Say("_4399,_4399_AD 特殊处理，登出时杀掉游戏进程");
    if (IsSupportExitRetention()) Exit();
    Runtime::Current().RequestQuit();
}

void DovikSdk::ShowVideo(const std::string& sceneName, const Action& success, const Action& fail) {
    Say("ShowVideo sceneName：{0}", sceneName);
    DovikManagerPort->ShowVideo(success, fail, ReportersOf(LumoADListener::Instance().VideoHandler));
}

bool DovikSdk::HasVideo() {
    return Answer("HasVideo flag：{0}", DovikManagerPort->IsVideoReady());
}

bool DovikSdk::HasInters() {
    return Answer("HasInters flag:{0}", DovikManagerPort->IsIntersReady());
}

bool DovikSdk::HasBigNative() {
    return Answer("HasBigNative flag:{0}", DovikManagerPort->IsBigNativeReady());
}

void DovikSdk::ShowInters(const std::string& scene, const Action& onClose) {
    Say("ShowInters scene:{0}", scene);
    DovikAdReporters reporters = ReportersOf(LumoADListener::Instance().InterHandler);
    // Wraps the listener's report so that `onClose` runs after it. The old closure is copied into
    // the capture before the field is overwritten; reading the field at call time would find this
    // closure itself.
    reporters.closed = [report = reporters.closed, onClose] {
        report();
        Call(onClose);
    };
    DovikManagerPort->ShowInters(std::move(reporters));
}

void DovikSdk::ShowBanner(BannerType bannerType) {
    // The manager expects the number as text, "0" for the bottom and "1" for the top, so the
    // values of `BannerType` have to match.
    const std::string position = std::to_string(static_cast<int>(bannerType));
    Say("ShowBanner arg：{0}", position);
    DovikManagerPort->ShowBanner(position, ReportersOf(LumoADListener::Instance().BannerHandler));
}

void DovikSdk::HideBanner() {
    Say("HideBanner");
    DovikManagerPort->HideBanner();
}

void DovikSdk::ShowBigNative(const std::string& scene) {
    Say("ShowBigNative scene:{0}", scene);
    DovikManagerPort->ShowBigNative(ReportersOf(LumoADListener::Instance().BigNativeHandler));
}

void DovikSdk::HideBigNative() {
    Say("HideBigNative");
    DovikManagerPort->HideBigNative();
}

void DovikSdk::ShowFloatIconAd(float posX, float posY) {
    Say("ShowFloatIconAd posX：{0} posY:{1}", posX, posY);
    DovikManagerPort->ShowFloatIcon(posX, posY, ReportersOf(LumoADListener::Instance().FloatIconHandler));
}

void DovikSdk::HideFloatIcon() {
    Say("HideFloatIcon");
    DovikManagerPort->HideFloatIcon();
}

bool DovikSdk::IsSupportExitRetention() {
    return Answer("isSupportExit flag:{0}", DovikManagerPort->IsSupportExit());
}

void DovikSdk::PopUpExitRetention() {
    Say("PopUpExitRetention");
    DovikManagerPort->Exit();
}

bool DovikSdk::HasExit() {
    Say("HasExit 返回true");
    return true;
}

void DovikSdk::Exit() {
    Say("Exit");
    DovikManagerPort->Exit();
}

bool DovikSdk::CanGift() {
    Say("CanGift result:true ");
    return true;
}

ChannelName DovikSdk::GetChannelName() {
    // The number is cast without a lookup: 1007 becomes `Oppo`, and the -1 of `LocalDovikManager`
    // becomes `Unknown`. A number that `ChannelName` does not list equals none of its names.
    return Answer("GetChannelName result:{0}", static_cast<ChannelName>(DovikManagerPort->ChannelValue()));
}

bool DovikSdk::HasGameCounsel() {
    const ChannelName channel = GetChannelName();
    return channel != ChannelName::HuaWei_Sea && channel != ChannelName::Honor_Sea;
}

bool DovikSdk::HasMoreGame() {
    return Answer("HasMoreGame flag:{0} ", GetChannelName() == ChannelName::Oppo);
}

void DovikSdk::OpenMoreGame() {
    Say("OpenMoreGame");
    DovikManagerPort->OpenMoreGame();
}

bool DovikSdk::GetSpecialGameSwitch() {
    return Answer("GetSpecialGameSwitch result：{0}", DovikManagerPort->CustomSwitch());
}

void DovikSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    constexpr const char* kMethod = "ReportEvent";
    Say("Track eventName：{0} items:{1} level:{2}", eventName, items.ToJson(), level);
    const Json report{{"eventName", eventName}, {"data", ToReportData(items)}, {"level", static_cast<int>(level)}};
    LumoSdk::Log(Format("Call methodName:{0}", kMethod));
    // The whole report travels as one JSON text, because `CallActivity` takes a single argument
    // besides the method's name.
    DovikManagerPort->CallActivity(kMethod, OrvikJson::ToJson(report));
}

void DovikSdk::TrackUserProperty(const KVItems& items) {
    Say("TrackUserProperty items:{0}", items.ToJson());
    DovikManagerPort->SetUserProperty(OrvikJson::ToJson(ToReportData(items)));
}

}  // namespace Lumo

/*
 * Routes adverts, analytics, device queries, network requests, recording and archive calls to the
 * SDK object of the build's channel, with a fallback where that object is absent. Init chooses the
 * archive, looks for the debug marker and then builds the channel SDK from a table keyed by
 * channel; methods that need the channel test `_sdk` first. Switches and events live in one shared
 * set behind static accessors, while the last advert's callbacks are kept in the object for
 * channels that report their results back here. Network fallbacks use `_network`, which exists
 * from construction, and archive calls look at `_localArchive` before they turn to the channel.
 */
#include "sdk/lumo_sdk.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/draw/display.h"
#include "engine/scene/time.h"
#include "sdk/archive/local_host_cloud_archive_server.h"
#include "sdk/channels/class_registry.h"
#include "sdk/channels/demo_sdk.h"
#include "sdk/config/platform.h"
#include "sdk/records/orvik_json.h"
#include "sdk/toast/toast_gui.h"

namespace Lumo {

using namespace Engine;

namespace {

constexpr int kArchiveSyncSeconds = 30;
// Pivots are numbered row by row from the upper left, so dividing by this gives the row and the
// remainder gives the column.
constexpr unsigned kPivotsInARow = 3;

// The static accessors return references into this one set, so callers assign the switches and
// subscribe to the events directly. Logging starts off and user property reports start on.
struct Statics {
    bool logMode = false;
    bool userPropertyIsEnable = true;
    Event<> videoRewardSuccess;
    Event<bool> iosPauseGame;
    Event<> recordComplete;
    Event<> cloudArchiveSyncBegin;
    Event<> cloudArchiveSyncEnd;
};

// Null when the channel has no row in the table. Callers must handle that: Init treats it as
// having no cloud archive, BuildChannelSdk falls back to DemoSdk and GetVersionCode writes
// "unknown". The pointer stays valid because the table is a constant static.
const LumoSdk::SDKBindingItem* FindBinding(AppChannel channel) {
    const auto found = LumoSdk::SdkBindings().find(channel);
    return found == LumoSdk::SdkBindings().end() ? nullptr : &found->second;
}

// Both parameters are taken by value, so the callback lives in the coroutine's own frame until the
// wait is over. A reference could dangle once the caller has returned.
Routine CallAfter(float seconds, Action callback) {
    co_await Seconds(seconds);
    Call(callback);
}

// Covers two cases alike: no channel SDK, and a channel that answers with an empty id.
std::string OrDeviceId(const std::string& id) {
    return id.empty() ? Device::UniqueId() : id;
}

}  // namespace

// The network tools are made here and not in Init, so requests still work when building the
// channel SDK throws.
LumoSdk::LumoSdk() : _network(std::make_unique<NetworkTools>(*this)) {}

// Defined here because the header only forward-declares BaseSdk and NetworkTools, and unique_ptr
// needs the complete types to delete them.
LumoSdk::~LumoSdk() = default;

// Classes are named by text and looked up at run time, so a row may name a class that the build
// does not have. Two channels may share a class, as the two ByteDanceMiniGame rows do, and then
// differ only in the abbreviation that goes into the version code. The map is built on the first
// call and never changes after it.
const std::map<AppChannel, LumoSdk::SDKBindingItem>& LumoSdk::SdkBindings() {
    using enum AppChannel;
    static const std::map<AppChannel, SDKBindingItem> bindings{
        {WeChat, {"Lumo.WXSdk", true, "w"}},
        {WeChat_Zibro, {"Lumo.WXZibroSdk", false, "w2"}},
        {WeChat_Quillo, {"Lumo.WXQuillo", true, "w3"}},
        {VivoMini, {"Lumo.VivoMiniSdk", true, "v"}},
        {Vivo_Zibro, {"Lumo.VivoZibroSdk", false, "v2"}},
        {Vivo_Quillo, {"Lumo.VivoQuillo", true, "v3"}},
        {OppoMini, {"Lumo.OppoMiniSdk", true, "o"}},
        {Oppo_Zibro, {"Lumo.OppoZibroSdk", false, "o2"}},
        {Oppo_Quillo, {"Lumo.OppoQuillo", true, "o3"}},
        {Google, {"Lumo.TamskGoogleSdk", false, "g"}},
        {FendraGoogle, {"Lumo.FendraGoogleSdk", true, "g2"}},
        {Dovik, {"Lumo.DovikSdk", false, "a"}},
        {ByteDanceMiniGame, {"Lumo.ByteDanceSdk", true, "d"}},
        {ByteDanceMiniGameIOS, {"Lumo.ByteDanceSdk", true, "di"}},
        {Douyin_Quillo_Android, {"Lumo.DouyinQuillo", true, "d2"}},
        {Douyin_Quillo_IOS, {"Lumo.DouyinQuillo", true, "di2"}},
        {IOSInland, {"Lumo.IOSSdkInstance", false, "ii"}},
        {IOSOverseas, {"Lumo.IOSSdkInstance", false, "io"}},
        {IOS_Plenn_China, {"Lumo.IOSPlennSdk", false, "ipc"}},
        {IOS_Plenn_Sea, {"Lumo.IOSPlennSdk", false, "ips"}},
        {Test, {"Lumo.LumoTestSdk", false, "t"}},
    };
    return bindings;
}

const ClassInfo* LumoSdk::GetTypeByFullName(std::string_view fullName) {
    return ClassRegistry::Find(fullName);
}

bool& LumoSdk::LOG_MODE() {
    return PerRun<Statics>().logMode;
}

// The switch is tested here, after the caller has built its text, so a Format in the argument
// costs its time even while logging is off.
void LumoSdk::Log(std::string_view conent) {
    if (LOG_MODE()) Log::Info("[LUMO_UNITY] " + std::string(conent));
}

bool& LumoSdk::UserPropertyIsEnable() {
    return PerRun<Statics>().userPropertyIsEnable;
}

Event<>& LumoSdk::OnVideoRewardSuccessEvent() {
    return PerRun<Statics>().videoRewardSuccess;
}

Event<bool>& LumoSdk::OnIOSPauseGameEvent() {
    return PerRun<Statics>().iosPauseGame;
}

Event<>& LumoSdk::OnRecordCompleteEvent() {
    return PerRun<Statics>().recordComplete;
}

Event<>& LumoSdk::OnCloudArchiveSyncBeginEvent() {
    return PerRun<Statics>().cloudArchiveSyncBegin;
}

Event<>& LumoSdk::OnCloudArchiveSyncEndEvent() {
    return PerRun<Statics>().cloudArchiveSyncEnd;
}

// Start-up, the build and the device

void LumoSdk::Init() {
    Owner().KeepAcrossScenes();
    const SDKBindingItem* binding = FindBinding(Channel());
    // A channel without a row counts as one without a cloud archive. The local server is started
    // before the channel SDK is built, so it is there even if that build throws.
    if (!binding || !binding->IsSupportCloudArchive) {
        Log(Format("[LumoSdk] 渠道：{0} 不支持云存档功能改用本地云存档服务器", Channel()));
        _localArchive = LocalHostCloudArchiveServer::Instance();
        _localArchive->StartServer(kArchiveSyncSeconds);
    }
    Log::Info(Format("[LumoSdk] Channel:{0}", Channel()));
    // Checked before BuildChannelSdk, so that anything logged through `Log` while the channel SDK
    // is made and created is already written.
    if (Platform::HasDebugMarker(Platform::kDevice, Runtime::Current().Options().dataFolder)) {
        Log::Info("[LumoSdk] Found the debug marker: logging is on");
        LOG_MODE() = true;
    }
    BuildChannelSdk();
}

// A channel with a row must have its class in the build, otherwise this throws; a channel without
// a row gets DemoSdk instead.
void LumoSdk::BuildChannelSdk() {
    if (const SDKBindingItem* binding = FindBinding(Channel())) {
        const ClassInfo* type = GetTypeByFullName(binding->ClassFullName);
        Log::Info(Format("[LUMO_UNITY_TOOL] 构建sdk实例 {0}", type ? type->FullName : ""));
        // Throwing before the assignment leaves `_sdk` null, which is the state that the fallbacks
        // in the other methods test for. A registered class without a CreateSdk function is
        // refused in the same way as a missing one.
        if (!type || !type->CreateSdk) {
            throw std::runtime_error(Format("This build has no channel SDK {0}", binding->ClassFullName));
        }
        _sdk = type->CreateSdk();
    } else {
        Log::Error(Format("未绑定SDK Class Channel:{0} 采用默认实现：DemoSdk", Channel()));
        _sdk = std::make_unique<DemoSdk>();
    }
    // Runs after `_sdk` is set, so a method of this object called during OnCreate is already
    // handed on to the channel.
    _sdk->OnCreate();
}

void LumoSdk::WaitTo(float time, Action callback) {
    StartRoutine(CallAfter(time, std::move(callback)));
}

std::string LumoSdk::GetVersionCode() const {
    const SDKBindingItem* binding = FindBinding(Channel());
    // The third part is the abbreviation from the bindings table: "a" in 1.0.0.230830_a_release is
    // the one for Dovik. The build type's name is put in lower case.
    std::string code = Format("{0}.{1}_{2}_{3}", AppConfig::VERSION(), AppConfig::BUILD_DATE_TIME(),
                              binding ? binding->Abbreviation : "unknown", ToLower(EnumName(AppConfig::BUILD_TYPE())));
    Log("[SDK调用成功] GetVersionCode result：" + code);
    return code;
}

bool LumoSdk::IsSeaApp() {
    // Without a channel SDK the answer comes from the channel's own value, so an overseas build is
    // still recognised.
    return _sdk ? _sdk->IsSeaApp() : IsSeaChannel(Channel());
}

ChannelName LumoSdk::GetChannelName() {
    return _sdk ? _sdk->GetChannelName() : ChannelName::Unknown;
}

std::string LumoSdk::GetNetWorkCountryIso() {
    return _sdk ? _sdk->GetNetWorkCountryIso() : "";
}

DeviceType LumoSdk::GetDeviceType() {
    return _sdk ? _sdk->GetDeviceType() : DeviceType::UnKnown;
}

NetworkType LumoSdk::GetNetworkType() {
    return _sdk ? _sdk->GetNetworkType() : NetworkType::UnKnown;
}

std::string LumoSdk::GetSDKUserID() {
    return OrDeviceId(_sdk ? _sdk->GetSDKUserID() : "");
}

std::string LumoSdk::GetDeviceUniqueID() {
    return OrDeviceId(_sdk ? _sdk->GetDeviceUniqueID() : "");
}

Vec2 LumoSdk::GetMiniGameScreenSize() {
    return _sdk ? _sdk->GetMiniGameScreenSize() : Display::Size();
}

std::vector<std::string> LumoSdk::GetAAAndroidBundleFiles() {
    // In the fallback `_sdk` is null, so GetAndroidAssetsFiles reads the shipped folder itself.
    // That listing is empty except on Android, and so is the result.
    return _sdk ? _sdk->GetAAAndroidBundleFiles()
                : Platform::BundleFiles(GetAndroidAssetsFiles(Platform::kBundleFolder));
}

std::vector<std::string> LumoSdk::GetAndroidAssetsFiles(const std::string& dir) {
    return _sdk ? _sdk->GetAndroidAssetsFiles(dir) : Platform::AndroidAssetsFiles(Platform::kDevice, dir);
}

int LumoSdk::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    // The fallback toast is given only the text and the duration; `blocksRaycasts` matters to the
    // channel's toast alone.
    return _sdk ? _sdk->ShowToast(text, blocksRaycasts, duration) : ToastGUI::Instance().ShowToast(text, duration);
}

// Adverts

bool LumoSdk::HasVideo() {
    // Goes straight to Log::Info, so the notice is written whatever LOG_MODE says.
    Log::Info("[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag");
    return GetVideoFlag();
}

bool LumoSdk::GetVideoFlag() {
    return _sdk && _sdk->HasVideo();
}

void LumoSdk::ShowVideo(const std::string& sceneName, const Action& success, const Action& fail) {
    // Stored before the channel is called, because a channel may report its result through
    // OnRewardVideoCallBack before ShowVideo returns. A new video replaces the callbacks of the
    // one before, so only the latest pair can be called from here.
    _videoSuccess = success;
    _videoFail = fail;
    if (_sdk) _sdk->ShowVideo(sceneName, success, fail);
}

bool LumoSdk::HasInters() {
    Log::Info("[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag");
    return GetIntersFlag();
}

bool LumoSdk::GetIntersFlag() {
    return _sdk && _sdk->HasInters();
}

void LumoSdk::ShowInters(const std::string& sceneName, const Action& onClose) {
    // Kept for OnExtraCallBack, and stored first for the same reason as the video's callbacks. An
    // empty `onClose` also matters, since it clears the one left by an earlier advert.
    _intersClose = onClose;
    if (_sdk) _sdk->ShowInters(sceneName, onClose);
}

bool LumoSdk::HasBigNative() {
    Log::Info("[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag");
    return GetBigNativeFlag();
}

bool LumoSdk::GetBigNativeFlag() {
    return _sdk && _sdk->HasBigNative();
}

void LumoSdk::ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y) {
    const auto number = static_cast<unsigned>(pivot);
    // The cast to unsigned turns a negative value into a very large one, so this single comparison
    // refuses values on both sides of the enumeration.
    if (number > static_cast<unsigned>(PivotType::BottomRight)) {
        throw std::invalid_argument(Format("未处理的类型:{0}", pivot));
    }
    // Halving the column and row gives 0, 0.5 or 1. Number 5, for example, is column 2 and row 1,
    // which becomes the pivot (1, 0.5): the right edge at mid height.
    const unsigned column = number % kPivotsInARow;
    const unsigned row = number / kPivotsInARow;
    ShowCustomAdPos(sceneId, static_cast<float>(column) / 2, static_cast<float>(row) / 2, x, y);
}

// An entry for channels that report the result here. A channel that runs the callbacks passed to
// ShowVideo must not also report here, or the player would be rewarded twice.
void LumoSdk::OnRewardVideoCallBack(bool success) {
    success ? InvokeVideoSuccess() : InvokeVideoFail();
}

void LumoSdk::InvokeVideoSuccess() {
    // The advert's own callback runs before the event, so listeners see the state after the reward
    // has been given.
    Call(_videoSuccess);
    OnVideoRewardSuccessEvent().Raise();
}

void LumoSdk::InvokeVideoFail() {
    Call(_videoFail);
}

void LumoSdk::OnExtraCallBack(CallBackCode code, const std::string&) {
    // Closing an interstitial is the only code acted on; other codes and the data that comes with
    // them are ignored.
    if (code == CallBackCode::IntersOnClose) Call(_intersClose);
}

// Analytics

void LumoSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    if (_sdk) _sdk->Track(eventName, items, level);
}

void LumoSdk::Track(const std::string& eventName, const std::string& field, const KVValue& value, EventLevel level) {
    // A missing value is replaced by 1 so that the event can be counted. A value that is present,
    // even 0, is meant to go through unchanged, which is why the test is IsMissing.
    Track(eventName, KVItems{{field, value.IsMissing() ? KVValue(1) : value}}, level);
}

void LumoSdk::DotEvent(const std::string& eventName, const std::string& field, const KVValue& value, EventLevel level) {
    Track(eventName, field, value, level);
}

void LumoSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    Track(eventName, items, level);
}

void LumoSdk::DoEventMultiple(const std::string& eventName, const KeyValues& keyValues) {
    DoEventMultipleWithLevel(eventName, EventLevel::Level_0, keyValues);
}

void LumoSdk::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const KeyValues& keyValues) {
    Track(eventName, KVItems::Pair(keyValues), level);
}

void LumoSdk::TrackUserProperty(const KVItems& items) {
    // The single-property overload and both forms of SetUserProperty end up here, so this switch
    // governs them all.
    if (!UserPropertyIsEnable()) return Log("[LumoSdk] 用户属性开关已关闭，略过上报");
    if (_sdk) _sdk->TrackUserProperty(items);
}

void LumoSdk::TrackUserProperty(const std::string& property, const KVValue& value) {
    TrackUserProperty(KVItems{{property, value}});
}

void LumoSdk::SetUserProperty(const KeyValues& data) {
    // Tests the switch before pairing the data, so nothing is built for a report that would be
    // dropped. The note about a skipped report is then not logged either.
    if (UserPropertyIsEnable()) TrackUserProperty(KVItems::Pair(data));
}

// The channel's own services, recording and sharing

void LumoSdk::OpenCustomerService(const Action& success, const Action& fail) {
    // The caller hears of the failure at once when there is no channel SDK, so a screen that waits
    // for either callback is not left waiting.
    _sdk ? _sdk->OpenCustomerService(success, fail) : Call(fail);
}

std::shared_ptr<IWXGameClubBtn> LumoSdk::CreateWXGameClubButton(int left, int top, int width, int height,
                                                                const std::string& imageUrl) {
    const auto button = _sdk ? _sdk->CreateWXGameClubButton(left, top, width, height, imageUrl) : nullptr;
    // The plain button stands in both without a channel SDK and when the channel returns null, so
    // callers can use the result without a test.
    return button ? button : std::make_shared<SimpleWXGameClubBtn>();
}

bool LumoSdk::StopRecord() {
    return !_sdk || _sdk->StopRecord();
}

float LumoSdk::GetRecordDuration() {
    return _sdk ? _sdk->GetRecordDuration() : 0;
}

void LumoSdk::ShareApp(const std::string& title, const std::string& imageUrl, const Action& success) {
    ShareApp(title, imageUrl, "", success);
}

// The network

void LumoSdk::HttpGet(const std::string& url, const ActionOf<HttpGetSuccessResult>& success, const FailAction& fail,
                      const HttpHeaders& header, int timeOut) {
    // A channel SDK takes over the whole request, headers and time-out included. The client in
    // `_network` serves only when there is none.
    if (_sdk) return _sdk->HttpGet(url, success, fail, header, timeOut);
    _network->Client().Get(url, success, fail, header, timeOut);
}

void LumoSdk::HttpPost(const std::string& url, const std::string& data, const ActionOf<HttpPostSuccessResult>& success,
                       const FailAction& fail, const HttpHeaders& header, int timeOut) {
    if (_sdk) return _sdk->HttpPost(url, data, success, fail, header, timeOut);
    _network->Client().Post(url, data, success, fail, header, timeOut);
}

void LumoSdk::RequestRemoteConfig(const ActionOf<std::string>& complete, float timeOut) {
    if (!_sdk) return Call(complete, "");
    // The answer and the timer share this one handler, and whichever comes first uses it up. With
    // a time-out of 5, an answer after 2 seconds is delivered and the timer then finds nothing to
    // call; an answer after 6 seconds comes too late, since "" has already been delivered.
    const auto once = std::make_shared<ActionHandler<std::string>>(ActionHandler<std::string>{complete});
    _sdk->RequestRemoteConfig([once](const std::string& answer) { once->Invoke(answer, true); });
    WaitTo(timeOut, [once] { once->Invoke("", true); });
}

void LumoSdk::LoadCdnConfig(const std::string& url, const ActionOf<OrvikJsonObject>& complete, int timeOut) {
    // Failed requests and unreadable bodies both end here, so `complete` is called with an empty
    // object and never learns the reason.
    const FailAction fail = [complete](const std::string&) {
        Log("load config error");
        Call(complete, OrvikJsonObject{});
    };
    const auto read = [complete, fail](const HttpGetSuccessResult& answer) {
        OrvikJsonObject config;
        // Only the parsing is inside the try. If `complete` ran in it as well, an exception thrown
        // by the caller's code would pass for a bad body and `complete` would be called a second
        // time.
        try {
            config = OrvikJsonObject::FromJson(answer.Data);
        } catch (const std::exception& error) {
            return fail(error.what());
        }
        Log("load config done");
        Call(complete, config);
    };
    // Uses the facade's own client even when a channel SDK is present, unlike HttpGet.
    _network->Client().Get(GetUrl(url), read, fail, {}, timeOut);
}

std::string LumoSdk::GetUrl(const std::string& url) {
    // At time 1700000000, "config.json" becomes "config.json?=1700000000". The time is in whole
    // seconds, so two calls within the same second give the same address.
    return Format("{0}?={1}", url, TimeStampNow());
}

std::int64_t LumoSdk::TimeStampNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().time_since_epoch()).count();
}

void LumoSdk::GetNTP(const ActionOf<std::int64_t>& success, const FailAction& fail) {
    _sdk ? _sdk->GetNTP(success, fail) : _network->GetNTP(success, fail);
}

void LumoSdk::GetIp(const ActionOf<std::string>& success, const FailAction& fail) {
    _sdk ? _sdk->GetIp(success, fail) : _network->GetIp(success, fail);
}

void LumoSdk::GetArea(const ActionOf<AreaData>& success, const FailAction& fail) {
    _sdk ? _sdk->GetArea(success, fail) : _network->GetArea(success, fail);
}

// The cloud archive

bool LumoSdk::RequireChannelArchive(const FailAction& fail) const {
    // Reached only when there is no local archive, since each caller tests that first. A true
    // result means that `_sdk` may be used.
    if (_sdk) return true;
    const std::string reason = "The channel's cloud archive is not in this build";
    fail ? fail(reason) : Log::Warning(reason);
    return false;
}

void LumoSdk::CloudArchive_Initialize(const Action& success, const FailAction& fail) {
    // Init has already started the local server, so there is nothing left to prepare and success
    // is reported at once.
    if (_localArchive) return Call(success);
    if (RequireChannelArchive(fail)) _sdk->CloudArchive_Initialize(success, fail);
}

void LumoSdk::CloudArchive_GetKeys(const ActionOf<CloudArchiveGetKeysResult>& success, const FailAction& fail) {
    if (_localArchive) return _localArchive->GetKeys(success, fail);
    if (RequireChannelArchive(fail)) _sdk->CloudArchive_GetKeys(success, fail);
}

void LumoSdk::CloudArchive_GetData(const std::string& key, const ActionOf<CloudArchiveGetDateResult>& success,
                                   const FailAction& fail) {
    if (_localArchive) return _localArchive->GetData(key, success, fail);
    if (RequireChannelArchive(fail)) _sdk->CloudArchive_GetData(key, success, fail);
}

void LumoSdk::CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content) {
    if (_localArchive) return _localArchive->SetData(key, version, content);
    // Saving has no failure callback, so an empty one is passed and a missing channel SDK leads to
    // a warning in the log.
    if (RequireChannelArchive({})) _sdk->CloudArchive_SetData(key, version, content);
}

void LumoSdk::CloudArchive_UploadSync() {
    if (_localArchive) return _localArchive->UploadSync();
    if (RequireChannelArchive({})) _sdk->CloudArchive_UploadSync();
}

}  // namespace Lumo

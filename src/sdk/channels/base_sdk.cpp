/*
 * Supplies the fallback behaviour for a channel that does not override an operation. Most bodies
 * do two things: they log through one of the small helpers at the top, then give the caller an
 * outcome, such as false, a failure callback or nothing at all. A smaller group does real work
 * instead: the device queries, the toast, quitting and the network calls, which pass on to the
 * engine, to Platform or to the shared network tools. The helpers only log or return a value, so a
 * method that takes callbacks has to call them itself. Callbacks that the stubs call run before
 * the method returns.
 */
#include "sdk/channels/base_sdk.h"

#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/draw/display.h"
#include "sdk/config/platform.h"
#include "sdk/records/answers.h"
#include "sdk/toast/toast_gui.h"

namespace Lumo {

using namespace Engine;

namespace {

// These two texts reach the caller's FailAction as the reason, and which one arrives depends on
// the operation: ShareRecord gives the first, the sidebar and the video ranks give the second.
// Code that compares reasons has to accept both.
constexpr const char* kNoSupport = "no support";
constexpr const char* kNotSupport = "not support";
constexpr const char* kBuiltIn = "使用默认实现";

// Turns a logged argument into text. The choice is made at compile time: what KVValue can be built
// from uses its ToString, and other types, such as records and lists, go through OrvikJson. A new
// argument type must therefore suit one of the two, or the call that logs it does not compile.
template <class T>
std::string Show(const T& value) {
    if constexpr (std::is_constructible_v<KVValue, T>)
        return KVValue(value).ToString();
    else
        return OrvikJson::ToJson(value);
}

template <class... Arguments>
void Note(const char* operation, std::string_view note, const Arguments&... arguments) {
    // Leaves before any argument is turned into text, so long lists and contents cost little here
    // when logging is off.
    if (!LumoSdk::LOG_MODE()) return;
    // The fold below appends each argument in order with a space before it, and adds nothing for
    // an empty list. HideCustomAd(3), for example, gives the tag, the operation name, the note,
    // and then a space and the shown 3.
    std::string line = Format("[BaseSdk] {0} {1}", operation, note);
    ((line += " " + Show(arguments)), ...);
    LumoSdk::Log(line);
}

void Skip(const char* operation, const auto&... arguments) {
    Note(operation, "空实现！", arguments...);
}

// Only writes the log line. The failure callback that the note speaks of is called by the method
// itself, right after this.
void Refuse(const char* operation, const auto&... arguments) {
    Note(operation, "不支持！触发失败回调", arguments...);
}

// Logs and returns false in one step, so that a query without support is a single return
// statement.
bool Deny(const char* operation) {
    Note(operation, "不支持！返回false");
    return false;
}

// Logs a result and hands it back unchanged. The text is built before Note looks at the log mode,
// so Show runs for T even when nothing is logged, and T must be a type that Show accepts.
template <class T>
T Answer(const char* operation, T result) {
    Note(operation, "result：" + Show(result));
    return result;
}

}  // namespace

// The success callback is left unnamed because it is never called here: a caller that grants a
// reward on success grants none.
void BaseSdk::ShowVideo(const std::string& sceneName, const Action&, const Action& fail) {
    Refuse(__func__, sceneName);
    Call(fail);
}

bool BaseSdk::HasVideo() {
    return Deny(__func__);
}

bool BaseSdk::HasInters() {
    return Deny(__func__);
}

void BaseSdk::ShowInters(const std::string& sceneName, const Action& onClose) {
    Skip(__func__, sceneName);
    // Nothing was shown, yet onClose is still called, because a game that paused for the advert
    // waits for it to go on.
    Call(onClose);
}

void BaseSdk::ShowBanner(BannerType bannerType) {
    Skip(__func__, bannerType);
}

void BaseSdk::HideBanner() {
    Skip(__func__);
}

bool BaseSdk::HasBigNative() {
    return Deny(__func__);
}

void BaseSdk::HideBigNative() {
    Skip(__func__);
}

void BaseSdk::ShowBigNative(const std::string& scene) {
    Skip(__func__, scene);
}

void BaseSdk::ShowFloatIconAd(float posX, float posY) {
    Skip(__func__, posX, posY);
}

void BaseSdk::HideFloatIcon() {
    Skip(__func__);
}

void BaseSdk::ShowCustomAd(int type, float x, float y) {
    Skip(__func__, type, x, y);
}

void BaseSdk::HideCustomAd(int type) {
    Skip(__func__, type);
}

void BaseSdk::ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
    Skip(__func__, sceneId, pivotX, pivotY, x, y);
}

void BaseSdk::HideCustomAdPos(const std::string& sceneId) {
    Skip(__func__, sceneId);
}

bool BaseSdk::GetTemplateAdFlag() {
    return Deny(__func__);
}

void BaseSdk::ShowTemplateAd(const std::string& scene) {
    Skip(__func__, scene);
}

void BaseSdk::HideTemplateAd() {
    Skip(__func__);
}

bool BaseSdk::GetNativeIconFlag() {
    return Deny(__func__);
}

void BaseSdk::ShowNativeIcon(const std::string& scene, float spx, float spy) {
    Skip(__func__, scene, spx, spy);
}

void BaseSdk::HideNativeIcon() {
    Skip(__func__);
}

bool BaseSdk::GetBlockFlag() {
    return Deny(__func__);
}

void BaseSdk::ShowBlock(const std::string& scene) {
    Skip(__func__, scene);
}

void BaseSdk::HideBlock() {
    Skip(__func__);
}

bool BaseSdk::GetNavigateBoxBannerFlag() {
    return Deny(__func__);
}

void BaseSdk::ShowNavigateBoxBanner(const std::string& scene) {
    Skip(__func__, scene);
}

void BaseSdk::HideNavigateBoxBanner() {
    Skip(__func__);
}

bool BaseSdk::GetPatchAdFlag() {
    return Deny(__func__);
}

void BaseSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                          float widthNormalize, float heightNormalize) {
    Skip(__func__, scene, type, xNormalize, yNormalize, widthNormalize, heightNormalize);
}

void BaseSdk::HidePatchAd() {
    Skip(__func__);
}

void BaseSdk::SetADLoadingState(bool isOn) {
    Skip(__func__, isOn);
}

ChannelName BaseSdk::GetChannelName() {
    // IsSeaApp compares this value, so a channel that overrides it can change that answer as well.
    return Answer(__func__, ChannelName::Unknown);
}

// True when the configured channel is a sea channel, or when it is Dovik and the SDK names itself
// HuaWei_Sea. GetChannelName is virtual and is asked only if the first test fails and the channel
// is Dovik. With Dovik not counted as a sea channel, an SDK that keeps the default Unknown gets
// false, and one that returns HuaWei_Sea gets true.
bool BaseSdk::IsSeaApp() {
    const AppChannel channel = AppConfig::CHANNEL();
    const bool flag =
        IsSeaChannel(channel) || (channel == AppChannel::Dovik && GetChannelName() == ChannelName::HuaWei_Sea);
    Note(__func__, Format("flag = {0}", flag));
    return flag;
}

bool BaseSdk::IsEURegion() {
    return Deny(__func__);
}

bool BaseSdk::GetSpecialGameSwitch() {
    return Deny(__func__);
}

std::string BaseSdk::GetNetWorkCountryIso() {
    // The literal is logged as a C string and becomes a std::string only on return.
    return Answer(__func__, "unknown");
}

DeviceType BaseSdk::GetDeviceType() {
    return Answer(__func__, Platform::kDevice);
}

NetworkType BaseSdk::GetNetworkType() {
    // The engine is only asked whether a network can be reached, not which kind it is. So a
    // connected device reports UnKnown, and NO is kept for being offline; callers should not read
    // UnKnown as having no connection.
    return Device::IsNetworkReachable() ? Answer(__func__, NetworkType::UnKnown) : NetworkType::NO;
}

std::string BaseSdk::GetSDKUserID() {
    // With no account system behind it, the user id is the device's id, the same value that
    // GetDeviceUniqueID gives by default. Two players on one device therefore share it.
    return Answer(__func__, Device::UniqueId());
}

std::string BaseSdk::GetDeviceUniqueID() {
    return Answer(__func__, Device::UniqueId());
}

Engine::Vec2 BaseSdk::GetMiniGameScreenSize() {
    const Vec2 size = Display::Size();
    // Called for its log line only: the size is formatted as text such as (1080, 1920), and the
    // returned copy is dropped.
    Answer(__func__, Format("({0}, {1})", size.x, size.y));
    return size;
}

std::vector<std::string> BaseSdk::GetAAAndroidBundleFiles() {
    Note(__func__, kBuiltIn);
    // The listing goes through the virtual GetAndroidAssetsFiles, so a channel that overrides only
    // that method also changes which bundles are found. Platform::BundleFiles then works on the
    // list for the bundle folder.
    return Platform::BundleFiles(GetAndroidAssetsFiles(Platform::kBundleFolder));
}

std::vector<std::string> BaseSdk::GetAndroidAssetsFiles(const std::string& dir) {
    Note(__func__, kBuiltIn, dir);
    return Platform::AndroidAssetsFiles(Platform::kDevice, dir);
}

int BaseSdk::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    Note(__func__, kBuiltIn, text, blocksRaycasts, duration);
    return ToastGUI::Instance().ShowToast(text, duration);
}

bool BaseSdk::IsSupportExitRetention() {
    return Deny(__func__);
}

void BaseSdk::PopUpExitRetention() {
    Skip(__func__);
}

bool BaseSdk::HasExit() {
    return Deny(__func__);
}

void BaseSdk::Exit() {
    Note(__func__, "退出应用！");
    // Unlike the stubs around it, this acts: it asks the runtime to quit even though HasExit
    // answers false by default.
    Runtime::Current().RequestQuit();
}

bool BaseSdk::HasGameCounsel() {
    return Deny(__func__);
}

void BaseSdk::OpenReview() {
    Skip(__func__);
}

void BaseSdk::OpenNativeReview() {
    Skip(__func__);
}

void BaseSdk::OpenStore(const std::string& pkm) {
    Skip(__func__, pkm);
}

void BaseSdk::OpenCustomerService(const Action&, const Action& fail) {
    Refuse(__func__);
    Call(fail);
}

bool BaseSdk::HasCustomerService() {
    return Deny(__func__);
}

bool BaseSdk::IsSupportShortcut() {
    return Deny(__func__);
}

void BaseSdk::CreateShortcut(const Action&, const Action& fail) {
    Refuse(__func__);
    Call(fail);
}

bool BaseSdk::CanGift() {
    Note(__func__, "不支持！ 返回false");
    return false;
}

std::shared_ptr<IWXGameClubBtn> BaseSdk::CreateWXGameClubButton(int left, int top, int width, int height,
                                                                const std::string& imageUrl) {
    Skip(__func__, left, top, width, height, imageUrl);
    // A stand-alone simple button instead of null, so the caller can use the result without
    // checking for support. Each call makes a new one.
    return std::make_shared<SimpleWXGameClubBtn>();
}

void BaseSdk::PlayMiniGameBgm(const std::string& url) {
    Skip(__func__, url);
}

void BaseSdk::StopMiniGameBgm() {
    Skip(__func__);
}

bool BaseSdk::HasMoreGame() {
    return Deny(__func__);
}

void BaseSdk::OpenMoreGame() {
    Skip(__func__);
}

void BaseSdk::Trell_ReqItems(const std::string& planId, int count, const ActionOf<TrellReqItemsData>&,
                             const FailAction& fail) {
    Refuse(__func__, planId, count);
    fail(kNoSupport);
}

void BaseSdk::Trell_ClickItem(const TrellContent& content, const Action&, const FailAction& fail) {
    Refuse(__func__, content);
    fail(kNoSupport);
}

void BaseSdk::HobbApi_User(const std::string& route, const Engine::Json& body, const ActionOf<HobbApiResponse>&,
                           const FailAction& fail) {
    Refuse(__func__, route, body);
    fail(kNoSupport);
}

bool BaseSdk::IsEnterFromSidebar() {
    return Deny(__func__);
}

bool BaseSdk::IsSupportSidebar() {
    return Deny(__func__);
}

void BaseSdk::NavigateToSidebar(const Action&, const FailAction& fail) {
    Refuse(__func__);
    // The reason is passed through Call, which does nothing if the caller gave no failure
    // callback.
    Call(fail, kNotSupport);
}

void BaseSdk::ShowPrivacy() {
    Skip(__func__);
}

bool BaseSdk::IsSupportPrivacyBtn() {
    return Deny(__func__);
}

bool BaseSdk::CanRecord() {
    return Deny(__func__);
}

bool BaseSdk::StartRecord() {
    return Deny(__func__);
}

bool BaseSdk::StopRecord() {
    return Deny(__func__);
}

float BaseSdk::GetRecordDuration() {
    // Zero fits the other recording defaults: no recording can start, so none has a length.
    return Answer(__func__, 0.0f);
}

bool BaseSdk::CanShareRecord() {
    return Deny(__func__);
}

void BaseSdk::ShareRecord(const Action&, const FailAction& fail, const Action&, const std::string& title,
                          const std::vector<std::string>& topics) {
    Refuse(__func__, title, topics);
    // Of the three callbacks only fail is called; success and cancel stay silent, so a caller gets
    // exactly one outcome.
    Call(fail, kNoSupport);
}

void BaseSdk::ClearRecord() {
    Skip(__func__);
}

void BaseSdk::ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                       const Action&) {
    Skip(__func__, title, imageUrl, imageUrlId);
}

void BaseSdk::SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
    Skip(__func__, title, imageUrl, imageUrlId);
}

bool BaseSdk::CanShareVideoToRank() {
    return Deny(__func__);
}

void BaseSdk::ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                               const std::vector<std::string>& topics, const ActionOf<ShareAppSuccessResult>&,
                               const FailAction& fail, const Action&) {
    Refuse(__func__, title, desc, tag, topics);
    Call(fail, kNotSupport);
}

void BaseSdk::RequestVideoLikeRank(const std::string& tag, const ActionOf<VideoRankRsp>&, const FailAction& fail,
                                   int numOfTop, RankType rankType, bool showToast) {
    Refuse(__func__, tag, numOfTop, rankType, showToast);
    Call(fail, kNotSupport);
}

void BaseSdk::RequestVideoTimeRank(const std::string& tag, const ActionOf<VideoRankRsp>&, const FailAction& fail,
                                   int numOfTop, bool showToast) {
    Refuse(__func__, tag, numOfTop, showToast);
    Call(fail, kNotSupport);
}

void BaseSdk::NavigateToVideoView(const std::string& videoId, const Action&, const Action& fail,
                                  const Action& complete) {
    Refuse(__func__, videoId);
    // Failure comes first and completion second. A caller that cleans up in complete relies on it
    // running after the outcome, and on it running although the video was not opened.
    Call(fail);
    Call(complete);
}

void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, const KVValue& value, EventLevel level) {
    Skip(__func__, eventName, field, value, level);
}

void BaseSdk::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const KeyValues& keyValues) {
    Skip(__func__, eventName, level, keyValues);
}

void BaseSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    Skip(__func__, eventName, items, level);
}

// The log names this overload and the one with a level alike, because __func__ holds only the bare
// method name. The arguments after it tell them apart.
void BaseSdk::DoEventMultiple(const std::string& eventName, const KeyValues& keyValues) {
    Skip(__func__, eventName, keyValues);
}

void BaseSdk::SetUserProperty(const KeyValues& data) {
    Skip(__func__, data);
}

void BaseSdk::SetUserProperty(const KVItems& items) {
    Skip(__func__, items);
}

void BaseSdk::TrackUserProperty(const KVItems& items) {
    Skip(__func__, items);
}

void BaseSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    Skip(__func__, eventName, items, level);
}

void BaseSdk::UmaTrackEvent(const std::string& eventId) {
    Skip(__func__, eventId);
}

void BaseSdk::UmaTrackEvent(const std::string& eventId, const KeyValues& keyValues) {
    Skip(__func__, eventId, keyValues);
}

void BaseSdk::RequestRemoteConfig(const ActionOf<std::string>& complete) {
    Skip(__func__);
    // Completion is reported at once although nothing was requested, so that a start-up step
    // waiting for the config can go on.
    Call(complete, "");
}

void BaseSdk::HttpPost(const std::string& url, const std::string& data, const ActionOf<HttpPostSuccessResult>& success,
                       const FailAction& fail, const HttpHeaders& header, int timeOut) {
    // Only the address and the time limit are logged; the body and the headers stay out of the
    // log.
    Note(__func__, kBuiltIn, url, timeOut);
    _network.Client().Post(url, data, success, fail, header, timeOut);
}

void BaseSdk::HttpGet(const std::string& url, const ActionOf<HttpGetSuccessResult>& success, const FailAction& fail,
                      const HttpHeaders& header, int timeOut) {
    Note(__func__, kBuiltIn, url, timeOut);
    _network.Client().Get(url, success, fail, header, timeOut);
}

void BaseSdk::GetNTP(const ActionOf<std::int64_t>& success, const FailAction& fail) {
    Note(__func__, kBuiltIn);
    _network.GetNTP(success, fail);
}

void BaseSdk::GetIp(const ActionOf<std::string>& success, const FailAction& fail) {
    Note(__func__, kBuiltIn);
    _network.GetIp(success, fail);
}

void BaseSdk::GetArea(const ActionOf<AreaData>& success, const FailAction& fail) {
    Note(__func__, kBuiltIn);
    _network.GetArea(success, fail);
}

void BaseSdk::CloudArchive_Initialize(const Action& success, const FailAction&) {
    Skip(__func__);
    // Succeeds although there is no archive, so that start-up is not held up. The caller learns of
    // the missing support on its first read, when GetKeys or GetData fails.
    Call(success);
}

void BaseSdk::CloudArchive_GetKeys(const ActionOf<CloudArchiveGetKeysResult>&, const FailAction& fail) {
    Refuse(__func__);
    Call(fail, kNoSupport);
}

void BaseSdk::CloudArchive_GetData(const std::string& key, const ActionOf<CloudArchiveGetDateResult>&,
                                   const FailAction& fail) {
    Refuse(__func__, key);
    Call(fail, kNoSupport);
}

void BaseSdk::CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content) {
    // The content is dropped and no callback exists to say so. A later CloudArchive_GetData for
    // the same key still fails.
    Skip(__func__, key, version, content);
}

void BaseSdk::CloudArchive_UploadSync() {
    Skip(__func__);
}

}  // namespace Lumo

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/mono_singleton.h"
#include "engine/reactive/event.h"
#include "sdk/adverts/advert_kinds.h"
#include "sdk/analytics/analytics_kinds.h"
#include "sdk/analytics/kv_items.h"
#include "sdk/archive/archive_results.h"
#include "sdk/callbacks.h"
#include "sdk/channels/wx_game_club_btn.h"
#include "sdk/config/app_config.h"
#include "sdk/net/http_results.h"
#include "sdk/records/records_fwd.h"

namespace Lumo {

class BaseSdk;
class LocalHostCloudArchiveServer;
class NetworkTools;
struct ClassInfo;

/// The one door to the publisher: `LumoSdk::Instance()`. It hands each operation on to the SDK of the build's channel
/// (`BaseSdk`). When that SDK's class is not in the build, the first `Instance` throws, and from then on queries answer
/// false or nothing, and no callback is called unless a comment here says so.
///
/// Any callback may be empty. It may come after its caller is gone, so it should capture a `Ref` and not `this`.
/// Screens use the short forms in lumo_sdk_extension.h for adverts and analytics.
class LumoSdk : public Corvane::MonoSingleton<LumoSdk> {
public:
    struct SDKBindingItem {
        std::string ClassFullName;
        /// Whether the channel has a cloud save service of its own.
        bool IsSupportCloudArchive = false;
        /// For the version code.
        std::string Abbreviation;
    };

    LumoSdk();
    LumoSdk(const LumoSdk&) = delete;
    ~LumoSdk() override;

    static const std::map<AppChannel, SDKBindingItem>& SdkBindings();
    /// Null for a class that the build does not have.
    static const ClassInfo* GetTypeByFullName(std::string_view fullName);
    static const ClassInfo* GetType(std::string_view typeName) { return GetTypeByFullName(typeName); }

    /// While it is off, `Log` writes nothing.
    static bool& LOG_MODE();
    static void Log(std::string_view conent);
    static bool& UserPropertyIsEnable();

    /// Raised by `InvokeVideoSuccess`, and so not on channels that call the video's callbacks themselves.
    static Engine::Event<>& OnVideoRewardSuccessEvent();
    static Engine::Event<bool>& OnIOSPauseGameEvent();
    static Engine::Event<>& OnRecordCompleteEvent();
    static Engine::Event<>& OnCloudArchiveSyncBeginEvent();
    static Engine::Event<>& OnCloudArchiveSyncEndEvent();
    static void InvokeIOSPauseEvent(bool isPause) { OnIOSPauseGameEvent().Raise(isPause); }
    static void InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent().Raise(); }
    static void InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent().Raise(); }

    // Start-up, the build and the device

    void InitSdk(const Action& success, const Action& fail);
    void Login(const Action& success, const Action& fail);
    /// After `time` scaled seconds.
    void WaitTo(float time, Action callback);
    AppChannel Channel() const { return AppConfig::CHANNEL(); }
    bool IsDevelopment() const { return false; }
    /// Such as "1.0.0.230830_a_release".
    std::string GetVersionCode() const;
    /// Whether this is an overseas build.
    bool IsSeaApp();
    bool IsEURegion();
    ChannelName GetChannelName();
    bool GetSpecialGameSwitch();
    std::string GetNetWorkCountryIso();
    DeviceType GetDeviceType();
    NetworkType GetNetworkType();
    /// Both are the device's identifier unless the channel has a better one.
    std::string GetSDKUserID();
    std::string GetDeviceUniqueID();
    /// Pixels.
    Engine::Vec2 GetMiniGameScreenSize();
    std::vector<std::string> GetAAAndroidBundleFiles();
    std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);

    /// Shows the text as it is, so translate it first. Returns the toast's id.
    int ShowToast(const std::string& text, bool blocksRaycasts = false, float duration = 1.5f);

    // Adverts. The `Has` queries answer as the `Flag` ones do, but also log that they are obsolete.

    bool HasVideo();
    bool GetVideoFlag();
    void ShowVideo(const std::string& sceneName, const Action& success, const Action& fail);
    bool HasInters();
    bool GetIntersFlag();
    void ShowInters(const std::string& sceneName, const Action& onClose);
    void ShowBanner(BannerType bannerType);
    void HideBanner();
    bool HasBigNative();
    bool GetBigNativeFlag();
    void ShowBigNative(const std::string& scene = ShuShuStrings::unknown);
    void HideBigNative();
    void ShowFloatIconAd(float posX, float posY);
    void HideFloatIcon();
    void ShowCustomAd(int type, float x, float y);
    void HideCustomAd(int type);
    /// The pivot is in fractions from the upper left.
    void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y);
    /// Throws for a pivot outside the enumeration.
    void ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y);
    void HideCustomAdPos(const std::string& sceneId);
    bool GetTemplateAdFlag();
    void ShowTemplateAd(const std::string& scene);
    void HideTemplateAd();
    bool GetNativeIconFlag();
    void ShowNativeIcon(const std::string& scene, float spx, float spy);
    void HideNativeIcon();
    bool GetBlockFlag();
    void ShowBlock(const std::string& scene);
    void HideBlock();
    bool GetNavigateBoxBannerFlag();
    void ShowNavigateBoxBanner(const std::string& scene);
    void HideNavigateBoxBanner();
    bool GetPatchAdFlag();
    void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                     float widthNormalize, float heightNormalize);
    void HidePatchAd();
    void SetADLoadingState(bool isOn);

    // For channels that answer here and leave it to the facade to call the last advert's callbacks

    void OnRewardVideoCallBack(bool success);
    void InvokeVideoSuccess();
    void InvokeVideoFail();
    void OnExtraCallBack(CallBackCode code, const std::string& data);

    // Analytics. The one field of an event counts as 1 when it has no value.

    void Track(const std::string& eventName, const KVItems& items, EventLevel level);
    void Track(const std::string& eventName, const std::string& field, const KVValue& value, EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, const KVValue& value, EventLevel level);
    void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
    void DoEventMultiple(const std::string& eventName, const KeyValues& keyValues);
    void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const KeyValues& keyValues);
    void TrackUserProperty(const KVItems& items);
    void TrackUserProperty(const std::string& property, const KVValue& value);
    void SetUserProperty(const KVItems& items) { TrackUserProperty(items); }
    void SetUserProperty(const KeyValues& data);
    void UmaTrackEvent(const std::string& eventId);
    void UmaTrackEvent(const std::string& eventId, const KeyValues& keyValues);

    // The channel's own pages and services

    bool HasExit();
    void Exit();
    bool IsSupportExitRetention();
    void PopUpExitRetention();
    bool HasGameCounsel();
    void OpenReview();
    void OpenNativeReview();
    void OpenStore(const std::string& pkm);
    bool HasCustomerService();
    /// Fails without a channel SDK.
    void OpenCustomerService(const Action& success, const Action& fail);
    bool IsSupportShortcut();
    void CreateShortcut(const Action& success, const Action& fail);
    /// Whether gift codes may be offered.
    bool CanGift();
    bool HasMoreGame();
    void OpenMoreGame();
    bool IsSupportPrivacyBtn();
    void ShowPrivacy();
    bool IsEnterFromSidebar();
    bool IsSupportSidebar();
    void NavigateToSidebar(const Action& success, const FailAction& fail);
    /// Never null.
    std::shared_ptr<IWXGameClubBtn> CreateWXGameClubButton(int left, int top, int width, int height,
                                                           const std::string& imageUrl);
    void PlayMiniGameBgm(const std::string& url);
    void StopMiniGameBgm();
    /// These three need a `fail`.
    void Trell_ReqItems(const std::string& planId, int count, const ActionOf<TrellReqItemsData>& success,
                        const FailAction& fail);
    void Trell_ClickItem(const TrellContent& content, const Action& success, const FailAction& fail);
    void HobbApi_User(const std::string& route, const Engine::Json& body, const ActionOf<HobbApiResponse>& response,
                      const FailAction& fail);

    // Recording and sharing

    bool CanRecord();
    bool StartRecord();
    /// True without a channel SDK.
    bool StopRecord();
    float GetRecordDuration();
    bool CanShareRecord();
    void ShareRecord(const Action& success, const FailAction& fail, const Action& cancel, const std::string& title,
                     const std::vector<std::string>& topics);
    void ClearRecord();
    void ShareApp(const std::string& title, const std::string& imageUrl, const Action& success);
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  const Action& result);
    void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
    bool CanShareVideoToRank();
    void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                          const std::vector<std::string>& topics, const ActionOf<ShareAppSuccessResult>& success,
                          const FailAction& fail, const Action& cancel);
    void RequestVideoLikeRank(const std::string& tag, const ActionOf<VideoRankRsp>& success, const FailAction& fail,
                              int numOfTop, RankType rankType, bool showToast);
    void RequestVideoTimeRank(const std::string& tag, const ActionOf<VideoRankRsp>& success, const FailAction& fail,
                              int numOfTop, bool showToast);
    void NavigateToVideoView(const std::string& videoId, const Action& success, const Action& fail,
                             const Action& complete);

    // The network, which also works without a channel SDK. Time-outs are seconds; for a request, 0 or less is none.

    void HttpGet(const std::string& url, const ActionOf<HttpGetSuccessResult>& success, const FailAction& fail,
                 const HttpHeaders& header, int timeOut);
    void HttpPost(const std::string& url, const std::string& data, const ActionOf<HttpPostSuccessResult>& success,
                  const FailAction& fail, const HttpHeaders& header, int timeOut);
    /// Completes exactly once: with the channel's answer, or with "" after `timeOut` scaled seconds.
    void RequestRemoteConfig(const ActionOf<std::string>& complete, float timeOut);
    /// Completes with an empty object when the request fails or its body is not a JSON object.
    void LoadCdnConfig(const std::string& url, const ActionOf<OrvikJsonObject>& complete, int timeOut);
    /// The address with the time appended, which defeats caches.
    static std::string GetUrl(const std::string& url);
    /// Unix seconds by the device's clock.
    static std::int64_t TimeStampNow();
    /// Unix seconds by a server's clock.
    void GetNTP(const ActionOf<std::int64_t>& success, const FailAction& fail);
    void GetIp(const ActionOf<std::string>& success, const FailAction& fail);
    void GetArea(const ActionOf<AreaData>& success, const FailAction& fail);

    // The channel's cloud archive, or a local one where it has none. These fail when neither is there.

    void CloudArchive_Initialize(const Action& success, const FailAction& fail);
    void CloudArchive_GetKeys(const ActionOf<CloudArchiveGetKeysResult>& success, const FailAction& fail);
    void CloudArchive_GetData(const std::string& key, const ActionOf<CloudArchiveGetDateResult>& success,
                              const FailAction& fail);
    void CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content);
    void CloudArchive_UploadSync();

private:
    void Init() override;
    void BuildChannelSdk();
    /// Without a channel SDK it calls `fail`, or warns when there is none.
    bool RequireChannelArchive(const FailAction& fail) const;

    std::unique_ptr<BaseSdk> _sdk;
    std::unique_ptr<NetworkTools> _network;
    Engine::Ref<LocalHostCloudArchiveServer> _localArchive;
    Action _videoSuccess;
    Action _videoFail;
    Action _intersClose;
};

}  // namespace Lumo

/*
 * Declares the operations that a channel's SDK can override, so that the game talks to any channel
 * through one type. OnCreate, InitSdk and Login are pure, so each concrete channel has to write
 * them; the rest have default bodies and are overridden only where the channel offers something.
 * Many operations come as a query and an action that belong together, and the query answers false
 * until it is overridden. Outcomes of requests arrive through callbacks, which may run before the
 * method returns. The only state held here is the built-in network tools, which are tied to this
 * object.
 */
#pragma once

#include "sdk/lumo_sdk.h"
#include "sdk/net/network_tools.h"

namespace Lumo {

/// What the SDK of a channel can do; `LumoSdk` describes the operations. Each default does the least that lets the
/// game go on: a query answers false, a request fails, and the network and the toast are the built-in ones.
class BaseSdk {
public:
    BaseSdk() = default;
    // Copying would leave two objects with network tools tied to one of them. Declaring these as
    // deleted also rules out moving, so an SDK stays at one address and is passed by pointer or
    // reference.
    BaseSdk(const BaseSdk&) = delete;
    BaseSdk& operator=(const BaseSdk&) = delete;
    // Virtual, so that a channel can be destroyed through a BaseSdk pointer.
    virtual ~BaseSdk() = default;

    /// Once, when the facade has taken it.
    virtual void OnCreate() = 0;
    // There is no default, because only the channel knows when it is ready. An implementation
    // should end in one of the two callbacks, since the caller has no return value to go by.
    virtual void InitSdk(const Action& success, const Action& fail) = 0;
    virtual void Login(const Action& success, const Action& fail) = 0;

    // Adverts

    virtual void ShowVideo(const std::string& sceneName, const Action& success, const Action& fail);
    // Override together with ShowVideo: a channel that only overrides ShowVideo still tells the
    // game that it has no video.
    virtual bool HasVideo();
    virtual bool HasInters();
    // An override must call onClose also when no advert appears, as the default does, or a game
    // waiting for it stays paused.
    virtual void ShowInters(const std::string& sceneName, const Action& onClose);
    virtual void ShowBanner(BannerType bannerType);
    virtual void HideBanner();
    virtual bool HasBigNative();
    virtual void HideBigNative();
    virtual void ShowBigNative(const std::string& scene);
    virtual void ShowFloatIconAd(float posX, float posY);
    virtual void HideFloatIcon();
    virtual void ShowCustomAd(int type, float x, float y);
    virtual void HideCustomAd(int type);
    virtual void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y);
    virtual void HideCustomAdPos(const std::string& sceneId);
    virtual bool GetTemplateAdFlag();
    virtual void ShowTemplateAd(const std::string& scene);
    virtual void HideTemplateAd();
    virtual bool GetNativeIconFlag();
    virtual void ShowNativeIcon(const std::string& scene, float spx, float spy);
    virtual void HideNativeIcon();
    virtual bool GetBlockFlag();
    virtual void ShowBlock(const std::string& scene);
    virtual void HideBlock();
    virtual bool GetNavigateBoxBannerFlag();
    virtual void ShowNavigateBoxBanner(const std::string& scene);
    virtual void HideNavigateBoxBanner();
    virtual bool GetPatchAdFlag();
    virtual void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                             float widthNormalize, float heightNormalize);
    virtual void HidePatchAd();
    virtual void SetADLoadingState(bool isOn);

    // The build and the device

    virtual ChannelName GetChannelName();
    // The default already combines the configured channel with GetChannelName, so overriding that
    // one is often enough.
    virtual bool IsSeaApp();
    virtual bool IsEURegion();
    virtual bool GetSpecialGameSwitch();
    virtual std::string GetNetWorkCountryIso();
    virtual DeviceType GetDeviceType();
    virtual NetworkType GetNetworkType();
    virtual std::string GetSDKUserID();
    virtual std::string GetDeviceUniqueID();
    virtual Engine::Vec2 GetMiniGameScreenSize();
    virtual std::vector<std::string> GetAAAndroidBundleFiles();
    // Also feeds the default GetAAAndroidBundleFiles, which calls it with the bundle folder; an
    // override must handle that folder as well as the ones the game asks for.
    virtual std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);
    virtual int ShowToast(const std::string& text, bool blocksRaycasts, float duration);

    // The channel's own pages and services

    virtual bool IsSupportExitRetention();
    virtual void PopUpExitRetention();
    virtual bool HasExit();
    virtual void Exit();
    virtual bool HasGameCounsel();
    virtual void OpenReview();
    virtual void OpenNativeReview();
    virtual void OpenStore(const std::string& pkm);
    virtual void OpenCustomerService(const Action& success, const Action& fail);
    virtual bool HasCustomerService();
    virtual bool IsSupportShortcut();
    virtual void CreateShortcut(const Action& success, const Action& fail);
    virtual bool CanGift();
    // The default never returns null, and an override should keep to that, since callers may use
    // the button without a check.
    virtual std::shared_ptr<IWXGameClubBtn> CreateWXGameClubButton(int left, int top, int width, int height,
                                                                   const std::string& imageUrl);
    virtual void PlayMiniGameBgm(const std::string& url);
    virtual void StopMiniGameBgm();
    virtual bool HasMoreGame();
    virtual void OpenMoreGame();
    virtual void Trell_ReqItems(const std::string& planId, int count, const ActionOf<TrellReqItemsData>& success,
                                const FailAction& fail);
    virtual void Trell_ClickItem(const TrellContent& content, const Action& success, const FailAction& fail);
    virtual void HobbApi_User(const std::string& route, const Engine::Json& body,
                              const ActionOf<HobbApiResponse>& response, const FailAction& fail);
    virtual bool IsEnterFromSidebar();
    virtual bool IsSupportSidebar();
    virtual void NavigateToSidebar(const Action& success, const FailAction& fail);
    virtual void ShowPrivacy();
    virtual bool IsSupportPrivacyBtn();

    // Recording and sharing

    virtual bool CanRecord();
    // The result tells whether the call was accepted; false means that there is nothing to stop or
    // share afterwards.
    virtual bool StartRecord();
    virtual bool StopRecord();
    virtual float GetRecordDuration();
    virtual bool CanShareRecord();
    // Success, fail and cancel are separate outcomes of one request, and the default picks fail.
    virtual void ShareRecord(const Action& success, const FailAction& fail, const Action& cancel,
                             const std::string& title, const std::vector<std::string>& topics);
    virtual void ClearRecord();
    virtual void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                          const Action& result);
    virtual void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
    virtual bool CanShareVideoToRank();
    virtual void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                                  const std::vector<std::string>& topics,
                                  const ActionOf<ShareAppSuccessResult>& success, const FailAction& fail,
                                  const Action& cancel);
    virtual void RequestVideoLikeRank(const std::string& tag, const ActionOf<VideoRankRsp>& success,
                                      const FailAction& fail, int numOfTop, RankType rankType, bool showToast);
    virtual void RequestVideoTimeRank(const std::string& tag, const ActionOf<VideoRankRsp>& success,
                                      const FailAction& fail, int numOfTop, bool showToast);
    // The callback complete comes after success or fail and does not replace them; the default
    // calls fail and then complete.
    virtual void NavigateToVideoView(const std::string& videoId, const Action& success, const Action& fail,
                                     const Action& complete);

    // Analytics

    virtual void DotEvent(const std::string& eventName, const std::string& field, const KVValue& value,
                          EventLevel level);
    virtual void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const KeyValues& keyValues);
    // There are two overloads of this name. A channel that overrides one hides the other for calls
    // made through the channel's own type, unless it adds a using declaration; calls through
    // BaseSdk see both. The same holds for SetUserProperty and UmaTrackEvent.
    virtual void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
    virtual void DoEventMultiple(const std::string& eventName, const KeyValues& keyValues);
    virtual void SetUserProperty(const KeyValues& data);
    virtual void SetUserProperty(const KVItems& items);
    virtual void TrackUserProperty(const KVItems& items);
    virtual void Track(const std::string& eventName, const KVItems& items, EventLevel level);
    virtual void UmaTrackEvent(const std::string& eventId);
    virtual void UmaTrackEvent(const std::string& eventId, const KeyValues& keyValues);

    // The network

    virtual void RequestRemoteConfig(const ActionOf<std::string>& complete);
    virtual void HttpPost(const std::string& url, const std::string& data,
                          const ActionOf<HttpPostSuccessResult>& success, const FailAction& fail,
                          const HttpHeaders& header, int timeOut);
    virtual void HttpGet(const std::string& url, const ActionOf<HttpGetSuccessResult>& success, const FailAction& fail,
                         const HttpHeaders& header, int timeOut);
    virtual void GetNTP(const ActionOf<std::int64_t>& success, const FailAction& fail);
    virtual void GetIp(const ActionOf<std::string>& success, const FailAction& fail);
    virtual void GetArea(const ActionOf<AreaData>& success, const FailAction& fail);

    // The cloud archive

    virtual void CloudArchive_Initialize(const Action& success, const FailAction& fail);
    // The defaults of this and CloudArchive_GetData fail even after CloudArchive_Initialize has
    // succeeded, so success there does not prove that an archive exists.
    virtual void CloudArchive_GetKeys(const ActionOf<CloudArchiveGetKeysResult>& success, const FailAction& fail);
    virtual void CloudArchive_GetData(const std::string& key, const ActionOf<CloudArchiveGetDateResult>& success,
                                      const FailAction& fail);
    virtual void CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content);
    virtual void CloudArchive_UploadSync();

private:
    // Built while the derived channel does not exist yet, so nothing in its construction may count
    // on a channel's overrides. It is also destroyed after the derived part, which means that the
    // channel's own members are gone by then.
    NetworkTools _network{*this};
};

}  // namespace Lumo

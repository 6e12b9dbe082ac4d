// The operations of the facade that only hand on to the channel SDK.

#include "sdk/channels/base_sdk.h"
#include "sdk/lumo_sdk.h"

namespace Lumo {

// Neither callback runs while `_sdk` is empty: the call simply returns, so a caller must not count
// on hearing back. The same holds for the other operations here that take callbacks.
void LumoSdk::InitSdk(const Action& success, const Action& fail) {
    if (_sdk) _sdk->InitSdk(success, fail);
}

void LumoSdk::Login(const Action& success, const Action& fail) {
    if (_sdk) _sdk->Login(success, fail);
}

// The null test comes first and short-circuits, so without `_sdk` the answer is false. False may
// therefore mean that no channel is set, not that the channel denied it; the other yes-or-no
// queries here work alike.
bool LumoSdk::IsEURegion() {
    return _sdk && _sdk->IsEURegion();
}

bool LumoSdk::GetSpecialGameSwitch() {
    return _sdk && _sdk->GetSpecialGameSwitch();
}

void LumoSdk::ShowBanner(BannerType bannerType) {
    if (_sdk) _sdk->ShowBanner(bannerType);
}

void LumoSdk::HideBanner() {
    if (_sdk) _sdk->HideBanner();
}

void LumoSdk::ShowBigNative(const std::string& scene) {
    if (_sdk) _sdk->ShowBigNative(scene);
}

void LumoSdk::HideBigNative() {
    if (_sdk) _sdk->HideBigNative();
}

void LumoSdk::ShowFloatIconAd(float posX, float posY) {
    if (_sdk) _sdk->ShowFloatIconAd(posX, posY);
}

void LumoSdk::HideFloatIcon() {
    if (_sdk) _sdk->HideFloatIcon();
}

void LumoSdk::ShowCustomAd(int type, float x, float y) {
    if (_sdk) _sdk->ShowCustomAd(type, x, y);
}

void LumoSdk::HideCustomAd(int type) {
    if (_sdk) _sdk->HideCustomAd(type);
}

// Pivot comes before position. All four are plain floats, so a swapped pair still compiles and
// only shows on the screen.
void LumoSdk::ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
    if (_sdk) _sdk->ShowCustomAdPos(sceneId, pivotX, pivotY, x, y);
}

void LumoSdk::HideCustomAdPos(const std::string& sceneId) {
    if (_sdk) _sdk->HideCustomAdPos(sceneId);
}

// Only reports the flag: `ShowTemplateAd` does not consult it, so a caller that depends on it has
// to ask first. The flags for the native icon, block, navigate box banner and patch advert stand
// apart from their show calls in the same way.
bool LumoSdk::GetTemplateAdFlag() {
    return _sdk && _sdk->GetTemplateAdFlag();
}

void LumoSdk::ShowTemplateAd(const std::string& scene) {
    if (_sdk) _sdk->ShowTemplateAd(scene);
}

void LumoSdk::HideTemplateAd() {
    if (_sdk) _sdk->HideTemplateAd();
}

bool LumoSdk::GetNativeIconFlag() {
    return _sdk && _sdk->GetNativeIconFlag();
}

void LumoSdk::ShowNativeIcon(const std::string& scene, float spx, float spy) {
    if (_sdk) _sdk->ShowNativeIcon(scene, spx, spy);
}

void LumoSdk::HideNativeIcon() {
    if (_sdk) _sdk->HideNativeIcon();
}

bool LumoSdk::GetBlockFlag() {
    return _sdk && _sdk->GetBlockFlag();
}

void LumoSdk::ShowBlock(const std::string& scene) {
    if (_sdk) _sdk->ShowBlock(scene);
}

void LumoSdk::HideBlock() {
    if (_sdk) _sdk->HideBlock();
}

bool LumoSdk::GetNavigateBoxBannerFlag() {
    return _sdk && _sdk->GetNavigateBoxBannerFlag();
}

void LumoSdk::ShowNavigateBoxBanner(const std::string& scene) {
    if (_sdk) _sdk->ShowNavigateBoxBanner(scene);
}

void LumoSdk::HideNavigateBoxBanner() {
    if (_sdk) _sdk->HideNavigateBoxBanner();
}

bool LumoSdk::GetPatchAdFlag() {
    return _sdk && _sdk->GetPatchAdFlag();
}

// The rectangle goes on as given, in the order x, y, width, height, with no clamping: a width of
// 1.5 reaches the channel as 1.5.
void LumoSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                          float widthNormalize, float heightNormalize) {
    if (_sdk) _sdk->ShowPatchAd(scene, type, xNormalize, yNormalize, widthNormalize, heightNormalize);
}

void LumoSdk::HidePatchAd() {
    if (_sdk) _sdk->HidePatchAd();
}

void LumoSdk::SetADLoadingState(bool isOn) {
    if (_sdk) _sdk->SetADLoadingState(isOn);
}

void LumoSdk::UmaTrackEvent(const std::string& eventId) {
    if (_sdk) _sdk->UmaTrackEvent(eventId);
}

// Kept apart from the overload without values, so the channel gets the call in the form the caller
// used; an empty `keyValues` still takes this path.
void LumoSdk::UmaTrackEvent(const std::string& eventId, const KeyValues& keyValues) {
    if (_sdk) _sdk->UmaTrackEvent(eventId, keyValues);
}

bool LumoSdk::HasExit() {
    return _sdk && _sdk->HasExit();
}

// Nothing here asks `HasExit` first, and with no `_sdk` the call does nothing, so the game can
// still be running after it returns.
void LumoSdk::Exit() {
    if (_sdk) _sdk->Exit();
}

bool LumoSdk::IsSupportExitRetention() {
    return _sdk && _sdk->IsSupportExitRetention();
}

void LumoSdk::PopUpExitRetention() {
    if (_sdk) _sdk->PopUpExitRetention();
}

bool LumoSdk::HasGameCounsel() {
    return _sdk && _sdk->HasGameCounsel();
}

void LumoSdk::OpenReview() {
    if (_sdk) _sdk->OpenReview();
}

void LumoSdk::OpenNativeReview() {
    if (_sdk) _sdk->OpenNativeReview();
}

void LumoSdk::OpenStore(const std::string& pkm) {
    if (_sdk) _sdk->OpenStore(pkm);
}

bool LumoSdk::HasCustomerService() {
    return _sdk && _sdk->HasCustomerService();
}

bool LumoSdk::IsSupportShortcut() {
    return _sdk && _sdk->IsSupportShortcut();
}

void LumoSdk::CreateShortcut(const Action& success, const Action& fail) {
    if (_sdk) _sdk->CreateShortcut(success, fail);
}

bool LumoSdk::CanGift() {
    return _sdk && _sdk->CanGift();
}

bool LumoSdk::HasMoreGame() {
    return _sdk && _sdk->HasMoreGame();
}

void LumoSdk::OpenMoreGame() {
    if (_sdk) _sdk->OpenMoreGame();
}

bool LumoSdk::IsSupportPrivacyBtn() {
    return _sdk && _sdk->IsSupportPrivacyBtn();
}

void LumoSdk::ShowPrivacy() {
    if (_sdk) _sdk->ShowPrivacy();
}

bool LumoSdk::IsEnterFromSidebar() {
    return _sdk && _sdk->IsEnterFromSidebar();
}

bool LumoSdk::IsSupportSidebar() {
    return _sdk && _sdk->IsSupportSidebar();
}

// Here `fail` is a `FailAction`, which takes an error text, unlike the plain `Action` of `InitSdk`
// and `CreateShortcut`.
void LumoSdk::NavigateToSidebar(const Action& success, const FailAction& fail) {
    if (_sdk) _sdk->NavigateToSidebar(success, fail);
}

void LumoSdk::PlayMiniGameBgm(const std::string& url) {
    if (_sdk) _sdk->PlayMiniGameBgm(url);
}

void LumoSdk::StopMiniGameBgm() {
    if (_sdk) _sdk->StopMiniGameBgm();
}

// `count` is not checked, so zero or a negative number goes to the channel as it is.
void LumoSdk::Trell_ReqItems(const std::string& planId, int count, const ActionOf<TrellReqItemsData>& success,
                             const FailAction& fail) {
    if (_sdk) _sdk->Trell_ReqItems(planId, count, success, fail);
}

void LumoSdk::Trell_ClickItem(const TrellContent& content, const Action& success, const FailAction& fail) {
    if (_sdk) _sdk->Trell_ClickItem(content, success, fail);
}

// The answer arrives as a whole `HobbApiResponse`; look at its `IsSuccess` before reading the
// body, since that holds only for status 200.
void LumoSdk::HobbApi_User(const std::string& route, const Engine::Json& body,
                           const ActionOf<HobbApiResponse>& response, const FailAction& fail) {
    if (_sdk) _sdk->HobbApi_User(route, body, response, fail);
}

bool LumoSdk::CanRecord() {
    return _sdk && _sdk->CanRecord();
}

// Unlike the queries around it, this one asks the channel to act; false covers both a missing
// `_sdk` and a refusal by the channel.
bool LumoSdk::StartRecord() {
    return _sdk && _sdk->StartRecord();
}

bool LumoSdk::CanShareRecord() {
    return _sdk && _sdk->CanShareRecord();
}

// Three outcomes have their own callbacks, and `cancel` sits between `fail` and the texts.
// `success` and `cancel` share a type, so the compiler does not notice if they are exchanged.
void LumoSdk::ShareRecord(const Action& success, const FailAction& fail, const Action& cancel, const std::string& title,
                          const std::vector<std::string>& topics) {
    if (_sdk) _sdk->ShareRecord(success, fail, cancel, title, topics);
}

void LumoSdk::ClearRecord() {
    if (_sdk) _sdk->ClearRecord();
}

void LumoSdk::ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                       const Action& result) {
    if (_sdk) _sdk->ShareApp(title, imageUrl, imageUrlId, result);
}

void LumoSdk::SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
    if (_sdk) _sdk->SetShareStyle(title, imageUrl, imageUrlId);
}

bool LumoSdk::CanShareVideoToRank() {
    return _sdk && _sdk->CanShareVideoToRank();
}

// `success` receives a `ShareAppSuccessResult`, whose `GetVideoId` may be empty, so the id needs a
// test before it goes to `NavigateToVideoView`.
void LumoSdk::ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                               const std::vector<std::string>& topics, const ActionOf<ShareAppSuccessResult>& success,
                               const FailAction& fail, const Action& cancel) {
    if (_sdk) _sdk->ShareVideoToRank(title, desc, tag, topics, success, fail, cancel);
}

void LumoSdk::RequestVideoLikeRank(const std::string& tag, const ActionOf<VideoRankRsp>& success,
                                   const FailAction& fail, int numOfTop, RankType rankType, bool showToast) {
    if (_sdk) _sdk->RequestVideoLikeRank(tag, success, fail, numOfTop, rankType, showToast);
}

// Takes no `RankType`, unlike `RequestVideoLikeRank`; the rest of the arguments keep the same
// order.
void LumoSdk::RequestVideoTimeRank(const std::string& tag, const ActionOf<VideoRankRsp>& success,
                                   const FailAction& fail, int numOfTop, bool showToast) {
    if (_sdk) _sdk->RequestVideoTimeRank(tag, success, fail, numOfTop, showToast);
}

// `VideoRankItem::NavigateToVideoView` ends here with its own `videoId`, by way of the shared
// instance.
void LumoSdk::NavigateToVideoView(const std::string& videoId, const Action& success, const Action& fail,
                                  const Action& complete) {
    if (_sdk) _sdk->NavigateToVideoView(videoId, success, fail, complete);
}

}  // namespace Lumo

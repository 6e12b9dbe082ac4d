/*
 * Declares an SDK whose only state of its own is the pair of handlers for the login in progress;
 * its other answers are fixed or come from the manager.
 */
#pragma once

#include "sdk/channels/base_sdk.h"

namespace Lumo {

/// The SDK of the default channel, which works through `DovikManagerPort`. Start-up and login succeed at once,
/// whatever the manager answers later.
class DovikSdk : public BaseSdk {
public:
    void OnCreate() override;
    void InitSdk(const Action& success, const Action& fail) override;
    void Login(const Action& success, const Action& fail) override;

    void ShowVideo(const std::string& sceneName, const Action& success, const Action& fail) override;
    bool HasVideo() override;
    bool HasInters() override;
    bool HasBigNative() override;
    void ShowInters(const std::string& scene, const Action& onClose) override;
    void ShowBanner(BannerType bannerType) override;
    void HideBanner() override;
    void ShowBigNative(const std::string& scene) override;
    void HideBigNative() override;
    void ShowFloatIconAd(float posX, float posY) override;
    void HideFloatIcon() override;

    bool IsSupportExitRetention() override;
    void PopUpExitRetention() override;
    bool HasExit() override;
    void Exit() override;
    bool CanGift() override;
    ChannelName GetChannelName() override;
    bool HasGameCounsel() override;
    bool HasMoreGame() override;
    void OpenMoreGame() override;
    bool GetSpecialGameSwitch() override;

    void Track(const std::string& eventName, const KVItems& items, EventLevel level) override;
    void TrackUserProperty(const KVItems& items) override;

private:
    // Ends a login: runs the matching handler, submits role data on success and clears both
    // handlers. `Login` calls it directly and so do the manager's answers, so it can run more than
    // once for one login.
    void OnLoginResult(bool result);
    void OnLoginOut();

    // Filled together by `Login` and emptied together by `OnLoginResult`.
    ActionHandler<> _loginSuccess;
    ActionHandler<> _loginFail;
};

}  // namespace Lumo

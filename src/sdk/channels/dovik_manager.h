#pragma once

#include <cstdint>
#include <string>

#include "core/port.h"
#include "sdk/callbacks.h"

namespace Lumo {

/// The manager wants a character to go with each login. The game has none, so these values are placeholders.
struct DovikRoleData {
    int dataType = 2;
    std::string roleID;
    std::string roleName = "角色名称";
    std::string roleLevel = "1";
    int serverID = 12345;
    std::string serverName = "1大区";
    int moneyNum = 100;
    std::int64_t roleCreateTime = 0;
    std::int64_t roleLevelUpTime = 0;
    std::string vip = "1";
    int roleGender = 1;
    std::string professionID = "123";
    std::string professionName = "圣骑士";
    std::string power = "123456789";
    std::string partyID = "123";
    std::string partyName = "宇宙无敌超级厉害帮";
};

/// What the manager says about the player's account, whenever it learns of it.
struct DovikAnswers {
    Action initSucceeded;
    Action initFailed;
    Action loginSucceeded;
    Action loginFailed;
    Action accountSwitched;
    Action loggedOut;
};

/// What it says about one advert.
struct DovikAdReporters {
    Action showSuccess;
    Action showFail;
    Action clicked;
    Action closed;
};

/// What `DovikSdk` needs of the channel's own side.
class IDovikManager {
public:
    virtual ~IDovikManager() = default;

    virtual void SetAnswers(DovikAnswers answers) = 0;
    virtual void Login() = 0;
    virtual void SubmitRoleData(const DovikRoleData& role) = 0;

    virtual bool IsVideoReady() = 0;
    virtual bool IsIntersReady() = 0;
    virtual bool IsBigNativeReady() = 0;
    /// Calls exactly one of the two, after the video.
    virtual void ShowVideo(Action success, Action fail, DovikAdReporters reporters) = 0;
    virtual void ShowInters(DovikAdReporters reporters) = 0;
    /// "0" is the bottom, and "1" the top.
    virtual void ShowBanner(const std::string& position, DovikAdReporters reporters) = 0;
    virtual void ShowBigNative(DovikAdReporters reporters) = 0;
    virtual void ShowFloatIcon(float x, float y, DovikAdReporters reporters) = 0;
    virtual void HideBanner() = 0;
    virtual void HideBigNative() = 0;
    virtual void HideFloatIcon() = 0;

    /// Whether `Exit` first asks the player to stay.
    virtual bool IsSupportExit() = 0;
    virtual void Exit() = 0;
    /// A `ChannelName`.
    virtual int ChannelValue() = 0;
    virtual bool CustomSwitch() = 0;
    virtual void OpenMoreGame() = 0;

    virtual void SetUserProperty(const std::string& json) = 0;
    /// Calls a method of the application's native side by its name.
    virtual void CallActivity(const std::string& methodName, const std::string& argument) = 0;
};

inline const Quarn::Port<IDovikManager> DovikManagerPort{"DovikManager"};

}  // namespace Lumo

#pragma once

#include "engine/base/enum_names.h"
#include "sdk/channels/dovik_manager.h"

namespace Lumo {

/// The default channel without a publisher behind it. Login succeeds, analytics go no further than the debug log, and
/// a rewarded video is a short notice during which the game takes no input. There are no other adverts.
class LocalDovikManager : public IDovikManager {
public:
    /// The setting "dovik.video".
    NESTED_NAMED_ENUM(VideoMode, Ready, Unavailable, Failing);

    void SetAnswers(DovikAnswers answers) override;
    void Login() override { Call(_answers.loginSucceeded); }
    void SubmitRoleData(const DovikRoleData&) override {}

    bool IsVideoReady() override;
    bool IsIntersReady() override { return false; }
    bool IsBigNativeReady() override { return false; }
    void ShowVideo(Action success, Action fail, DovikAdReporters reporters) override;
    void ShowInters(DovikAdReporters reporters) override;
    void ShowBanner(const std::string&, DovikAdReporters reporters) override { Call(reporters.showFail); }
    void ShowBigNative(DovikAdReporters reporters) override { Call(reporters.showFail); }
    void ShowFloatIcon(float, float, DovikAdReporters reporters) override { Call(reporters.showFail); }
    void HideBanner() override {}
    void HideBigNative() override {}
    void HideFloatIcon() override {}

    bool IsSupportExit() override { return false; }
    void Exit() override;
    int ChannelValue() override { return -1; }
    bool CustomSwitch() override { return false; }
    void OpenMoreGame() override {}

    void SetUserProperty(const std::string& json) override;
    void CallActivity(const std::string& methodName, const std::string& argument) override;

private:
    DovikAnswers _answers;
};

}  // namespace Lumo

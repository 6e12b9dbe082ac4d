/*
 * Sets the clock, and starts the SDK and logs in, each through a pair of success and failure
 * callbacks. A failure waits three seconds and calls the failed method again, so NotifyComplete is
 * reached only through success. The callbacks capture the command, which must live until then.
 */
#include "flow/startup/network_commands.h"

#include "core/texts/translate.h"
#include "core/time/ntp.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "flow/loading/loading_screen.h"
#include "sdk/analytics/zozavo_rirar.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"

using namespace Engine;
using namespace Lumo;
using namespace Quarn;

namespace {

constexpr float kRetryDelay = 3;
constexpr float kToastTime = 1.5f;

void ToastAndRetry(std::string_view text, std::function<void()> retry) {
    // The toast lasts 1.5 seconds, so it is gone before the retry at 3 seconds.
    LumoSdk::Instance().ShowToast(Translate(text), false, kToastTime);
    LumoSdk::Instance().WaitTo(kRetryDelay, std::move(retry));
}

}  // namespace

void NtpSyncCommand::ExecInternal() {
    ShowLoadingText("连接服务器...");
    if (AppConfig::CHANNEL() == AppChannel::WeChat && LumoSdk::Instance().GetDeviceType() == DeviceType::Ios)
        NTP::UseLocalDateTime() = true;
    const auto retry = [this] {
        ShowLoadingText("连接失败...3秒后重试");
        // Running the whole step again also replaces the failure text with the connecting one.
        LumoSdk::Instance().WaitTo(kRetryDelay, [this] { ExecInternal(); });
    };
    NTP::Instance().SynchronizationTime([this] { NotifyComplete(); }, retry, false);
}

void LoginCommand::ExecInternal() {
    ShowLoadingText("登录...");
    Log::Info("登录");
    LumoSdkExtension::DotEvent(LumoSdk::Instance(), ShushuEventName::startapp_loading, ShushuFieldName::loading_time,
                               static_cast<float>(Time::Now()) - ZozavoRirar::Instance().StartLoadingTime);
    // Retries re-enter at InitSdk, so the loading time above is not reported again for each
    // failure.
    InitSdk();
}

void LoginCommand::InitSdk() {
    LumoSdk::Instance().InitSdk([this] { Login(); },
                                [this] { ToastAndRetry("初始化失败，3秒后重试...", [this] { InitSdk(); }); });
}

void LoginCommand::Login() {
    const auto succeed = [this] {
        // Set before completion is reported, so the next step already sees the login.
        ZozavoRirar::Instance().HasLogin = true;
        NotifyComplete();
    };
    // A failed login repeats only the login; the SDK is not started again.
    LumoSdk::Instance().Login(succeed, [this] { ToastAndRetry("登录失败，3秒后重试...", [this] { Login(); }); });
}

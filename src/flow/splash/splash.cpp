/*
 * Builds the loading picture, has an AADownloader check and fetch the needed content, and then
 * loads the root scene. OnStart subscribes to the downloader before starting it, so that the start
 * event is not missed. From there the downloader's events drive the text and the slider: an error
 * starts the download again after a delay, and success enters the game once a notice, if one is
 * shown, has had its minimum time.
 */
#include "flow/splash/splash.h"

#include "core/texts/translate.h"
#include "core/time/timer_manager.h"
#include "data/config/game_config.h"
#include "data/config/paths.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "flow/loading/loading_picture.h"
#include "flow/loading/scene_names.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/kit/kit.h"
#include "ui/widgets/canvas_group_extension.h"

using namespace Engine;
using namespace Lumo;
using namespace Quarn;

namespace {

constexpr float kRetryDelay = 3;
constexpr int kFrameRate = 60;
constexpr int kMiniGameFrameRate = 50;

Subscription After(float seconds, std::function<void()> action) {
    // Ending the returned Subscription cancels the timer, so the caller has to hold it for as long
    // as the action is wanted. Actions that capture a component rely on this to stop with it.
    return Corvane::CancelOnEnd(Corvane::TimerManager::Instance().WaitUpdateTimeToDo(seconds, std::move(action)));
}

std::vector<std::string> NeededLabels() {
    // The first label is requested in every case. The sound label is left out when H5 audio is in
    // use, as the sounds are then prepared from URLs instead.
    std::vector<std::string> labels{AALabels::cdn};
    if (GameConfig::HintValid()) labels.emplace_back("cdn_hint");
    if (!GameConfig::UseH5Audio()) labels.emplace_back("cdn_sound");
    return labels;
}

int FrameRateOfChannel() {
    const int channel = static_cast<int>(AppConfig::CHANNEL());
    // Channel 7 counts as slow only on iOS, channels 8 to 10 on any device.
    const bool isSlow =
        (channel == 7 && LumoSdk::Instance().GetDeviceType() == DeviceType::Ios) || (channel >= 8 && channel <= 10);
    return isSlow ? kMiniGameFrameRate : kFrameRate;
}

void ReportLoadingTime(ShushuFieldName field, double startTime) {
    LumoSdkExtension::DotEvent(LumoSdk::Instance(), ShushuEventName::startapp_loading, field,
                               static_cast<float>(Time::Real() - startTime));
}

/// Waits in the run's own state, because the splash's scene is gone by then.
struct RootSceneLoad {
    Subscription done;
};

}  // namespace

void Splash::OnAttach() {
    const auto picture = LoadingPicture::Build(Owner());
    _slider = picture.slider;
    _textLoading = picture.text;

    using namespace UI::Kit;
    _noticeView = AddImage(*this, "Notice", At::Fill(), "", kInk).Owner().Add<CanvasGroup>();
    AddText(_noticeView, "Text", At::Centre(1500, 500), kTitle.Wrapped(), Translate("适度游戏益脑，合理安排时间。"));
}

void Splash::OnCreate() {
    _startTime = Time::Real();
    const ChannelName store = LumoSdk::Instance().GetChannelName();
    const bool needsNotice = store == ChannelName::Huawei || store == ChannelName::HuaWeiYingYong;
    // The notice is built for every store and hidden here where it is not needed. _cacheEntryTime
    // then stays empty, which later means that there is nothing to wait for.
    UI::CanvasGroupExtension::SetState(*_noticeView, needsNotice);
    if (!needsNotice) return;
    _cacheEntryTime = Time::Now();
    _delayHideNotice = After(NoticeViewMinDelay, [this] { UI::CanvasGroupExtension::SetState(*_noticeView, false); });
}

void Splash::OnStart() {
    Show(Translate("校验游戏完成度"), 0);
    Time::SetTargetFrameRate(FrameRateOfChannel());
    _downloader = AADownloader::CreateInstance(NeededLabels());
    _downloader->SubscribeListener(*this);
    _downloader->StartDownload();
    ReportLoadingTime(ShushuFieldName::loading_panel_second, _startTime);
}

void Splash::Show(std::string text, float progress) {
    _textLoading->SetText(std::move(text));
    _slider->SetValue(progress);
}

void Splash::OnAADownloaderStart() {
    Log::Info("总大小：" + _downloader->DisplayDownloadSize());
    Show(Translate("开始加载，总大小：") + _downloader->DisplayDownloadSize(), 0);
}

void Splash::OnAADownloading(float process) {
    // The cast drops the fraction, so 0.567 is shown as 56%.
    Show(Translate("下载中...总大小：") +
             Format("{0} {1}%", _downloader->DisplayDownloadSize(), static_cast<int>(process * 100)),
         process);
}

void Splash::OnAADownloaderError(AADownloaderErrorType) {
    _textLoading->SetText(Translate("下载失败，3秒后重试..."));
    // The error's code is not looked at: whichever step failed, the whole check starts over, and
    // its start event sets the slider back to 0.
    Keep(After(kRetryDelay, [this] { _downloader->StartDownload(); }));
}

void Splash::OnAADownloadeSuccess() {
    // With the notice shown at 10.0 and success at 11.5, 0.7 seconds are left to wait. At 13.0 the
    // result is negative and the game is entered at once.
    const double wait = _cacheEntryTime ? *_cacheEntryTime + NoticeViewMinDelay - Time::Now() : 0;
    if (wait <= 0) return EnterGame();
    // The notice now stays until the scene changes.
    _delayHideNotice.End();
    Keep(After(static_cast<float>(wait), [this] { EnterGame(); }));
}

void Splash::EnterGame() {
    Show(Translate("正在进入，请稍等..."), 1);
    // The start time is copied into the callback, because this component no longer exists when the
    // load is done.
    PerRun<RootSceneLoad>().done =
        Scenes::LoadAsync(SceneNames::kRoot, Scenes::LoadMode::Alone).OnDone([startTime = _startTime] {
            ReportLoadingTime(ShushuFieldName::loading_panel_third, startTime);
        });
}

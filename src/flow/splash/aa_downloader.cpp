/*
 * Runs a content check as a routine of up to three steps: initialise the content system, ask for
 * the download size, and download only if that size is above zero. Each step is polled once per
 * frame, and the first to fail raises OnError with its own code and ends the routine, so OnSuccess
 * follows only when no step failed.
 */
#include "flow/splash/aa_downloader.h"

#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/storage/content.h"

using namespace Engine;

AADownloader& AADownloader::CreateInstance(std::vector<std::string> keys) {
    Object& object = Object::Create("");
    object.SetName(Format("AADownloader_{0}", object.InstanceId()));
    auto& downloader = object.Add<AADownloader>();
    downloader.Keys = std::move(keys);
    return downloader;
}

void AADownloader::SubscribeListener(IAADownloaderListener& listener) {
    Keep(OnStartDownload.Subscribe([&listener] { listener.OnAADownloaderStart(); }));
    Keep(OnSuccess.Subscribe([&listener] { listener.OnAADownloadeSuccess(); }));
    Keep(OnError.Subscribe([&listener](AADownloaderErrorType error) { listener.OnAADownloaderError(error); }));
    Keep(OnDownloading.Subscribe([&listener](float progress) { listener.OnAADownloading(progress); }));
}

void AADownloader::ClearAllEvent() {
    OnStartDownload.Clear();
    OnError.Clear();
    OnSuccess.Clear();
    OnDownloading.Clear();
}

void AADownloader::StartDownload() {
    // Stopping the earlier routine first keeps two runs from raising events side by side. The size
    // is cleared before the event, so a listener that displays it at the start shows "0 b".
    _download.Stop();
    DownloadSize = 0;
    OnStartDownload.Raise();
    _download = StartRoutine(Download());
}

Routine AADownloader::Download() {
    Operation step = Content::Initialize();
    while (!step.IsDone()) co_await NextFrame();
    if (!step.Succeeded()) co_return OnError.Raise(AADownloaderErrorType::InitializeAsync);

    step = Content::RequestDownloadSize(Keys, [self = Ref(*this)](std::int64_t size) {
        // The size may arrive after this component has ended; the Ref is tested so that it is then
        // dropped.
        if (self) self->DownloadSize = size;
    });
    while (!step.IsDone()) co_await NextFrame();
    if (!step.Succeeded()) co_return OnError.Raise(AADownloaderErrorType::GetDownloadSizeAsync);

    if (DownloadSize > 0) {
        for (step = Content::Download(Keys); !step.IsDone();) {
            OnDownloading.Raise(ShownProgress(step.Progress()));
            co_await NextFrame();
        }
        if (!step.Succeeded()) co_return OnError.Raise(AADownloaderErrorType::DownloadDependenciesAsync);
    }
    OnSuccess.Raise();
}

float AADownloader::ShownProgress(float completed) {
    constexpr float kPreparation = 0.8f;
    // Stretches 0.8..1 over 0..1: a completed fraction of 0.9 is shown as 0.5.
    return InverseLerp(kPreparation, 1, completed);
}

std::string AADownloader::DisplayDownloadSize() const {
    const auto bytes = static_cast<double>(DownloadSize);
    if (DownloadSize < KB_SIZE) return Format("{0} b", DownloadSize);
    // The division is done in double to keep the decimals: 1536 bytes give "1.5 kb".
    return DownloadSize < MB_SIZE ? Format("{0:0.0} kb", bytes / KB_SIZE) : Format("{0:0.0} mb", bytes / MB_SIZE);
}

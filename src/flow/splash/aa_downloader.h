#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

enum class AADownloaderErrorType {
    InitializeAsync = 1001,
    GetDownloadSizeAsync,
    DownloadDependenciesAsync,
    LoadResourceLocationsAsync
};

class IAADownloaderListener {
public:
    virtual void OnAADownloaderStart() = 0;
    virtual void OnAADownloadeSuccess() = 0;
    virtual void OnAADownloaderError(AADownloaderErrorType errorType) = 0;
    /// In 0..1.
    virtual void OnAADownloading(float process) = 0;

protected:
    ~IAADownloaderListener() = default;
};

/// Sees to it that all content under some labels is in place: the union of what each label lists.
class AADownloader final : public Engine::Component {
public:
    static constexpr std::int64_t KB_SIZE = 1024;
    static constexpr std::int64_t MB_SIZE = KB_SIZE * KB_SIZE;

    /// On a new object of the active scene.
    static AADownloader& CreateInstance(std::vector<std::string> keys);

    /// The listener must not end before this does, unless `ClearAllEvent` has been called.
    void SubscribeListener(IAADownloaderListener& listener);
    void ClearAllEvent();
    /// Also starts over after an error.
    void StartDownload();
    /// "512 b", "1.5 kb" or "12.0 mb".
    std::string DisplayDownloadSize() const;
    /// The progress to show for a download's completed fraction, most of which is done before the first byte arrives.
    static float ShownProgress(float completed);

    std::vector<std::string> Keys;
    /// In bytes; 0 until it is known.
    std::int64_t DownloadSize = 0;
    Engine::Event<> OnStartDownload;
    Engine::Event<AADownloaderErrorType> OnError;
    Engine::Event<> OnSuccess;
    Engine::Event<float> OnDownloading;

private:
    Engine::Routine Download();

    Engine::RoutineHandle _download;
};

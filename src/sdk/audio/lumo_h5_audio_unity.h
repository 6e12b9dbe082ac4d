#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/reactive/event.h"
#include "sdk/audio/h5_audio_instance.h"
#include "sdk/audio/i_lumo_h5_audio.h"

namespace Engine::Http {
struct Response;
}

namespace Lumo {

/// Web audio without a hosting page: each sound is downloaded once into a cache folder, and played by the engine.
class LumoH5AudioUnity : public Engine::Component, public ILumoH5Audio {
public:
    LumoH5AudioUnity() = default;
    LumoH5AudioUnity(const LumoH5AudioUnity&) = delete;

    static std::filesystem::path CacheFolder();
    static std::filesystem::path CacheFile(const std::string& url);

    /// A new one starts to download and to load.
    H5AudioInstance& CreateOrGetAudio(const std::string& url, bool isLong = true);

    void PreDownloadAudioFiles(const std::vector<std::string>& urls, const Action& success,
                               const FailAction& fail) override;
    void PrepareAudioInstance(const std::vector<H5AudioPrepareData>& arr) override;
    void GetCacheSizeAsync(const ActionOf<std::int64_t>& callback) override;
    void ClearCacheAudioFiles(const std::vector<std::string>& ignores) override;
    float GetVolume(const std::string& url) override;
    float GetCurrentTime(const std::string& url) override;
    float GetClipLength(const std::string& url) override;
    void SetVolume(const std::string& url, float volume) override;
    void SetLoop(const std::string& url, bool loop) override;
    void Play(const std::string& url) override;
    void Pause(const std::string& url) override;
    void Stop(const std::string& url) override;
    void Seek(const std::string& url, float position) override;
    void Destroy(const std::string& url) override;
    void PlayBgm(const std::string& url) override;
    void StopBgm() override;

private:
    /// One running download, which all who want the same address share.
    struct H5AudioDownloadTask {
        void Join(Action success, FailAction fail);
        void InvokeComplete(bool success, const std::string& error);

        Engine::Event<> OnSuccessEvent;
        Engine::Event<const std::string&> OnFailEvent;
        Engine::Subscriptions kept;
    };

    void OnCreate() override;
    H5AudioDownloadTask& Download(const std::string& url);
    void FinishDownload(const std::string& url, const Engine::Http::Response& response);

    std::map<std::string, Engine::Ref<H5AudioInstance>> _audios;
    std::map<std::string, H5AudioDownloadTask> _downloads;
    /// The addresses that have been played as music.
    std::set<std::string> _bgms;
};

}  // namespace Lumo

#pragma once

#include <memory>
#include <string_view>

#include "core/singletons/mono_singleton.h"
#include "sdk/audio/i_lumo_h5_audio.h"

namespace Lumo {

/// The door to web audio. On a mini-game channel the hosting page plays the sounds; elsewhere they are downloaded into
/// a cache and played by the engine. On a channel with neither, the first `Instance` and every operation throw.
class LumoH5Audio : public Corvane::MonoSingleton<LumoH5Audio>, public ILumoH5Audio, public IH5AudioUnityToJs {
public:
    /// While it is off, `Log` writes nothing.
    static bool& LOG_MODE();
    static void Log(std::string_view text);
    /// A build that runs inside a page hands its functions over before the first `Instance`.
    static void SetPage(std::shared_ptr<IH5AudioUnityToJs> page);

    void PreDownloadAudioFiles(const std::vector<std::string>& urls, const Action& success,
                               const FailAction& fail) override {
        BackEnd().PreDownloadAudioFiles(urls, success, fail);
    }
    void PrepareAudioInstance(const std::vector<H5AudioPrepareData>& arr) override {
        BackEnd().PrepareAudioInstance(arr);
    }
    void GetCacheSizeAsync(const ActionOf<std::int64_t>& callback) override { BackEnd().GetCacheSizeAsync(callback); }
    void ClearCacheAudioFiles(const std::vector<std::string>& ignores) override {
        BackEnd().ClearCacheAudioFiles(ignores);
    }
    float GetVolume(const std::string& url) override { return BackEnd().GetVolume(url); }
    float GetCurrentTime(const std::string& url) override { return BackEnd().GetCurrentTime(url); }
    float GetClipLength(const std::string& url) override { return BackEnd().GetClipLength(url); }
    void SetVolume(const std::string& url, float volume) override { BackEnd().SetVolume(url, volume); }
    void SetLoop(const std::string& url, bool loop) override { BackEnd().SetLoop(url, loop); }
    void Play(const std::string& url) override { BackEnd().Play(url); }
    void Pause(const std::string& url) override { BackEnd().Pause(url); }
    void Stop(const std::string& url) override { BackEnd().Stop(url); }
    void Seek(const std::string& url, float position) override { BackEnd().Seek(url, position); }
    void Destroy(const std::string& url) override { BackEnd().Destroy(url); }
    void PlayBgm(const std::string& url) override { BackEnd().PlayBgm(url); }
    void StopBgm() override { BackEnd().StopBgm(); }

    // Outside a page these throw.

    void JS_CallMethod(const std::string& method, const std::string& json) override;
    float JS_GetVolume(const std::string& url) override;
    float JS_GetCurrentTime(const std::string& url) override;
    float JS_GetClipLength(const std::string& url) override;
    int JS_GetCacheSize() override;

private:
    void Init() override;
    ILumoH5Audio& BackEnd() const;

    Engine::Ref<Engine::Object> _backEnd;
};

}  // namespace Lumo

#pragma once

#include "engine/base/json.h"
#include "sdk/audio/lumo_h5_audio.h"

namespace Lumo {

/// Web audio that the hosting page plays: each operation is a named message with JSON arguments.
class WebH5Audio : public Engine::Component, public ILumoH5Audio {
public:
    /// The page sends its answers to the object of this name.
    static constexpr const char* kObjectName = "_LUMO_H5_AUDIO";

    /// Greets the page. Call it before anything else.
    void Connect(LumoH5Audio& bridge);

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

    /// The page's answer: {"call_back_id", "success"}.
    void OnPreDownloadAudioFilesCallBack(std::string_view json);

protected:
    void Send(const char* message, const Engine::Json& arguments);

private:
    Engine::Ref<LumoH5Audio> _bridge;
};

class WechatH5Audio : public WebH5Audio {};
class OppoH5Audio : public WebH5Audio {};

/// Its page cannot tell the size of the cache at once.
class VivoH5Audio : public WebH5Audio {
public:
    void GetCacheSizeAsync(const ActionOf<std::int64_t>& callback) override;
    /// The page's answer: {"call_back_id", "size"}.
    void OnGetCacheSizeCallBack(std::string_view json);
};

}  // namespace Lumo

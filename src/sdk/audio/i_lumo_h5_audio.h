#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/callbacks.h"

namespace Lumo {

struct H5AudioPrepareData {
    static void Fields(auto& self, auto visit) {
        visit("url", self.url);
        visit("isLong", self.isLong);
    }

    std::string url;
    /// Music, which is streamed, and not a short effect.
    bool isLong = false;
};

/// Plays sounds that are known by their web addresses. Times are seconds.
class ILumoH5Audio {
public:
    virtual ~ILumoH5Audio() = default;

    /// Calls exactly one of the two.
    virtual void PreDownloadAudioFiles(const std::vector<std::string>& urls, const Action& success,
                                       const FailAction& fail) = 0;
    virtual void PrepareAudioInstance(const std::vector<H5AudioPrepareData>& arr) = 0;
    /// Bytes.
    virtual void GetCacheSizeAsync(const ActionOf<std::int64_t>& callback) = 0;
    /// Keeps the files of the addresses in `ignores`.
    virtual void ClearCacheAudioFiles(const std::vector<std::string>& ignores) = 0;
    virtual float GetVolume(const std::string& url) = 0;
    virtual float GetCurrentTime(const std::string& url) = 0;
    virtual float GetClipLength(const std::string& url) = 0;
    virtual void SetVolume(const std::string& url, float volume) = 0;
    virtual void SetLoop(const std::string& url, bool loop) = 0;
    virtual void Play(const std::string& url) = 0;
    virtual void Pause(const std::string& url) = 0;
    virtual void Stop(const std::string& url) = 0;
    virtual void Seek(const std::string& url, float position) = 0;
    virtual void Destroy(const std::string& url) = 0;
    /// Loops it, and stops the music that played before.
    virtual void PlayBgm(const std::string& url) = 0;
    virtual void StopBgm() = 0;
};

/// The hosting page of a mini-game channel, which plays the sounds there.
class IH5AudioUnityToJs {
public:
    virtual ~IH5AudioUnityToJs() = default;

    virtual void JS_CallMethod(const std::string& method, const std::string& json) = 0;
    virtual float JS_GetVolume(const std::string& url) = 0;
    virtual float JS_GetCurrentTime(const std::string& url) = 0;
    virtual float JS_GetClipLength(const std::string& url) = 0;
    virtual int JS_GetCacheSize() = 0;
};

}  // namespace Lumo

/*
 * Plays web sounds through the engine, with a file cache on disk in between. An operation on an
 * address gets or creates its H5AudioInstance, which loads from the cache or waits for a download.
 * Downloads are shared: whoever needs an address already on its way joins the running task.
 * FinishDownload stores the file before it tells those who joined, so they can open it straight
 * away. Background music is tracked as a set of addresses on top of the ordinary instances.
 */
#include "sdk/audio/lumo_h5_audio_unity.h"

#include <utility>

#include "engine/base/codec.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"

namespace Lumo {

using namespace Engine;
namespace fs = std::filesystem;
using Type = H5AudioActionData::Type;

namespace {

constexpr long kStatusOk = 200;

/// One call of `PreDownloadAudioFiles`.
struct H5AudioPreDownloadInstance {
    // Success is called when the last address leaves the set: with a and b waiting, a's arrival
    // does nothing and b's reports. After a failure the set is empty, erase gives 0, and late
    // arrivals stay silent.
    void OnDownloaded(const std::string& url) {
        if (waiting.erase(url) && waiting.empty()) Call(success);
    }
    void OnFailed(const std::string& error) {
        // Emptying the set marks the batch as settled, so only the first failure is reported.
        if (!std::exchange(waiting, {}).empty()) Call(fail, error);
    }

    Action success;
    FailAction fail;
    std::set<std::string> waiting;
};

std::vector<fs::path> CachedFiles() {
    std::vector<fs::path> files;
    std::error_code missing;
    // With the error code, a cache folder that does not exist yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(LumoH5AudioUnity::CacheFolder(), missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

/// What went wrong, or nothing.
std::string Store(const std::string& url, const Http::Response& response) {
    // Checked in order: a request that failed outright, then a status other than 200, then the
    // write itself.
    if (!response.Succeeded()) return Format("下载失败：url:{0}  error:{1}", url, response.error);
    if (response.status != kStatusOk) return Format("下载失败：url:{0}  responseCode：{1}", url, response.status);
    try {
        // An existing cache file counts as a complete download elsewhere, so it must not appear
        // half written.
        Files::WriteAtomically(LumoH5AudioUnity::CacheFile(url), response.body);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

// Adds one listener for each outcome. The subscriptions are held in the task itself, so they go
// when it does.
void LumoH5AudioUnity::H5AudioDownloadTask::Join(Action success, FailAction fail) {
    // Guarded, so that one who throws does not keep the others waiting.
    kept += OnSuccessEvent.Subscribe([success = std::move(success)] { Log::Guard(success); });
    kept += OnFailEvent.Subscribe(
        [fail = std::move(fail)](const std::string& error) { Log::Guard([&] { Call(fail, error); }); });
}

void LumoH5AudioUnity::H5AudioDownloadTask::InvokeComplete(bool success, const std::string& error) {
    success ? OnSuccessEvent.Raise() : OnFailEvent.Raise(error);
}

fs::path LumoH5AudioUnity::CacheFolder() {
    return Files::DataFolder() / "_lumo_h5_audio";
}

fs::path LumoH5AudioUnity::CacheFile(const std::string& url) {
    // The hash gives a valid file name of fixed length whatever the address contains. The same
    // address gives the same file in later runs.
    return CacheFolder() / Codec::Md5Hex(url);
}

void LumoH5AudioUnity::OnCreate() {
    fs::create_directories(CacheFolder());
}

// Returns the live instance for the address, or makes one and starts loading it. isLong counts
// only at creation, so PrepareAudioInstance has to come before other uses of an address for its
// flag to matter.
H5AudioInstance& LumoH5AudioUnity::CreateOrGetAudio(const std::string& url, bool isLong) {
    // An empty reference, new or left by a destroyed object, leads to a fresh instance.
    Ref<H5AudioInstance>& audio = _audios[url];
    if (audio) return *audio;

    const std::string name = "H5AudioInstance-" + fs::path(url).filename().string();
    audio = Owner().AddChild(name).Add<H5AudioInstance>(url, isLong);
    // Holds its own reference, since Destroy may remove the instance while the download is still
    // running.
    const auto load = [audio = audio] {
        if (audio) audio->Load(CacheFile(audio->Url()));
    };
    fs::exists(CacheFile(url)) ? load() : Download(url).Join(load, {});
    return *audio;
}

// Starts a request only if none is running for the address. The returned task stays in _downloads
// until FinishDownload takes it out, so join it at once and do not keep the reference.
LumoH5AudioUnity::H5AudioDownloadTask& LumoH5AudioUnity::Download(const std::string& url) {
    const auto [entry, isNew] = _downloads.try_emplace(url);
    if (isNew) {
        // The request is tied to the task through kept.
        entry->second.kept +=
            Http::Send({.url = url}, [this, url](const Http::Response& response) { FinishDownload(url, response); });
    }
    return entry->second;
}

void LumoH5AudioUnity::FinishDownload(const std::string& url, const Http::Response& response) {
    // Forgotten first, so that whoever hears of a failure can try again.
    const auto task = _downloads.extract(url);
    // The outcome of storing counts as well: a good response that cannot be written is reported as
    // a failure.
    const std::string error = Store(url, response);
    if (!error.empty()) Log::Error(error);
    task.mapped().InvokeComplete(error.empty(), error);
}

void LumoH5AudioUnity::PreDownloadAudioFiles(const std::vector<std::string>& urls, const Action& success,
                                             const FailAction& fail) {
    // Shared by the listeners below, because the batch must outlive this call.
    const auto batch = std::make_shared<H5AudioPreDownloadInstance>(H5AudioPreDownloadInstance{success, fail});
    for (const std::string& url : urls) {
        // Cached addresses and repeats are skipped. For a, a, b with b cached, only a waits, and
        // it is joined once.
        if (fs::exists(CacheFile(url)) || !batch->waiting.insert(url).second) continue;
        Download(url).Join([batch, url] { batch->OnDownloaded(url); },
                           [batch](const std::string& error) { batch->OnFailed(error); });
    }
    // Covers an empty list and one whose files are all cached, which succeed without a request.
    if (batch->waiting.empty()) Call(success);
}

void LumoH5AudioUnity::PrepareAudioInstance(const std::vector<H5AudioPrepareData>& arr) {
    for (const H5AudioPrepareData& sound : arr) CreateOrGetAudio(sound.url, sound.isLong);
}

// Adds up the file sizes on the spot and calls back before returning.
void LumoH5AudioUnity::GetCacheSizeAsync(const ActionOf<std::int64_t>& callback) {
    std::int64_t size = 0;
    for (const fs::path& file : CachedFiles()) size += static_cast<std::int64_t>(fs::file_size(file));
    Call(callback, size);
}

void LumoH5AudioUnity::ClearCacheAudioFiles(const std::vector<std::string>& ignores) {
    std::set<fs::path> keptNames;
    // An address cannot be recovered from a hashed name, so the ignored ones are hashed and
    // compared by name. An empty list removes every cached file.
    for (const std::string& url : ignores) keptNames.insert(CacheFile(url).filename());
    for (const fs::path& file : CachedFiles()) {
        if (!keptNames.contains(file.filename())) fs::remove(file);
    }
}

// Like the other getters, this creates the instance if there is none, which may start a download.
// A volume still waiting in the instance's queue does not show yet.
float LumoH5AudioUnity::GetVolume(const std::string& url) {
    return CreateOrGetAudio(url).Source().Volume();
}

float LumoH5AudioUnity::GetCurrentTime(const std::string& url) {
    return CreateOrGetAudio(url).Source().Time();
}

float LumoH5AudioUnity::GetClipLength(const std::string& url) {
    const AudioClipPointer& clip = CreateOrGetAudio(url).Source().Clip();
    // The length is 0 until the clip is bound.
    return clip ? clip->Length() : 0;
}

void LumoH5AudioUnity::SetVolume(const std::string& url, float volume) {
    CreateOrGetAudio(url).Do({Type::SetVolume, volume});
}

void LumoH5AudioUnity::SetLoop(const std::string& url, bool loop) {
    // The action carries a single float, so the flag travels as 1 or 0.
    CreateOrGetAudio(url).Do({Type::SetLoop, loop ? 1.0f : 0.0f});
}

void LumoH5AudioUnity::Play(const std::string& url) {
    CreateOrGetAudio(url).Do({Type::Play});
}

void LumoH5AudioUnity::Pause(const std::string& url) {
    CreateOrGetAudio(url).Do({Type::Pause});
}

void LumoH5AudioUnity::Stop(const std::string& url) {
    CreateOrGetAudio(url).Do({Type::Stop});
}

void LumoH5AudioUnity::Seek(const std::string& url, float position) {
    CreateOrGetAudio(url).Do({Type::Seek, position});
}

void LumoH5AudioUnity::Destroy(const std::string& url) {
    // Dropped from the music too, or the next PlayBgm would create the sound again while going
    // through the set.
    _bgms.erase(url);
    if (const auto entry = _audios.extract(url); entry && entry.mapped()) entry.mapped()->Owner().DestroyNow();
}

// Goes through all music seen so far, stopping what plays and starting the wanted one. With A
// playing, PlayBgm of B stops A and plays B; a second PlayBgm of B leaves it running without a
// restart.
void LumoH5AudioUnity::PlayBgm(const std::string& url) {
    _bgms.insert(url);
    SetLoop(url, true);
    for (const std::string& music : _bgms) {
        // Music that is still downloading counts too, or it would start on top of this one.
        const bool playing = CreateOrGetAudio(music).IsMeantToPlay();
        if (music != url && playing) Stop(music);
        if (music == url && !playing) Play(music);
    }
}

void LumoH5AudioUnity::StopBgm() {
    // The addresses stay in the set, and instances stay loaded for a later PlayBgm.
    for (const std::string& music : _bgms) Stop(music);
}

}  // namespace Lumo

/*
 * Turns the audio operations into messages for the hosting page. Most calls pack their arguments
 * as JSON under the keys of H5AudioStrings and go through Send to the bridge that Connect stored,
 * while the getters ask the bridge directly and return its value at once. Operations that the page
 * answers later register a handler first and put its id in the message. The page sends that id
 * back, and the matching On...CallBack method runs the handler through CallBackHandler.
 */
#include "sdk/audio/web_h5_audio.h"

#include "sdk/audio/call_back_handler.h"
#include "sdk/audio/h5_audio_strings.h"
#include "sdk/records/orvik_json.h"

namespace Lumo {

using namespace H5AudioStrings;

void WebH5Audio::Connect(LumoH5Audio& bridge) {
    // The bridge must be stored before INIT goes out, and every later operation dereferences it
    // too.
    _bridge = bridge;
    _bridge->JS_CallMethod(INIT, "");
}

void WebH5Audio::Send(const char* message, const Engine::Json& arguments) {
    _bridge->JS_CallMethod(message, OrvikJson::ToJson(arguments));
}

void WebH5Audio::PreDownloadAudioFiles(const std::vector<std::string>& urls, const Action& success,
                                       const FailAction& fail) {
    // Register comes before the id is read and the message is sent, so that an answer carrying
    // this id finds its handler.
    CallBackHandler::Register(std::make_unique<PreDownloadAudioFilesResultHandler>(success, fail));
    Send(PRE_DOWNLOAD_AUDIO_FILES, {{URLS, urls}, {CALL_BACK_ID, CallBackHandler::GetCallBackID()}});
}

void WebH5Audio::OnPreDownloadAudioFilesCallBack(std::string_view json) {
    const auto answer = OrvikJsonObject::FromJson(json);
    // The answer is read for a flag and an id only, so the reason is a fixed text that points to
    // the console. It is filled in on success too; the flag alone tells the outcomes apart.
    const PreDownloadAudioFilesResultHandler::ResultData result{answer.at(SUCCESS).get<bool>(),
                                                                "js 端发生错误，请留意console 信息"};
    CallBackHandler::Run(answer.at(CALL_BACK_ID).get<std::int64_t>(), result);
}

void WebH5Audio::PrepareAudioInstance(const std::vector<H5AudioPrepareData>& arr) {
    Send(PREPARE_AUDIO_INSTANCE, {{OPTIONS, OrvikJson::Write(arr)}});
}

// The callback runs before this method returns, unlike in VivoH5Audio, where it waits for the
// page's answer.
void WebH5Audio::GetCacheSizeAsync(const ActionOf<std::int64_t>& callback) {
    Call(callback, _bridge->JS_GetCacheSize());
}

void WebH5Audio::ClearCacheAudioFiles(const std::vector<std::string>& ignores) {
    Send(CLEAR_CACHE_AUDIO, {{IGNORES, ignores}});
}

float WebH5Audio::GetVolume(const std::string& url) {
    return _bridge->JS_GetVolume(url);
}

float WebH5Audio::GetCurrentTime(const std::string& url) {
    return _bridge->JS_GetCurrentTime(url);
}

float WebH5Audio::GetClipLength(const std::string& url) {
    return _bridge->JS_GetClipLength(url);
}

void WebH5Audio::SetVolume(const std::string& url, float volume) {
    Send(SET_VOLUME, {{URL, url}, {VOLUME, OrvikJson::Write(volume)}});
}

void WebH5Audio::SetLoop(const std::string& url, bool loop) {
    Send(SET_LOOP, {{URL, url}, {LOOP, loop}});
}

void WebH5Audio::Play(const std::string& url) {
    Send(PLAY, {{URL, url}});
}

void WebH5Audio::Pause(const std::string& url) {
    Send(PAUSE, {{URL, url}});
}

void WebH5Audio::Stop(const std::string& url) {
    Send(STOP, {{URL, url}});
}

void WebH5Audio::Seek(const std::string& url, float position) {
    Send(SEEK, {{URL, url}, {POSITION, OrvikJson::Write(position)}});
}

void WebH5Audio::Destroy(const std::string& url) {
    Send(DESTROY, {{URL, url}});
}

void WebH5Audio::PlayBgm(const std::string& url) {
    Send(PLAY_BGM, {{URL, url}});
}

void WebH5Audio::StopBgm() {
    _bridge->JS_CallMethod(STOP_BGM, "");
}

void VivoH5Audio::GetCacheSizeAsync(const ActionOf<std::int64_t>& callback) {
    CallBackHandler::Register(std::make_unique<GetCacheSizeResultHandler>(callback));
    Send(GET_CACHE_SIZE, {{CALL_BACK_ID, CallBackHandler::GetCallBackID()}});
}

void VivoH5Audio::OnGetCacheSizeCallBack(std::string_view json) {
    const auto answer = OrvikJsonObject::FromJson(json);
    // Read as 64 bits, so a size above 2147483647 still fits.
    const GetCacheSizeResultHandler::ResultData result{answer.at(SIZE).get<std::int64_t>()};
    CallBackHandler::Run(answer.at(CALL_BACK_ID).get<std::int64_t>(), result);
}

}  // namespace Lumo

/*
 * Drives one engine audio source for one web address, queueing actions until the clip is bound.
 * Load checks the format and starts Bind, which sets the clip and then replays the queue through
 * Do. Do is the one entry for actions, and tells by IsReady whether to queue or to act.
 */
#include "sdk/audio/h5_audio_instance.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"

namespace Lumo {

using namespace Engine;
using Type = H5AudioActionData::Type;

void H5AudioInstance::OnAttach() {
    _source = Owner().Add<AudioSource>();
}

// Starts from the source's state and runs through the queue, the last matching action winning: a
// waiting Play then Pause gives false. Seek, volume and loop do not count.
bool H5AudioInstance::IsMeantToPlay() const {
    bool playing = _source->IsPlaying();
    for (const H5AudioActionData& action : _pending) {
        if (action.ActionType == Type::Play) playing = true;
        if (action.ActionType == Type::Stop || action.ActionType == Type::Pause) playing = false;
    }
    return playing;
}

void H5AudioInstance::Load(const std::filesystem::path& file) {
    // The check reads the address, since the cached file's name is a hash without an ending. Lower
    // case lets ".MP3" pass.
    const std::string url = ToLower(_url);
    if (!url.ends_with(".mp3") && !url.ends_with(".wav") && !url.ends_with(".aac")) {
        throw std::runtime_error("只支持格式：mp3,wav,aac");
    }
    StartRoutine(Bind(file));
}

// The path is taken by value because the routine outlives the call that started it.
Routine H5AudioInstance::Bind(std::filesystem::path file) {
    co_await NextFrame();
    try {
        _source->SetClip(AudioClip::LoadFile(file, _isLong));
    } catch (const std::exception& error) {
        Log::Warning("音频加载失败..." + _url + " error:" + error.what());
        co_return;
    }
    // The clip is set by now, so Do acts at once instead of queueing again.
    for (const H5AudioActionData& action : std::exchange(_pending, {})) Do(action);
}

void H5AudioInstance::Do(H5AudioActionData action) {
    if (!IsReady()) return _pending.push_back(action);
    switch (action.ActionType) {
        case Type::Play:
            // Play after Pause skips the Stop and so resumes; any other Play stops first and
            // starts over.
            if (!std::exchange(_paused, false)) _source->Stop();
            return _source->Play();
        // Clearing the mark makes the next Play start over, even if the sound was paused before.
        case Type::Stop: _paused = false; return _source->Stop();
        case Type::Pause: _paused = true; return _source->Pause();
        case Type::Seek:
            if (_source->IsPlaying()) _source->SetTime(action.Param);
            return;
        case Type::SetVolume: return _source->SetVolume(action.Param);
        case Type::SetLoop: return _source->SetLoop(action.Param != 0);
    }
}

}  // namespace Lumo

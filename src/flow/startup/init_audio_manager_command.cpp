/*
 * Prepares sound in one of two ways, chosen by UseH5Audio: preload URLs are handed to the web
 * audio, or the clip table is loaded into the AudioManager.
 */
#include "flow/startup/init_audio_manager_command.h"

#include "engine/base/log.h"
#include "flow/loading/loading_screen.h"
#include "sdk/audio/lumo_h5_audio.h"
#include "world/audio/audio_manager.h"
#include "world/audio/h5_audio_library.h"
#include "world/audio/orvik_audio.h"

using namespace Quarn::Audio;

namespace {

void PreloadWebSounds() {
    std::vector<Lumo::H5AudioPrepareData> sounds;
    for (const std::string& url : H5AudioLibrary::GetPreLoadUrls()) sounds.push_back({url, false});
    Lumo::LumoH5Audio::Instance().PrepareAudioInstance(sounds);
}

void LoadClipTable() {
    AudioManager& manager = *AudioManager::Instance();
    manager.AudioClipsData =
        std::make_shared<AudioClipsStorage>(AudioClipsStorage::Load(InitAudioManagerCommand::PATH_DEFAULT));
    // Init comes after the assignment so that it finds the table in place.
    manager.Init();
}

}  // namespace

void InitAudioManagerCommand::ExecInternal() {
    OrvikAudio::Instance();
    ShowLoadingText("加载音效...");
    // The guard keeps a failed load from stopping the start-up, so completion is still reported.
    Engine::Log::Guard(OrvikAudio::UseH5Audio() ? PreloadWebSounds : LoadClipTable);
    NotifyComplete();
}

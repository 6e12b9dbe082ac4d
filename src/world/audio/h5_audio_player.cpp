/*
 * Sends sounds and music to the LumoH5Audio bridge, using the address that H5AudioLibrary finds
 * for each. The music switch is read from the saved preference on each request, while CurrentBgm
 * remembers the piece wanted. Effects are not checked against the sound switch here, since
 * OrvikAudio does that before it calls.
 */
#include "world/audio/h5_audio_player.h"

#include "data/prefs/player_prefs.h"
#include "engine/base/strings.h"
#include "sdk/audio/lumo_h5_audio.h"
#include "world/audio/h5_audio_library.h"

using Quarn::BoolPlayerPref;
using Quarn::BoolPrefKey;
using namespace Quarn::Audio;
using Lumo::LumoH5Audio;

namespace {

void PlayMusic(AudioClipsEnum piece) {
    const std::string url = H5AudioLibrary::GetClipUrl(piece);
    if (!url.empty()) LumoH5Audio::Instance().PlayBgm(url);
}

}  // namespace

bool H5AudioPlayer::IsMusicOn() const {
    return BoolPlayerPref::Get(BoolPrefKey::MusicOn);
}

void H5AudioPlayer::PlayAudioEffect(AudioClipTypes /*type*/, AudioClipsEnum clipId,
                                    const std::optional<AudioClipConfig>& config) {
    const std::string url = H5AudioLibrary::GetClipUrl(clipId, config ? config->ClipListIndex : -1);
    if (!Engine::Trim(url).empty()) LumoH5Audio::Instance().Play(url);
}

void H5AudioPlayer::SwitchAudioTypeState(VolumeTypes type) {
    if (type != VolumeTypes::Music) return;
    // The switch must be saved before this call, because its new state is read back from the
    // preference and not passed in.
    IsMusicOn() ? SetBackgroundState(CurrentBgm) : LumoH5Audio::Instance().StopBgm();
}

void H5AudioPlayer::SetBackgroundState(BackgroundType newBackgroundState) {
    // Stored before the check, so that switching music on later starts the piece asked for in the
    // meantime.
    CurrentBgm = newBackgroundState;
    if (!IsMusicOn()) return;
    switch (newBackgroundState) {
        case BackgroundType::None: return LumoH5Audio::Instance().StopBgm();
        case BackgroundType::Menu: return PlayMusic(AudioClipsEnum::MusicMenu);
        case BackgroundType::Constructor: return PlayMusic(AudioClipsEnum::MusicConstructor);
        case BackgroundType::Race: return PlayMusic(AudioClipsEnum::MusicRaceTerra);
    }
}

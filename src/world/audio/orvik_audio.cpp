/*
 * Routes each sound request to one of two players. Native returns null on the web channels, so
 * where a method holds a call to each player, at most one of them acts. Engine sound, snapshots,
 * the pitch effect and manually stopped sounds have no web call, and there such requests do
 * nothing or return null. Both switches live in saved preferences and are read afresh on each
 * query.
 */
#include "world/audio/orvik_audio.h"

#include "data/config/game_config.h"
#include "data/prefs/player_prefs.h"
#include "world/audio/audio_manager.h"
#include "world/audio/background_audio_controller.h"
#include "world/audio/engine_audio_controller.h"
#include "world/audio/h5_audio_player.h"

using Quarn::BoolPlayerPref;
using Quarn::BoolPrefKey;
using namespace Quarn::Audio;

namespace {

/// Null on the web channels, and once the game is quitting and the manager is gone.
AudioManager* Native() {
    return OrvikAudio::UseH5Audio() ? nullptr : AudioManager::Instance().Get();
}

}  // namespace

bool OrvikAudio::UseH5Audio() {
    return Quarn::GameConfig::UseH5Audio();
}

bool OrvikAudio::IsSoundOn() const {
    return BoolPlayerPref::Get(BoolPrefKey::SoundOn);
}

bool OrvikAudio::IsMusicOn() const {
    return BoolPlayerPref::Get(BoolPrefKey::MusicOn);
}

void OrvikAudio::SwitchAudioTypeState(VolumeTypes type, bool isMute, bool /*withSave*/) {
    // Saved before either player is told, because H5AudioPlayer reads the preference back to learn
    // the new state. Any type but Music sets the sound switch, and isMute is stored inverted:
    // muting the music writes MusicOn as false.
    BoolPlayerPref::Set(type == VolumeTypes::Music ? BoolPrefKey::MusicOn : BoolPrefKey::SoundOn, !isMute, true);
    if (UseH5Audio()) H5AudioPlayer::Instance().SwitchAudioTypeState(type);
    if (AudioManager* manager = Native()) manager->SwitchAudioTypeState(type, isMute, true);
}

void OrvikAudio::PlayAudioEffect(AudioClipTypes type, AudioClipsEnum clipId,
                                 const std::optional<AudioClipConfig>& config) {
    // This check covers one-shot effects for both players; H5AudioPlayer makes none of its own.
    if (!IsSoundOn() || clipId == AudioClipsEnum::None) return;
    if (UseH5Audio()) H5AudioPlayer::Instance().PlayAudioEffect(type, clipId, config);
    if (AudioManager* manager = Native()) manager->PlayAudioEffect(type, clipId, config);
}

std::shared_ptr<MBAudioClip> OrvikAudio::PlayEffectWithManualStop(AudioClipTypes type, AudioClipsEnum clipId,
                                                                  const std::optional<Engine::Vec3>& position) {
    AudioManager* manager = Native();
    return manager ? manager->PlayEffectWithManualStop(type, clipId, position) : nullptr;
}

void OrvikAudio::SetSnapshot(SnapshotTypes snapshot) {
    if (AudioManager* manager = Native()) manager->SetSnapshot(snapshot);
}

void OrvikAudio::StartEngine() {
    if (AudioManager* manager = Native()) manager->EngineAudioController().StartEngine();
}

void OrvikAudio::StopEngine(bool smooth) {
    if (AudioManager* manager = Native()) manager->EngineAudioController().StopEngine(smooth);
}

void OrvikAudio::SetBackgroundState(BackgroundType state) {
    // Passed on even while music is off, since the web player must remember the piece for when it
    // is switched on.
    if (UseH5Audio()) H5AudioPlayer::Instance().SetBackgroundState(state);
    if (AudioManager* manager = Native()) manager->BackgroundController().SetBackgroundState(state);
}

void OrvikAudio::EnableBackgroundPitchEffect() {
    if (AudioManager* manager = Native()) manager->BackgroundController().EnableBackgroundPitchEffect();
}

void OrvikAudio::DisableBackgroundPitchEffect() {
    if (AudioManager* manager = Native()) manager->BackgroundController().DisableBackgroundPitchEffect();
}

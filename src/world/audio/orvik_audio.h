#pragma once

#include <memory>
#include <optional>

#include "core/kinds/audio_kinds.h"
#include "core/singletons/mono_singleton.h"
#include "world/audio/audio_states.h"

namespace Quarn::Audio {
class MBAudioClip;
}

/// Where the game asks for every sound. It keeps the player's two sound switches, and hands each request to the
/// `AudioManager`, or on the web channels to the `H5AudioPlayer`, which has only one-shot sounds and music.
/// Until the start-up has loaded the clips, requests play nothing.
class OrvikAudio : public Corvane::MonoSingleton<OrvikAudio> {
public:
    static bool UseH5Audio();
    bool IsSoundOn() const;
    bool IsMusicOn() const;
    bool IsEffectsMute() const { return !IsSoundOn(); }
    bool IsMusicMute() const { return !IsMusicOn(); }
    /// The switch is saved at once, whatever `withSave` says.
    void SwitchAudioTypeState(Quarn::Audio::VolumeTypes type, bool isMute, bool withSave = true);

    void PlayAudioEffect(Quarn::Audio::AudioClipTypes type, Quarn::Audio::AudioClipsEnum clipId,
                         const std::optional<Quarn::Audio::AudioClipConfig>& config = std::nullopt);
    /// A sound that the caller sets up, plays and stops. Null when it cannot sound.
    std::shared_ptr<Quarn::Audio::MBAudioClip> PlayEffectWithManualStop(
        Quarn::Audio::AudioClipTypes type, Quarn::Audio::AudioClipsEnum clipId,
        const std::optional<Engine::Vec3>& position = std::nullopt);
    void SetSnapshot(Quarn::Audio::SnapshotTypes snapshot);

    void StartEngine();
    void StopEngine(bool smooth = true);

    void SetBackgroundState(Quarn::Audio::BackgroundType state);
    /// Lets the music sag, as when a race is being lost.
    void EnableBackgroundPitchEffect();
    void DisableBackgroundPitchEffect();
};

namespace Quarn::Audio {

/// The short way to ask for a click, a tick or a fanfare.
inline void PlayInterfaceSound(AudioClipsEnum clipId) {
    OrvikAudio::Instance().PlayAudioEffect(AudioClipTypes::Interface, clipId);
}

}  // namespace Quarn::Audio

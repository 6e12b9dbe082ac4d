#pragma once

#include <optional>

#include "core/kinds/audio_kinds.h"
#include "core/singletons/mono_singleton.h"
#include "world/audio/audio_states.h"

/// Plays sounds and music on the web channels, through the publisher's bridge. The game asks through `OrvikAudio`.
class H5AudioPlayer : public Corvane::MonoSingleton<H5AudioPlayer> {
public:
    bool IsMusicOn() const;
    /// Of the request only the choice of clip counts.
    void PlayAudioEffect(Quarn::Audio::AudioClipTypes type, Quarn::Audio::AudioClipsEnum clipId,
                         const std::optional<Quarn::Audio::AudioClipConfig>& config);
    void SwitchAudioTypeState(Quarn::Audio::VolumeTypes type);
    void SetBackgroundState(Quarn::Audio::BackgroundType newBackgroundState);

    /// The music asked for last, also while music is off.
    Quarn::Audio::BackgroundType CurrentBgm = Quarn::Audio::BackgroundType::None;
};

#pragma once

#include "core/kinds/audio_kinds.h"
#include "engine/audio/audio_source.h"
#include "engine/base/ordered_map.h"
#include "engine/tween/tween.h"
#include "world/audio/audio_states.h"

namespace Quarn::Audio {

class AudioManager;

/// Plays the music. A new piece starts at one of its sections, while the menu's and the garage's pieces, which share a
/// beat, fade into each other where they are.
class BackgroundAudioController : public Engine::Component {
public:
    static constexpr float BackgroundFadeInTime = 0.5f;
    static constexpr float OnFailBackgroundPitch = 0.3f;
    static constexpr float OnFailBackgroundPitchFadeInTime = 2.5f;
    static constexpr float OnFailBackgroundPitchFadeOutTime = 1.5f;

    explicit BackgroundAudioController(AudioManager& manager);

    /// Takes the pieces from the manager's clip table.
    void Initialize();
    void SetBackgroundState(BackgroundType newBackgroundState);
    /// Fades `clip` in from a section of the piece `clipId`. Throws for an id that is no music.
    void SetNewBackground(AudioClipsEnum clipId, const Engine::AudioClipPointer& clip, float fadeTime);
    Engine::Routine FadeBackground(Engine::AudioClipPointer newClip);
    /// Stops or resumes the music after its switch has changed.
    void FollowMute();

    void EnableBackgroundPitchEffect() { GlidePitch(OnFailBackgroundPitch, OnFailBackgroundPitchFadeInTime); }
    void DisableBackgroundPitchEffect() { GlidePitch(1, OnFailBackgroundPitchFadeOutTime); }

    Engine::AudioSource& CurrentSource() const { return *_currentSource; }
    BackgroundType CurrentBackgroundState() const { return _currentBackgroundState; }

private:
    void OnCreate() override;

    void StartPiece(AudioClipsEnum clipId, bool crossFade);
    /// Leaves only the current voice sounding.
    void EndFade();
    void GlidePitch(float pitch, float seconds);

    Engine::Ref<AudioManager> _manager;
    Engine::Ref<Engine::AudioSource> _currentSource;
    Engine::Ref<Engine::AudioSource> _otherSource;
    BackgroundType _currentBackgroundState = BackgroundType::None;
    Engine::OrderedMap<AudioClipsEnum, Engine::AudioClipPointer> _clips;
    Engine::Tween _backgroundPitchFade;
    Engine::Tween _audioFadeSequence;
    Engine::RoutineHandle _pendingCrossFade;
};

}  // namespace Quarn::Audio

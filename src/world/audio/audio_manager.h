#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/singletons/mb_singleton.h"
#include "world/audio/audio_clips_storage.h"
#include "world/audio/audio_source_pool.h"
#include "world/audio/audio_states.h"
#include "world/audio/mb_audio_clip.h"

namespace Quarn::Audio {

class BackgroundAudioController;
class EngineAudioController;

/// Plays the game's sounds from pools of voices, and holds the mixer, the music and the engine's sound. It builds all
/// that under its own object, together with a listener that follows the camera. The game asks through `OrvikAudio`.
class AudioManager : public CoreToolkit::MBSingleton<AudioManager> {
public:
    static constexpr float SnapshotDefaultTimeToReach = 0.01f;

    /// Until this is set and `Init` has run, nothing plays.
    std::shared_ptr<AudioClipsStorage> AudioClipsData;
    /// May run again after a reload; the music then plays on. Without `AudioClipsData` it logs and does nothing.
    void Init();

    void PlayAudioEffect(AudioClipTypes type, AudioClipsEnum clipId, const std::optional<AudioClipConfig>& config);
    /// Nothing plays until the caller calls `Play` on the handle. Null when muted or without a clip.
    std::shared_ptr<MBAudioClip> PlayEffectWithManualStop(AudioClipTypes type, AudioClipsEnum clipId,
                                                          const std::optional<Engine::Vec3>& position);
    void StopAllMBAudioClips();

    void SetSnapshot(SnapshotTypes snapType);
    /// Follows a switch that the facade has already stored.
    void SwitchAudioTypeState(VolumeTypes type, bool isMute, bool withSave);
    void SetMute(bool isMute);
    bool IsMusicMute() const { return _isMusicMute; }
    bool IsEffectsMute() const { return _isEffectsMute; }

    BackgroundAudioController& BackgroundController() const;
    Audio::EngineAudioController& EngineAudioController() const;
    /// Null before `Init`.
    AudioSourcePool* GetAudioSourcePool(AudioClipTypes type);

    /// Where sounds without a place of their own are played.
    static Engine::Vec3 CameraPosition();

private:
    struct Voices {
        Engine::Ref<Engine::AudioSource> prefab;
        std::optional<AudioSourcePool> pool;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    Voices* VoicesOf(AudioClipTypes type);
    const Engine::AudioSource* TemplateOf(AudioClipTypes type);
    const ClipSlot* ClipOf(AudioClipsEnum clipId, int index) const;

    Engine::Ref<Engine::Object> _listener;
    Engine::Ref<Audio::EngineAudioController> _engineController;
    Engine::Ref<BackgroundAudioController> _backgroundController;
    Voices _interface;
    Voices _sfx;
    Voices _sfx3D;
    std::vector<std::shared_ptr<MBAudioClip>> _running;
    bool _isMusicMute = false;
    bool _isEffectsMute = false;
};

}  // namespace Quarn::Audio

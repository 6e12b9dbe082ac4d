#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace Engine {

class SoundCard;
class Voice;

/// The ears of the scene. Positional sounds are heard from the listener that was enabled last, or from the origin.
class AudioListener : public Component {
private:
    void OnEnable() override;
};

/// How a positional sound fades with its distance from the listener.
struct Rolloff {
    enum class Mode {
        /// Half as loud at twice the distance, and no quieter beyond `maxDistance`.
        Logarithmic,
        /// Silent from `maxDistance` on.
        Linear,
        Custom,
    };

    float GainAt(float distance) const;

    Mode mode = Mode::Logarithmic;
    /// Within it the sound is at full volume, except by a custom curve.
    float minDistance = 1;
    float maxDistance = 500;
    /// The gain over distance / `maxDistance`.
    Curve custom;
};

/// Plays one clip at a time, in real time whatever the time scale. It keeps its place and comes to its end in the same
/// way with and without a sound card. Disabling it stops it, and a clone starts stopped.
class AudioSource : public Component {
public:
    const AudioClipPointer& Clip() const { return _clip; }
    /// Another clip than the present one stops the source.
    void SetClip(AudioClipPointer clip);

    /// Starts where it was paused or where `SetTime` has just put it, and else at the beginning. Does nothing without
    /// a clip, or on a source that is not running.
    void Play();
    void Pause();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return _playback.playing; }

    /// Seconds into the clip. Setting it, which needs the clip, is clamped to its length.
    float Time() const;
    void SetTime(float seconds);
    std::int64_t TimeSamples() const { return static_cast<std::int64_t>(_playback.sample); }
    void SetTimeSamples(std::int64_t sample);

    /// Clamped to 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    /// The speed of play, clamped to 0..3.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = Clamp(pitch, 0.0f, 3.0f); }
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlaysOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    /// See mixer.h. Empty goes straight to the master.
    const std::string& MixerGroup() const { return _mixerGroup; }
    void SetMixerGroup(std::string group) { _mixerGroup = std::move(group); }

    /// From 0, the same everywhere, to 1, faded and panned by the object's place.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = Clamp01(blend); }
    const Rolloff& DistanceRolloff() const { return _rolloff; }
    void SetDistanceRolloff(Rolloff rolloff) { _rolloff = std::move(rolloff); }

private:
    friend class AudioSystem;

    struct Playback {
        bool playing = false;
        /// The place was set, and has not been played from yet.
        bool placed = false;
        double sample = 0;
        std::shared_ptr<Voice> voice;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(float seconds);
    void Sound(SoundCard& card, Vec3 listener);

    AudioClipPointer _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    std::string _mixerGroup;
    float _spatialBlend = 0;
    Rolloff _rolloff;
    Transient<Playback> _playback;
};

}  // namespace Engine

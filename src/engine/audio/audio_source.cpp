/*
 * Keeps a source's place in its clip and turns its settings into gain, pitch and pan for a voice.
 * `Play` enters the source in the `AudioSystem`, which then calls `Advance` to move the place and
 * `Sound` to make or update the voice. The place outlives the voice, so dropping a voice only
 * makes the next `Sound` start another from there.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/backend/audio_system.h"
#include "engine/audio/backend/sound_card.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace Engine {

void AudioListener::OnEnable() {
    PerRun<AudioSystem>().AddListener(*this);
}

float Rolloff::GainAt(float distance) const {
    if (mode == Mode::Custom) return Clamp01(custom.Evaluate(InverseLerp(0, maxDistance, distance)));
    if (distance <= minDistance) return 1;
    // The ends are swapped so that the gain falls with distance: between 1 and 11, a distance of 6
    // gives 0.5.
    if (mode == Mode::Linear) return InverseLerp(std::max(minDistance, maxDistance), minDistance, distance);
    // With the limits 1 and 500, a distance of 4 gives 0.25, and 1000 gives the same 0.002 as 500.
    return Clamp01(minDistance / std::min(distance, maxDistance));
}

void AudioSource::SetClip(AudioClipPointer clip) {
    if (clip == _clip) return;
    // The place and voice belong to the old clip. Stopping also ensures that a playing source has
    // a clip, which `Advance` uses unchecked.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !IsRunning()) return;
    // Playing again restarts a sound, unless its place was set since the last `Advance`. A paused
    // source is not playing, so it keeps its place.
    if (_playback.playing && !_playback.placed) SetTimeSamples(0);
    _playback.playing = true;
    PerRun<AudioSystem>().AddSource(*this);
}

void AudioSource::Pause() {
    _playback.playing = false;
    _playback.voice.reset();
}

void AudioSource::Stop() {
    _playback = Playback{};
}

float AudioSource::Time() const {
    return _clip ? static_cast<float>(_playback.sample / _clip->SampleRate()) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (_clip) SetTimeSamples(RoundToInt(static_cast<double>(seconds) * _clip->SampleRate()));
}

void AudioSource::SetTimeSamples(std::int64_t sample) {
    if (!_clip) return;
    // The last valid place is one below the count: 44099 in a clip of 44100 samples.
    _playback.sample = static_cast<double>(Clamp<std::int64_t>(sample, 0, _clip->SampleCount() - 1));
    _playback.placed = true;
    _playback.voice.reset();
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::Advance(float seconds) {
    _playback.placed = false;
    // A card's clock drifts from the game's, and music that takes over at this place must meet what is being heard.
    if (const auto heard = _playback.voice ? _playback.voice->Position() : std::nullopt) {
        _playback.sample = static_cast<double>(*heard);
        return;
    }
    _playback.sample += std::round(static_cast<double>(seconds) * _pitch * _clip->SampleRate());
    const auto length = static_cast<double>(_clip->SampleCount());
    if (_playback.sample < length) return;
    if (_loop) {
        // The overshoot is kept: 1030 in a clip of 1000 samples goes on at 30.
        _playback.sample = std::fmod(_playback.sample, length);
        _playback.voice.reset();
    } else {
        Stop();
    }
}

void AudioSource::Sound(SoundCard& card, Vec3 listener) {
    if (!_playback.voice) Log::Guard([&] { _playback.voice = std::make_shared<Voice>(card, _clip, TimeSamples()); });
    // Stopping here keeps a clip that gets no voice from being tried again every frame.
    if (!_playback.voice) return Stop();

    const Vec3 offset = Owner().Position() - listener;
    const float distance = glm::length(offset);
    // Near the listener a sound glides through the middle in place of jumping from one ear to the other.
    const float side = distance > 0 ? offset.x / std::max(distance, _rolloff.minDistance) : 0;
    _playback.voice->Update({
        .gain = _volume * Mixer::Gain(_mixerGroup) * Lerp(1.0f, _rolloff.GainAt(distance), _spatialBlend),
        .pitch = _pitch,
        .pan = side * _spatialBlend,
        .loop = _loop,
    });
}

}  // namespace Engine

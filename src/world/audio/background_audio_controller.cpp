/*
 * Plays background music on two looping voices, of which one is current and the other is the
 * partner in a cross-fade. A change of state either starts a piece at a random section with a fade
 * in, or swaps the voices and blends them at the same playing position. `Initialize` must have
 * collected the clips first; a piece without one leaves silence. Starting, fading and muting all
 * go through `EndFade`, which brings both voices back to a known state.
 */
#include "world/audio/background_audio_controller.h"

#include "data/progress/current_biome.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "world/audio/audio_manager.h"
#include "world/audio/mixer_groups.h"

namespace Quarn::Audio {

using namespace Engine;
using enum AudioClipsEnum;

namespace {

/// Where the sections of each piece begin, in seconds.
const OrderedMap<AudioClipsEnum, std::vector<float>> kStartTimes{
    {MusicMenu, {0, 18, 34, 50, 82}},
    {MusicConstructor, {0, 18, 34, 50, 82}},
    {MusicRaceTerra, {0, 16, 64, 96}},
    {MusicRaceDesert, {0, 19.19f, 38.4f, 57.6f, 67.2f, 96, 115.19f, 134.4f}},
    {MusicRaceIce, {0, 19.2f, 38.4f, 57.6f, 76.8f, 96, 115.2f}},
    {MusicRaceCave, {0, 21.33f, 42.66f, 64, 85.33f, 106.66f}},
    {MusicRaceAcid, {0, 20.57f, 41.14f, 61.71f, 75.43f, 89.14f, 102.85f, 116.5f}},
};

// A biome without a case of its own gets the Terra piece.
AudioClipsEnum RaceMusicOf(BiomeType biome) {
    switch (biome) {
        case BiomeType::Sand: return MusicRaceDesert;
        case BiomeType::Ice: return MusicRaceIce;
        case BiomeType::Cave: return MusicRaceCave;
        case BiomeType::Acid: return MusicRaceAcid;
        default: return MusicRaceTerra;
    }
}

Tween Fade(AudioSource& source, float volume, float seconds) {
    return Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds);
}

}  // namespace

BackgroundAudioController::BackgroundAudioController(AudioManager& manager) : _manager(manager) {}

void BackgroundAudioController::OnCreate() {
    for (Ref<AudioSource>* voice : {&_currentSource, &_otherSource}) {
        *voice = Owner().Add<AudioSource>();
        (*voice)->SetLoop(true);
        (*voice)->SetMixerGroup(MixerGroups::kMusic);
    }
}

// The keys of the start-time table double as the list of pieces, so a new piece needs its sections
// there. Asking for the clip opens its file now rather than when the music changes.
void BackgroundAudioController::Initialize() {
    for (const AudioClipsEnum id : kStartTimes.Keys()) {
        const ClipSlot* slot = _manager->AudioClipsData->GetClip(id);
        _clips[id] = slot ? slot->Clip() : nullptr;
    }
}

void BackgroundAudioController::SetBackgroundState(BackgroundType newBackgroundState) {
    // Asking for the same state again does not restart the piece. The biome is therefore looked up
    // only on entering `Race`, not while it lasts.
    if (newBackgroundState == _currentBackgroundState) return;
    // A cross-fade waits for the end of the frame before it begins. Left alone, it would wake
    // after this change and swap the voices under the newer piece.
    _pendingCrossFade.Stop();
    switch (newBackgroundState) {
        case BackgroundType::None:
            EndFade();
            _currentSource->Stop();
            break;
        case BackgroundType::Menu: StartPiece(MusicMenu, _currentBackgroundState == BackgroundType::Constructor); break;
        case BackgroundType::Constructor:
            StartPiece(MusicConstructor, _currentBackgroundState == BackgroundType::Menu);
            break;
        case BackgroundType::Race: StartPiece(RaceMusicOf(Data::CurrentBiome()), false); break;
    }
    // Set last, because the cases above compare with the state being left to choose between a
    // cross-fade and a fresh start.
    _currentBackgroundState = newBackgroundState;
}

void BackgroundAudioController::StartPiece(AudioClipsEnum clipId, bool crossFade) {
    if (crossFade) {
        _pendingCrossFade = StartRoutine(FadeBackground(_clips.ValueOr(clipId)));
    } else {
        SetNewBackground(clipId, _clips.ValueOr(clipId), BackgroundFadeInTime);
    }
}

void BackgroundAudioController::SetNewBackground(AudioClipsEnum clipId, const AudioClipPointer& clip, float fadeTime) {
    EndFade();
    _currentSource->Stop();
    // A slowed pitch, or a glide still on its way, must not carry over into the new piece.
    _backgroundPitchFade.Kill();
    _currentSource->SetPitch(1);
    _currentSource->SetClip(clip);
    // Muted, the new piece waits in place until the music is switched on.
    if (_manager->IsMusicMute()) return;

    const std::vector<float>* starts = kStartTimes.Find(clipId);
    if (!starts) throw std::invalid_argument("clipId");
    if (!clip) return;
    // For `MusicRaceTerra` the starts are 0, 16, 64 and 96, so a draw of 2 begins 64 seconds in.
    _currentSource->SetTime((*starts)[CosmeticRandom().Index(starts->size())]);
    _currentSource->SetVolume(0);
    _currentSource->Play();
    _audioFadeSequence = Tween::Sequence(*this).Append(Fade(*_currentSource, 1, fadeTime));
}

// The clip is taken by value because the routine outlives the call that starts it; a reference
// could dangle across the wait.
Routine BackgroundAudioController::FadeBackground(AudioClipPointer newClip) {
    co_await EndOfFrame();
    _audioFadeSequence.Kill();
    // From here on `_otherSource` is the voice that was sounding, and `_currentSource` is the one
    // to bring in.
    std::swap(_currentSource, _otherSource);
    _currentSource->SetClip(newClip);
    _currentSource->SetPitch(1);
    // The swap and the new clip are already in place, so when the music is switched on,
    // `FollowMute` plays the right piece.
    if (_manager->IsMusicMute() || !newClip) co_return EndFade();

    // The new piece starts at the sample the old one has reached, which keeps their shared beat
    // aligned.
    _currentSource->SetTimeSamples(_otherSource->TimeSamples());
    _currentSource->SetVolume(0);
    _currentSource->Play();
    _audioFadeSequence = Tween::Sequence(*this)
                             .Append(Fade(*_otherSource, 0, BackgroundFadeInTime))
                             .Join(Fade(*_currentSource, 1, BackgroundFadeInTime))
                             .SetEase(Ease::OutSine)
                             .OnComplete([this] { EndFade(); });
}

void BackgroundAudioController::FollowMute() {
    if (_currentBackgroundState == BackgroundType::None) return;
    // Ends a running fade first, so that the music does not resume at a volume caught halfway.
    EndFade();
    _manager->IsMusicMute() ? _currentSource->Stop() : _currentSource->Play();
}

void BackgroundAudioController::EndFade() {
    // Killing a fade can leave the voices at, say, 0.3 and 0.7. Both return to 1, so either can
    // later play at full level.
    _audioFadeSequence.Kill();
    _otherSource->Stop();
    _otherSource->SetVolume(1);
    _currentSource->SetVolume(1);
}

void BackgroundAudioController::GlidePitch(float pitch, float seconds) {
    // Also when the pitch is there already: a glide the other way may be about to begin.
    _backgroundPitchFade.Kill();
    if (_currentSource->Pitch() == pitch) return;
    // The time does not shrink with the distance: turned back at 0.65, the pitch still takes the
    // full 1.5 seconds to reach 1.
    _backgroundPitchFade =
        Tweens::Property(*_currentSource, &AudioSource::Pitch, &AudioSource::SetPitch, pitch, seconds);
}

}  // namespace Quarn::Audio

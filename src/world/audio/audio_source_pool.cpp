/*
 * Plays a clip once on a free voice, and decides which voices count as busy. Reservation is a tag
 * on the voice's object, written by `SetReserved` and read by `IsActive`.
 */
#include "world/audio/audio_source_pool.h"

using namespace Engine;

namespace {

constexpr char kReservedTag[] = "Reserved";

}  // namespace

AudioSource& AudioSourcePool::PlayAtPoint(AudioClipPointer clip, Vec3 point, float volume) {
    AudioSource& source = GetSource();
    // The name is read here because the clip is moved away further down. The clip must not be
    // null.
    source.Owner().SetName("AudioSource_" + clip->Name());
    source.Owner().SetPosition(point);
    // A handle may have had this voice last, and changed these.
    source.SetSpatialBlend(Prefab().SpatialBlend());
    source.SetMixerGroup(Prefab().MixerGroup());
    source.SetDistanceRolloff(Prefab().DistanceRolloff());
    source.SetLoop(false);
    source.SetClip(std::move(clip));
    source.SetTime(0);
    source.SetVolume(volume);
    source.Play();
    return source;
}

void AudioSourcePool::SetReserved(AudioSource& source, bool reserved) {
    source.Owner().SetTag(reserved ? kReservedTag : "");
}

bool AudioSourcePool::IsActive(const AudioSource& source) const {
    // Without the tag test, a voice whose handle has not started it yet could be given to a second
    // sound.
    return source.IsPlaying() || source.Owner().Tag() == kReservedTag;
}

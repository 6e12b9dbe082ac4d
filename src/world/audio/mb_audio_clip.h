#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/reactive/event.h"
#include "engine/tween/tween.h"

namespace Quarn::Audio {

/// The handle of a sound that its caller stops, such as a loop. Dropping it leaves the sound playing. Once the sound
/// has stopped or run out, the handle lets go of its pooled voice and ignores every call.
class MBAudioClip {
public:
    explicit MBAudioClip(Engine::AudioSource& source);

    MBAudioClip& SetLoop();
    MBAudioClip& SetVolumeMultiply(float multiplier);
    MBAudioClip& SetRandomStartTime();
    MBAudioClip& SetGlobalPosition(Engine::Vec3 point);
    void Play();
    /// A smooth stop fades for a moment first.
    void Stop(bool smooth);

    /// Null once it has ended.
    Engine::AudioSource* Source() const { return _audioSource; }

    /// Scaled seconds between `Play` and the sound.
    float PlayDelay = 0;
    std::optional<Engine::Vec3> GlobalPosition;
    /// Raised once, when the sound has been stopped or has run out.
    Engine::Event<> OnStop;

private:
    friend class AudioManager;

    /// Ends the handle when its sound has run out, or was never started by a caller that is gone.
    void Watch(bool isAbandoned);
    void Start();
    void End();

    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Subscription _delayedStart;
    Engine::Tween _fade;
    bool _started = false;
};

/// Stops the sound smoothly, if there is one, and forgets the handle.
void StopAndForget(std::shared_ptr<MBAudioClip>& handle);

}  // namespace Quarn::Audio

#pragma once

#include "engine/audio/audio_source.h"
#include "world/audio/polling_pool.h"

/// The voices of one kind of sound. A voice is busy while it plays, and while a handle has reserved it.
class AudioSourcePool : public PollingPool<Engine::AudioSource> {
public:
    using PollingPool::PollingPool;

    Engine::AudioSource& GetSource() { return Get(); }
    /// Plays the clip once.
    Engine::AudioSource& PlayAtPoint(Engine::AudioClipPointer clip, Engine::Vec3 point, float volume);

    /// Keeps a silent voice from being handed out again.
    static void SetReserved(Engine::AudioSource& source, bool reserved);

protected:
    bool IsActive(const Engine::AudioSource& source) const override;
};

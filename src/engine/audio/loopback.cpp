/*
 * Forwards both calls to the run's `AudioSystem`, whose sample buffer is left empty by a take.
 */
#include "engine/audio/loopback.h"

#include "engine/audio/backend/audio_system.h"

namespace Engine::AudioLoopback {

void Start() {
    PerRun<AudioSystem>().StartLoopback();
}

std::vector<float> TakeSamples() {
    return PerRun<AudioSystem>().TakeLoopbackSamples();
}

}  // namespace Engine::AudioLoopback

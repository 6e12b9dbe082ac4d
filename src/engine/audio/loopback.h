#pragma once

#include <vector>

/// Sends the mix to memory in place of the speakers, so that a test can hear the game. Each frame adds as much sound
/// as the frame lasts.
namespace Engine::AudioLoopback {

inline constexpr int kSampleRate = 44100;

/// For the rest of the run.
void Start();
/// What was mixed since the last call: left and right interleaved, in -1..1.
std::vector<float> TakeSamples();

}  // namespace Engine::AudioLoopback

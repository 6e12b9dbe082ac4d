#pragma once

#include <string>
#include <vector>

namespace Testing {

/// The bytes of a mono WAV file that holds a sine tone.
std::string ToneFile(float seconds, float hertz = 441);

/// Measures of a piece of the mix, as `AudioLoopback::TakeSamples` gives it.
struct Sound {
    explicit Sound(const std::vector<float>& samples);

    /// Root mean squares.
    float left = 0;
    float right = 0;
    /// How often a second the left channel rises through zero: the frequency of a plain tone.
    float hertz = 0;
};

}  // namespace Testing

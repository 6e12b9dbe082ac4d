/*
 * Makes test tones and measures what came out of the mix. Both sides count in the loopback's
 * sample rate, so a tone's frequency can be compared with the measured one.
 */
#include "support/sound.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/loopback.h"

namespace Testing {

using Engine::AudioLoopback::kSampleRate;

std::string ToneFile(float seconds, float hertz) {
    const auto count = static_cast<int>(std::lround(seconds * kSampleRate));
    std::string file;
    // Appends the lowest byte first, as WAV wants it: 258 in two bytes becomes 2, 1.
    const auto number = [&](int value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
    };
    file += "RIFF";
    // The size leaves out the first 8 bytes: 100 samples give 236 in a file of 244.
    number(36 + 2 * count, 4);
    file += "WAVEfmt ";
    // The chunk's size, plain samples, one channel, samples and bytes a second, bytes and bits a sample.
    for (const auto& [value, bytes] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {2 * kSampleRate, 4}, {2, 2}, {16, 2}}) {
        number(value, bytes);
    }
    file += "data";
    number(2 * count, 4);
    for (int i = 0; i < count; ++i) {
        number(static_cast<int>(16000 * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate)), 2);
    }
    return file;
}

Sound::Sound(const std::vector<float>& samples) {
    if (samples.empty()) return;
    // Left and right samples alternate, so each step takes one frame.
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        left += samples[i] * samples[i];
        right += samples[i + 1] * samples[i + 1];
        if (i > 0 && samples[i - 2] < 0 && samples[i] >= 0) ++hertz;
    }
    const std::size_t frames = samples.size() / 2;
    const auto count = static_cast<float>(frames);
    left = std::sqrt(left / count);
    right = std::sqrt(right / count);
    // Rises divided by seconds: 50 rises in a tenth of a second give 500.
    hertz *= kSampleRate / count;
}

}  // namespace Testing

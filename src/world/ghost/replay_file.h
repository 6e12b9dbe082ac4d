#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "rover/ghost/replay_stream.h"

/// The stored form of a ghost: its record as JSON, gzipped, in Base64.
namespace Quarn::ReplaySystem::ReplayFile {

/// Hours of the largest rover fit in this many bytes.
inline constexpr std::size_t kSizeLimit = 8 * 1024 * 1024;
/// The longest record that is unpacked again. A run that stood still for hours packs small, but not this small.
inline constexpr std::size_t kLongestRecord = 48 * 1024 * 1024;

/// A run that could not be read back once it was written.
class TooLong : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Throws `TooLong` for a run beyond either limit.
std::string Encode(const ReplayStream& stream);
/// Throws `std::runtime_error` for a text that is not a ghost which this game could have recorded.
ReplayStream Decode(std::string_view text);

}  // namespace Quarn::ReplaySystem::ReplayFile

#pragma once

#include <string>
#include <string_view>

#include "rover/ghost/replay_stream.h"

/// The stored form of a ghost: its record as JSON, gzipped, in Base64.
namespace Quarn::ReplaySystem::ReplayFile {

/// Hours of the largest rover fit in this many bytes.
inline constexpr std::size_t kSizeLimit = 8 * 1024 * 1024;

std::string Encode(const ReplayStream& stream);
/// Throws `std::runtime_error` for a text that is not a ghost which this game could have recorded.
ReplayStream Decode(std::string_view text);

}  // namespace Quarn::ReplaySystem::ReplayFile

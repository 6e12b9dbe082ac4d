#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Turns rows of antialiased coverage into distances from the shape's edge: 128 on the edge, falling to 0 at `reach`
/// pixels outside and rising to 255 as far inside.
std::vector<std::uint8_t> DistanceField(const std::vector<std::uint8_t>& coverage, int width, int reach);

}  // namespace Engine

#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

/// A set of object layers: bit N stands for layer N.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(std::initializer_list<int> layers) {
    LayerMask mask = 0;
    for (const int layer : layers) mask |= LayerMask{1} << layer;
    return mask;
}

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (mask >> layer & 1) != 0;
}

}  // namespace Engine

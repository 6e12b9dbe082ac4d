#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

/// A size or a place in whole pixels.
using Pixels = glm::ivec2;

/// Pixels in main memory: four bytes each (red, green, blue, alpha), in rows from the bottom up.
struct Picture {
    Picture() = default;
    /// Transparent.
    explicit Picture(Pixels extent) : size(extent), bytes(Offset({0, extent.y})) {}

    /// These two throw when the file cannot be read or written.
    static Picture LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    /// Where a pixel starts in `bytes`.
    std::size_t Offset(Pixels place) const { return 4 * static_cast<std::size_t>(place.y * size.x + place.x); }
    Color At(Pixels place) const;
    /// The next level of a mipmap: half as wide and half as high (at least one pixel), each pixel the rounded mean of
    /// the two by two it covers. A last odd row or column is left out, as the halved size has no room for it.
    Picture Halved() const;

    Pixels size;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine

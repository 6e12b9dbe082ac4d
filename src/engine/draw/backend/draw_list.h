#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/affine.h"
#include "engine/draw/material.h"

namespace Engine {

/// A vertex as the graphics card gets it.
struct PackedVertex {
    /// In pixels of the target.
    Vec2 position;
    Vec2 uv;
    /// For a glyph, the factor and the offset that turn its distance field into coverage.
    Vec2 ramp;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
};

/// The lines that cut a sprite into three by three: where they lie locally, and on the sprite's page.
struct Slices {
    std::array<Vec2, 4> places;
    std::array<Vec2, 4> uvs;
};

struct Mask {
    Texture page;
    Slices slices;
    Affine pixelsToLocal;
    bool inverted = false;
};

/// All that shapes must have in common to share a draw call.
struct DrawStyle {
    Texture texture;
    bool glyphs = false;
    Material material;
    Texture lightMap;
    std::shared_ptr<const Mask> mask;
    std::optional<Rect> clip;

    bool operator==(const DrawStyle&) const = default;
};

struct Batch {
    DrawStyle style;
    std::vector<std::uint32_t> indices;
    /// Rectangles that together hold its shapes, and the one around them all.
    std::vector<Rect> covered;
    Rect bounds;
    /// Some shape shows the texture at less than half its size.
    bool needsMipmaps = false;
};

/// Triangles that wait to be drawn, sorted into as few batches as their overlaps allow.
struct DrawList {
    /// The batch that takes the next shape, which lies within `bounds`.
    Batch& BatchFor(DrawStyle style, const Rect& bounds);

    std::optional<Color> background;
    /// In pixels: nothing outside it is drawn, the background included.
    std::optional<Rect> limit;
    std::vector<PackedVertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Engine

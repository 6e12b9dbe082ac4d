#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"

namespace Engine {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Which side of a mask's shape stays visible.
enum class MaskSide { Inside, Outside };

/// The one way to the screen. It collects shapes in local coordinates, y up, and sends them in few draw calls: a shape
/// joins an earlier one of the same texture whenever nothing drawn in between overlaps it. So panels, icons and labels
/// may come in any mix, and the picture is always that of drawing them in order.
class Painter {
public:
    /// Paints into a texture, or into the window when that is empty.
    explicit Painter(const Texture& target);
    ~Painter();

    /// In pixels.
    Vec2 TargetSize() const;
    /// Drops what was drawn so far and fills the target, whatever the clip, but within the limit.
    void Clear(Color color);
    /// Draws nothing outside this rectangle of pixels from here on, whatever the clips, and leaves the rest of the
    /// target as it was. For a target that is only partly seen.
    void LimitTo(const Rect& pixels);
    /// Sends what was drawn. Nothing appears without it.
    void Flush();
    /// How many were sent so far.
    int DrawCalls() const;

    // A point goes through the transform and then the view, and arrives in pixels from the target's lower left corner.
    // Both start as the identity, and z is dropped.

    void SetView(const glm::mat4& view);
    const glm::mat4& Transform() const;
    void SetTransform(const glm::mat4& transform);
    /// How many pixels of the target one local unit covers.
    float PixelsPerUnit() const;
    /// False when nothing of a local rectangle can show, so that drawing it may be skipped.
    bool IsVisible(const Rect& area) const;

    void SetMaterial(const Material& material);
    /// Multiplies what follows by `tint`, and by `lightMap` stretched over the target if there is one.
    void SetLight(Color tint, const Texture& lightMap = {});
    /// Back to the identity transform, the plain material, no light, no clip and no mask. The view stays.
    void Reset();

    /// Until the matching pop, draws only inside the upright box around a local rectangle. Clips nest.
    void PushClip(const Rect& area);
    void PopClip();
    /// Until the matching pop, fades what is drawn by the alpha of a sprite laid over `area`, as `DrawSliced` would lay
    /// it; a `borderScale` of 0 stretches it evenly. Of nested masks the outer ones count as clips.
    void PushMask(const Sprite& sprite, const Rect& area, float borderScale = 0, MaskSide side = MaskSide::Inside);
    void PopMask();

    /// Stretches the sprite over `area`. An empty sprite fills it with the colour.
    void DrawSprite(const Sprite& sprite, const Rect& area, Color color = {});
    /// Stretches only the middle. A pixel of the border is `borderScale` local units, or less where `area` is too
    /// small.
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color = {}, float borderScale = 1);
    /// Three vertices to a triangle.
    void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, Color tint = {});
    /// Three indices to a triangle.
    void DrawIndexed(const Texture& texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     Color tint = {});
    /// Four vertices to a quad, in order around it.
    void DrawQuads(const Texture& texture, std::span<const Vertex> vertices, Color tint = {});
    /// Quads over a single-channel distance field. Coverage rises from 0 to 1 while the field's value goes from
    /// `edge - softness / 2` to `edge + softness / 2`. Different edges and softnesses share a draw call.
    void DrawGlyphs(const Texture& field, std::span<const Vertex> vertices, float edge, float softness,
                    Color tint = {});

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace Engine

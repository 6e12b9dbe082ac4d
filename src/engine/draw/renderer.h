#pragma once

#include <cstddef>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/material.h"
#include "engine/draw/sorting.h"

namespace Engine {

class Painter;

/// Whose coordinates a renderer's points are in: its object's, so that they move with it, or the world's.
enum class Space { Local, World };

/// How a `SpriteMask` acts on a renderer.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// Something that cameras draw while it is running. One that no camera sees and that does not move costs next to
/// nothing.
///
/// A subclass gives `ShapeBounds` and `Draw`, and calls `ShapeChanged` whenever the former would answer differently. If
/// it overrides one of the callbacks below, it calls this class's too.
class Renderer : public Sortable {
public:
    /// Multiplies the colours.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    void SetAlpha(float alpha) { _tint.a = alpha; }

    const Material& GetMaterial() const { return _material; }
    /// Changes reach this renderer only.
    Material& EditMaterial() { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }

    MaskInteraction Masking() const { return _masking; }
    void SetMasking(MaskInteraction masking) { _masking = masking; }
    /// Off for one that something else draws, such as an element of the interface.
    bool IsSeenByCameras() const { return _seenByCameras; }
    void SetSeenByCameras(bool seen);

    /// The upright box around it in the world.
    Rect Bounds() const;
    /// The box around what `Draw` paints.
    virtual Rect ShapeBounds() const = 0;
    virtual Space ShapeSpace() const { return Space::Local; }
    /// Paints with the tint. The caller has set the material, and the transform that goes with `ShapeSpace`.
    virtual void Draw(Painter& painter) const = 0;

protected:
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

private:
    friend class RenderIndex;

    Color _tint;
    Material _material;
    MaskInteraction _masking = MaskInteraction::None;
    bool _seenByCameras = true;
    /// Its place in the index while it is running.
    Transient<std::optional<std::size_t>> _slot;
};

}  // namespace Engine

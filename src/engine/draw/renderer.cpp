/*
 * Keeps the run's RenderIndex in step with the renderer: enabling adds it, disabling removes it,
 * and a new shape, camera visibility or object change marks it stale.
 */
#include "engine/draw/renderer.h"

#include "engine/draw/affine.h"
#include "engine/draw/render_index.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"

namespace Engine {

void Renderer::SetSeenByCameras(bool seen) {
    _seenByCameras = seen;
    ShapeChanged();
}

Rect Renderer::Bounds() const {
    return ShapeSpace() == Space::World ? ShapeBounds() : Affine(Owner().WorldMatrix()).Box(ShapeBounds());
}

void Renderer::ShapeChanged() {
    // Without a slot the index does not hold this renderer, so nothing there can be stale.
    if (_slot) PerRun<RenderIndex>().MarkStale(*this);
}

void Renderer::OnEnable() {
    PerRun<RenderIndex>().Add(*this);
}

void Renderer::OnDisable() {
    PerRun<RenderIndex>().Remove(*this);
}

void Renderer::OnObjectChanged(ObjectChange change) {
    Sortable::OnObjectChanged(change);
    ShapeChanged();
}

}  // namespace Engine

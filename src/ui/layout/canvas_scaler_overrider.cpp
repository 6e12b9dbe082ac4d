/*
 * Fits an area laid out for one screen shape to the present one, first by scale and then by size.
 */
#include "ui/layout/canvas_scaler_overrider.h"

#include <algorithm>

#include "engine/draw/display.h"

namespace Quarn::UI {

using namespace Engine;

void CanvasScalerOverrider::Rescale() {
    Vec2 size = OverrideReferenceSizeDelta;
    const float widening = (Display::Size().x / Display::Size().y) / (size.x / size.y);
    const float narrowest = RootCanvasReferenceSizeDelta.x / size.x;
    // A 4:3 screen gives a widening of about 0.75, which is held at 1920 / 2267, about 0.85.
    _scaleFactor = Clamp(widening, std::min(narrowest, 1.0f), std::max(narrowest, 1.0f));
    Owner().SetLocalScale(Vec2(_scaleFactor));

    if (StretchByWidth) size.x *= std::max(1.0f, widening);
    if (StretchByHeight) size.y *= std::max(1.0f, 1 / widening);
    // The size is measured before scaling, so the parent's is divided by the scale: 1920 / 0.847
    // is about 2267.
    if (FitInParentRect && Owner().Parent()) size = glm::min(size, RectOf(*Owner().Parent()).Size() / _scaleFactor);
    Box().SetSizeDelta(size);
}

}  // namespace Quarn::UI

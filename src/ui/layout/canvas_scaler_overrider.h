#pragma once

#include "engine/ui/ui_rect.h"

namespace Quarn::UI {

/// Sizes and scales an area that was laid out for a wider screen than the rest of the interface, such as the garage's
/// grid.
class CanvasScalerOverrider final : public Engine::UiComponent {
public:
    /// Call it once the parent has its size.
    void Rescale();
    /// As of the last `Rescale`.
    float ScaleFactor() const { return _scaleFactor; }

    Engine::Vec2 OverrideReferenceSizeDelta{2267, 1280};
    Engine::Vec2 RootCanvasReferenceSizeDelta{1920, 1280};
    bool StretchByWidth = true;
    bool StretchByHeight = false;
    bool FitInParentRect = true;

private:
    float _scaleFactor = 1;
};

}  // namespace Quarn::UI

#pragma once

#include "engine/ui/ui_rect.h"

namespace Engine {

/// Its descendants are drawn and hit only inside its rectangle, taken upright. Cheap: the mask for lists.
class RectMask final : public UiComponent {};

/// Its descendants are drawn only where the graphic on its own object has pixels, and hit only inside its rectangle.
class Mask final : public UiComponent {
public:
    explicit Mask(bool showsGraphic = true) : _showsGraphic(showsGraphic) {}

    /// Whether the graphic that gives the shape is itself drawn.
    bool ShowsGraphic() const { return _showsGraphic; }

private:
    bool _showsGraphic;
};

/// Adds the shape of the graphic on its object to the nearest mask above it. That graphic is not cut, and those that
/// come after it under the mask show inside either shape; twice where the two overlap.
class MaskExtension final : public UiComponent {};

}  // namespace Engine

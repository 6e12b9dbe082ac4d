#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;

struct LightSettings {
    enum class Kind {
        /// Lights everything evenly. A scene without one is in plain daylight.
        Global,
        /// Shines from its object: all around, or as a cone along the object's x axis.
        Point,
    };

    Kind kind = Kind::Point;
    Color color;
    /// Above 1 a point light stays at its brightest further out.
    float intensity = 1;
    /// In world units. It fades from the inner radius to the outer.
    float innerRadius = 0;
    float outerRadius = 4;
    /// The whole opening of a cone in degrees. It fades from the inner angle to the outer.
    float innerAngle = 360;
    float outerAngle = 360;
};

/// Lights add up, and multiply the colours of renderers (see `Lighting`). They never make anything brighter than its
/// own picture, so in daylight point lights do nothing and cost nothing.
class Light : public Component {
public:
    explicit Light(LightSettings initial = {}) : settings(initial) {}

    /// The sum of the running global lights.
    static Color Ambient();
    /// Adds the running point lights to what the painter holds, and says whether any is in its view.
    static bool PaintPointLights(Painter& painter);

    LightSettings settings;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Paint(Painter& painter) const;
};

}  // namespace Engine

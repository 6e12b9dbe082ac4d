#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace Quarn {

/// A smooth path in the plane through points of its object, measured along its length. Scenery is lined up on it while
/// a scene is being built.
///
/// The curve passes through every point, in order, and is rebuilt by `Rebuild`, which announces it with `OnSetup`.
/// While `AutoUpdate` is on, it rebuilds itself in the frame after its points change.
class SplinePath final : public Engine::Component {
public:
    /// In the object's coordinates.
    const std::vector<Engine::Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Engine::Vec2> points);

    /// Makes the curve from the points now.
    void Rebuild();
    /// In world units; 0 for fewer than two points.
    float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
    /// The point of the world at that distance from the start, clamped to the ends.
    Engine::Vec2 PointAtDistance(float distance) const;

    /// Raised after each rebuild.
    Engine::Event<> OnSetup;
    bool AutoUpdate = true;

private:
    void OnUpdate() override;

    std::vector<Engine::Vec2> _points;
    /// The curve as a fine polyline in the world, and the length along it up to each of its points.
    std::vector<Engine::Vec2> _samples;
    std::vector<float> _lengths;
    bool _isStale = false;
};

}  // namespace Quarn

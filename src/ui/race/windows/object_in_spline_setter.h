#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "ui/race/windows/spline_path.h"

namespace Quarn {

/// Lines scenery up along a path while a scene is built: evenly spaced from end to end, or side by side in order, each
/// turned to follow the path. It places them again whenever the path is rebuilt.
class ObjectInSplineSetter final : public Engine::Component {
public:
    enum class ObjectsAllocationType { Uniform, InOrder };

    explicit ObjectInSplineSetter(Engine::Ref<SplinePath> spline, std::vector<Engine::Ref<Engine::Object>> objects = {},
                                  ObjectsAllocationType type = ObjectsAllocationType::Uniform)
        : _objectsAllocationType(type), _objectForMoving(std::move(objects)), _spline(std::move(spline)) {}

    const std::vector<Engine::Ref<Engine::Object>>& ObjectForMoving() const { return _objectForMoving; }
    void SetAllocationType(ObjectsAllocationType type) { _objectsAllocationType = type; }
    /// Spacing of the in-order placement: 1 puts the objects edge to edge, more leaves gaps between them.
    void SetOffsetXMult(float multiplier) { _offsetXMult = multiplier; }

    /// Places the objects now, and from now on after each rebuild of the path.
    void MoveToSpline();
    /// The first object on the start of the path, the last on its end, the others evenly between. A single one goes to
    /// the middle.
    void SetObjectsUniform();
    /// Side by side from the start, each as wide as its sprite times the spacing, lowered by half its height. Objects
    /// without a sprite keep their place and take no room.
    void SetObjectsInOrder();
    void UpdateCallback() {}

private:
    /// The path would otherwise rebuild under the placer while a designer moves its points.
    void OnEnable() override;

    float _offsetXMult = 1;
    ObjectsAllocationType _objectsAllocationType;
    std::vector<Engine::Ref<Engine::Object>> _objectForMoving;
    Engine::Ref<SplinePath> _spline;
    Engine::Subscription _onSetup;
};

}  // namespace Quarn

#pragma once

#include "engine/scene/component.h"
#include "rover/parts/track_point.h"

namespace Quarn::Physics {

/// Keeps its object on a target after each frame, such as a band's anchor on a roller that rides its own spring. It
/// offers the target as a band point, or its own children, which then keep their places around the target.
class TransformFollower : public Engine::Component, public ITrackPointWithChildren {
public:
    void SetTarget(Engine::Object* target) { _targetRollerTransform = target; }
    /// Takes the object's children as its points when `_detectChildPoints` is set, and answers whether it did; for
    /// building templates.
    bool DetectUpdate();
    /// Goes to the target now. It does so by itself after each frame's updates.
    void Follow();

    Engine::Object* TargetPoint() const override { return _targetRollerTransform; }
    const std::vector<Engine::Ref<Engine::Object>>& ChildPoints() const override { return _childPoints; }

    Engine::Ref<Engine::Object> _targetRollerTransform;
    bool _detectChildPoints = false;
    std::vector<Engine::Ref<Engine::Object>> _childPoints;
    bool _followPosition = true;
    /// In the world's frame.
    Engine::Vec3 positionOffset{0};
    bool _followRotation = false;
    /// Euler degrees.
    Engine::Vec3 rotationOffset{0};

private:
    void OnLateUpdate() override { Follow(); }
};

}  // namespace Quarn::Physics

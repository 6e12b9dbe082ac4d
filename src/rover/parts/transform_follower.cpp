/*
 * Copies a target's place and turn, each only if switched on. Offsets are added in world axes, so
 * they do not turn with the target.
 */
#include "rover/parts/transform_follower.h"

namespace Quarn::Physics {

using namespace Engine;

void TransformFollower::Follow() {
    if (!_targetRollerTransform) return;
    if (_followPosition) Owner().SetPosition(_targetRollerTransform->Position() + positionOffset);
    if (_followRotation) Owner().SetEulerAngles(_targetRollerTransform->EulerAngles() + rotationOffset);
}

bool TransformFollower::DetectUpdate() {
    // Cleared first, so detecting again does not double the points.
    _childPoints.clear();
    if (!_detectChildPoints) return false;
    for (Object* child : Owner().Children()) _childPoints.emplace_back(child);
    return true;
}

}  // namespace Quarn::Physics

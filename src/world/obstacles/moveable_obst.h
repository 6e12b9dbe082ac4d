#pragma once

#include "world/obstacles/base_obst.h"

namespace Quarn::GameObstacles {

/// Something that the rover can push about, and that a reset puts back.
class MoveableObst : public BaseObst {
public:
    void SetDefaultState() override;

private:
    void OnCreate() override;

    Engine::Vec3 _cachedPosition{0};
    Engine::Quat _cachedRotation{1, 0, 0, 0};
};

}  // namespace Quarn::GameObstacles

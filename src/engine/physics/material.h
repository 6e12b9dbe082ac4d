#pragma once

#include <memory>
#include <string>

namespace Engine {

/// How a surface grips and bounces. It is shared, its address is its identity, and a change holds from the next step,
/// also for what already touches. Two surfaces grip by the geometric mean of their frictions, and bounce like the
/// livelier one.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.4f;
    float bounciness = 0;
};

using PhysicsMaterialPtr = std::shared_ptr<PhysicsMaterial>;

}  // namespace Engine

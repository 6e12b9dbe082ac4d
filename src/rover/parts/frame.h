#pragma once

#include "rover/parts/part_behaviour.h"

namespace Quarn::Physics {

/// A part that only bears, or is carried.
class RoverPartFrameSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    explicit RoverPartFrameSpecialPhysics(const PartTemplate& part) : RoverPartBaseSpecialPhysics(part) {}
};

}  // namespace Quarn::Physics

/*
 * Stores the reference to the rover part that derived effects observe.
 */
#include "world/effects/base_part_fx.h"

#include "rover/race/rover_physics_element.h"

namespace Quarn::FX {

BasePartFX::BasePartFX(Physics::RoverPhysicsElement& element) : _rpe(element) {}

}  // namespace Quarn::FX

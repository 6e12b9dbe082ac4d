#pragma once

#include "engine/scene/component.h"

namespace Quarn::Physics {
class RoverPhysicsElement;
}

namespace Quarn::FX {

/// An effect that shows what happens to one part of the race rover. It never changes the race.
class BasePartFX : public Engine::Component {
protected:
    BasePartFX() = default;
    explicit BasePartFX(Physics::RoverPhysicsElement& element);

    Engine::Ref<Physics::RoverPhysicsElement> _rpe;
};

}  // namespace Quarn::FX

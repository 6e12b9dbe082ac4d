#pragma once

#include <functional>

#include "rover/race/rover_physics_element.h"

namespace Quarn {
class PartTemplate;
}

namespace Quarn::Physics {

/// What makes a part a wheel, a battery or a bomb. It sits on the part's object or below it.
///
/// `OnCreate` comes before the part knows its values, and maybe before there is a black box. At `Initialize` the
/// catalogue's values include the rover's modifiers, but there are no joints and no energy yet. Only the first
/// behaviour on the part's own object, its main kind, is held and released.
class RoverPartBaseSpecialPhysics : public Engine::Component {
public:
    virtual void Initialize() { SetupProperties(); }
    virtual void SetupProperties() {}
    /// At the end of assembly, for the parts that are joined to the cockpit.
    virtual void DisablePartPhysicsUntilInput() {}
    /// At the driver's first input.
    virtual void EnablePartPhysicsOnInput() {}

    /// The element of its part.
    RoverPhysicsElement& RPE() const { return *_rpe; }

protected:
    explicit RoverPartBaseSpecialPhysics(const PartTemplate& part);

    /// Calls back once, when the part first breaks or is cut off.
    void WhenLost(std::function<void()> callback);

private:
    Engine::Ref<RoverPhysicsElement> _rpe;
};

}  // namespace Quarn::Physics

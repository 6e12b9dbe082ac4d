/*
 * Ties a behaviour to its part's element and merges two ways of losing the part into one callback.
 */
#include "rover/parts/part_behaviour.h"

#include "rover/templates/part_template.h"

namespace Quarn::Physics {

RoverPartBaseSpecialPhysics::RoverPartBaseSpecialPhysics(const PartTemplate& part) : _rpe(part.Element()) {}

void RoverPartBaseSpecialPhysics::WhenLost(std::function<void()> callback) {
    const auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    const auto callOnce = [pending](RoverPhysicsElement&) {
        // Both subscriptions share this function; emptying it before the call makes any later
        // event do nothing.
        if (*pending) std::exchange(*pending, nullptr)();
    };
    Keep(RPE().PartWasBroken.Subscribe(callOnce));
    Keep(RPE().PartWasDisabled.Subscribe(callOnce));
}

}  // namespace Quarn::Physics

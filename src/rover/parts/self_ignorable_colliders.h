#pragma once

#include "rover/parts/part_behaviour.h"

namespace Quarn::Physics {

/// Lets some colliders of a part pass through each other.
class PhysicsSelfIgnorableColliders : public RoverPartBaseSpecialPhysics {
public:
    explicit PhysicsSelfIgnorableColliders(const PartTemplate& part) : RoverPartBaseSpecialPhysics(part) {}

    /// Fills the list with the colliders on its object and on the active ones below.
    void InitChildrenColliders();

    std::vector<Engine::Ref<Engine::Collider>> selfIgnorableColliders;

private:
    void OnCreate() override;
};

/// Makes each collider of the list ignore each other one. Absent ones are passed over.
void IgnoreEachOther(const std::vector<Engine::Ref<Engine::Collider>>& colliders);

}  // namespace Quarn::Physics

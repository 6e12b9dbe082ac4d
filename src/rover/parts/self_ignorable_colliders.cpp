/*
 * Turns off collisions between the colliders in a part's list, pair by pair. The list is read
 * once, on creation, so it has to be filled before then.
 */
#include "rover/parts/self_ignorable_colliders.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

using namespace Engine;

namespace Quarn::Physics {

void PhysicsSelfIgnorableColliders::InitChildrenColliders() {
    const std::vector<Collider*> found = Owner().GetAllInChildren<Collider>();
    selfIgnorableColliders.assign(found.begin(), found.end());
}

void PhysicsSelfIgnorableColliders::OnCreate() {
    IgnoreEachOther(selfIgnorableColliders);
}

void IgnoreEachOther(const std::vector<Ref<Collider>>& colliders) {
    for (auto first = colliders.begin(); first != colliders.end(); ++first) {
        // Starting after `first` meets each pair once and no collider with itself: three colliders
        // give 0-1, 0-2 and 1-2.
        for (auto second = first + 1; second != colliders.end(); ++second) {
            if (*first && *second) Engine::Physics::IgnoreCollision(**first, **second);
        }
    }
}

}  // namespace Quarn::Physics

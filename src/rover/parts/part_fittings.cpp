/*
 * Small fittings for a part's nodes: one shows or hides its object by the extra upgrade, one stops
 * listed colliders from hitting each other, and one moves a body's centre of mass.
 */
#include "rover/parts/part_fittings.h"

#include "data/progress/core_data.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

using namespace Engine;

namespace Quarn::Physics {

void RoverPartExtraSpecialPhysics::SetupProperties() {
    const auto owned = Data::CoreData::BasicUserProgress().RoverParts().Value().ValueOr(RPE().GetElementID());
    // Shown when upgrade and flag agree, be it both true or both false. For a part without a
    // progress entry the object stays as it was.
    if (owned) Owner().SetActive(owned->Extra.Value() == _enabledOnExtra);
}

void PhysicsSelfIgnorableColliders::InitChildrenColliders() {
    const std::vector<Collider*> found = Owner().GetAllInChildren<Collider>();
    selfIgnorableColliders.assign(found.begin(), found.end());
}

void PhysicsSelfIgnorableColliders::OnCreate() {
    // The list has to be filled by now, as it is read only here.
    IgnoreEachOther(selfIgnorableColliders);
}

void IgnoreEachOther(const std::vector<Ref<Collider>>& colliders) {
    for (auto first = colliders.begin(); first != colliders.end(); ++first) {
        // Starting after `first` takes each pair once: four colliders give six pairs.
        for (auto second = first + 1; second != colliders.end(); ++second) {
            if (*first && *second) Engine::Physics::IgnoreCollision(**first, **second);
        }
    }
}

}  // namespace Quarn::Physics

void CenterOfMassChanger::OnStart() {
    if (setOnStart) UpdateCOM();
}

void CenterOfMassChanger::UpdateCenterOfMass(Vec3 newCenterOfMass) {
    Ref(Owner().Get<Body>())->SetCentreOfMass(Vec2(newCenterOfMass));
}

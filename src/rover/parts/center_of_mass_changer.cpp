/*
 * Hands the x and y of a point to the body, on request or at start if setOnStart is set.
 */
#include "rover/parts/center_of_mass_changer.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"

using namespace Engine;

void CenterOfMassChanger::OnStart() {
    if (setOnStart) UpdateCOM();
}

void CenterOfMassChanger::UpdateCenterOfMass(Vec3 newCenterOfMass) {
    Ref(Owner().Get<Body>())->SetCentreOfMass(Vec2(newCenterOfMass));
}

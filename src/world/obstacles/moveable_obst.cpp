#include "world/obstacles/moveable_obst.h"

#include "engine/physics/body.h"

using namespace Engine;

namespace Quarn::GameObstacles {

void MoveableObst::SetDefaultState() {
    Owner().SetPosition(_cachedPosition);
    Owner().SetRotation(_cachedRotation);
    // Or one that was still rolling would roll off again.
    if (auto* body = Owner().Get<Body>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    BaseObst::SetDefaultState();
}

void MoveableObst::OnCreate() {
    _cachedPosition = Owner().Position();
    _cachedRotation = Owner().Rotation();
}

}  // namespace Quarn::GameObstacles

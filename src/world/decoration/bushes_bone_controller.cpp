#include "world/decoration/bushes_bone_controller.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/scene/time.h"

using namespace Engine;

void BushesBoneController::OnStart() {
    _startPosition = _rb->Owner().Position();
}

void BushesBoneController::OnFixedUpdate() {
    const Vec2 handle = _rb->Position();
    const Vec2 home(_startPosition);
    _sqrDistance = glm::dot(handle - home, handle - home);
    if (_sqrDistance < kSnapDistance * kSnapDistance) {
        const float fraction = std::clamp(Time::FixedDelta(), 0.0f, 1.0f);
        _targetPosition = Vec3(handle + (home - handle) * fraction, 0);
        _rb->MovePosition(Vec2(_targetPosition));
    } else {
        // Straight home, not through the rover that pushed it away: swept across at once, even a light handle would
        // drag the rover back.
        _targetPosition = _startPosition;
        _rb->Owner().SetPosition(_startPosition);
        _rb->SetVelocity({0, 0});
    }
    const Vec2 toHandle = handle - Vec2(_bone->Position());
    if (toHandle != Vec2(0)) _bone->SetAngle(AngleOf(toHandle));
}

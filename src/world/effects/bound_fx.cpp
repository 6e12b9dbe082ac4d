#include "world/effects/bound_fx.h"

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "rover/race/rover_physics_element.h"

namespace Quarn::FX {

using namespace Engine;

void BoundFX::OnEnable() {
    _startPos = Owner().LocalPosition();
    _whileEnabled += _rpe->Damaged.Subscribe([this](Physics::RoverPhysicsElement&, int) {
        // A part at full health shakes for ten steps, one below a tenth of its health not at all.
        StartRoutine(Shake(static_cast<int>(_rpe->HPPercent() * 10)));
    });
}

void BoundFX::OnDisable() {
    _whileEnabled.Clear();
}

Routine BoundFX::Shake(int steps) {
    for (int step = 0; step < steps; ++step) {
        const Vec2 offset = CosmeticRandom().InsideUnitCircle() * Clamp01(Time::FixedDelta());
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(offset, 0));
        if (_hitFx) _hitFx->Emit(1);
        co_await FixedStep();
    }
    Owner().SetLocalPosition(_startPos);
}

}  // namespace Quarn::FX

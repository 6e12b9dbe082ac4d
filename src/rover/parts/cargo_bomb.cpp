/*
 * Runs a fuse: StartTimer launches CountDown, which shows the whole seconds left and flashes the
 * node, and at its end starts DestroyPart, which takes health away point by point until none is
 * left. Breaking or disabling the part stops the countdown through the subscriptions made in
 * OnCreate. SetupProperties has to run before StartTimer, since the countdown reads _boomAfter.
 */
#include "rover/parts/cargo_bomb.h"

#include <cmath>

#include "core/presets/physic_presets.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/time.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

RoverPartCargoBombSpecialPhysics::RoverPartCargoBombSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part), _blink(part.Node("blink")) {
    part.Get<SpriteRenderer>("blink").SetMaterial(Material(Lighting::Unlit));
}

void RoverPartCargoBombSpecialPhysics::OnCreate() {
    const auto stop = [this](RoverPhysicsElement&) { StopTimer(); };
    Keep(RPE().PartWasDisabled.Subscribe(stop));
    Keep(RPE().PartWasBroken.Subscribe(stop));
}

void RoverPartCargoBombSpecialPhysics::SetupProperties() {
    _boomAfter = RPE().PropertyValue(RoverPartProperties::Timer);
    _timer.Set(TimeSpan(_boomAfter));
}

void RoverPartCargoBombSpecialPhysics::StartTimer() {
    // _started is never cleared, so a countdown that was stopped cannot be started again.
    if (std::exchange(_started, true)) return;
    _timer.Set(TimeSpan::zero());
    _coBombTimer = StartRoutine(CountDown());
}

void RoverPartCargoBombSpecialPhysics::StopTimer() {
    _coBombTimer.Stop();
    _blink->SetActive(false);
}

Routine RoverPartCargoBombSpecialPhysics::CountDown() {
    const double start = Time::Now();
    for (double left = _boomAfter; left >= 0; left = _boomAfter - (Time::Now() - start)) {
        // With 2.7 s left this shows 2 and lights the node; at 2.3 s it still shows 2, but the
        // node is dark.
        _timer.Set(TimeSpan(std::floor(left)));
        _blink->SetActive(left - std::floor(left) > 0.5);
        co_await NextFrame();
    }
    _blink->SetActive(true);
    // On its own, so that stopping the countdown leaves it running.
    StartRoutine(DestroyPart());
}

Routine RoverPartCargoBombSpecialPhysics::DestroyPart() {
    // A part that already has no health skips the loop, and the flag stays false.
    _isGoingOff.Set(RPE().Health().Value() > 0);
    float waited = 0;
    while (RPE().Health().Value() > 0) {
        waited += Time::Delta();
        if (waited >= Presets::PhysicPresets::TOVIN_BOMB_DAMAGE_PERIOD) {
            waited = 0;
            RPE().BringDamageToPart(1);
        }
        co_await NextFrame();
    }
    _isGoingOff.Set(false);
}

}  // namespace Quarn::Physics

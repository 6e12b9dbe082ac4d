/*
 * Drives the particle spray of a wheel part on each fixed step. OnStart makes one tracker per
 * tyre, which listens to that tyre's collider and keeps its ground and fluid flags. OnFixedUpdate
 * then picks the emitting tyre, asks for its contact, places the particle systems there and emits;
 * without a contact it does nothing. The chain variant takes the same path with its own placement
 * call and a set velocity, and only while its part is enabled. A static counter shared between
 * wheel effects supplies the sorting order of their sprays.
 */
#include "world/effects/basic_wheel_fx.h"

#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "rover/layer_helper.h"
#include "rover/race/rover_physics_element.h"
#include "rover/wheels/wheel_component.h"

namespace Quarn::FX {

using namespace Engine;
using Physics::RoverPhysicsElement;

// The callbacks capture this, so a tracker must stay at one address; BasicWheelFX holds each one
// through a unique_ptr.
BasicWheelFX::BasicWheelFXStateHandler::BasicWheelFXStateHandler(WheelComponent& wheel) : PhysicsComponent(wheel) {
    Collider& collider = *wheel.WheelCollider;
    _subscriptions += collider.ContactBegan.Subscribe([this](const Engine::Contact&) { OnGround = true; });
    // Repeats what the begin event did, because the end of one contact clears the flag even if
    // another goes on: a tyre that touches two colliders and leaves one counts as grounded again
    // at the next stay event from the other.
    _subscriptions += collider.ContactStayed.Subscribe([this](const Engine::Contact&) { OnGround = true; });
    _subscriptions += collider.ContactEnded.Subscribe([this](const Engine::Contact&) { OnGround = false; });
    _subscriptions += collider.TriggerEntered.Subscribe([this](Collider& other) {
        if (LayerHelper::IsFluid(other.Owner())) InFluid = true;
    });
    _subscriptions += collider.TriggerExited.Subscribe([this](Collider& other) {
        if (LayerHelper::IsFluid(other.Owner())) InFluid = false;
    });
}

BasicWheelFX::BasicWheelFX(RoverPhysicsElement& element, WheelParticleSystemHolder& holder, WheelComponent& main,
                           WheelComponent* forward, WheelComponent* back)
    : BasePartFX(element),
      _particleSystemHolder(holder),
      _roverPartWheelComponentPhysics(main),
      _roverPartWheelComponentPhysicsForward(forward),
      _roverPartWheelComponentPhysicsBack(back) {}

// A copy, as a race rover is made from its template, starts without trackers: they listen to the copy's own tyres.
BasicWheelFX::BasicWheelFX(const BasicWheelFX& other)
    : BasePartFX(other),
      SkidFactor(other.SkidFactor),
      _particleSystemHolder(other._particleSystemHolder),
      _roverPartWheelComponentPhysics(other._roverPartWheelComponentPhysics),
      _roverPartWheelComponentPhysicsForward(other._roverPartWheelComponentPhysicsForward),
      _roverPartWheelComponentPhysicsBack(other._roverPartWheelComponentPhysicsBack),
      _currentWheelIndex(other._currentWheelIndex) {}

void BasicWheelFX::OnCreate() {
    // Takes the count before raising it, so the first wheel gets 0 and the next 1. ChainFX
    // overrides this with an empty body, so it is not counted and its index stays 0.
    _currentWheelIndex = _countWheels++;
}

void BasicWheelFX::OnStart() {
    for (WheelComponent* wheel : {_roverPartWheelComponentPhysics.Get(), _roverPartWheelComponentPhysicsForward.Get(),
                                  _roverPartWheelComponentPhysicsBack.Get()}) {
        // Trackers are keyed by the tyre's address; a part without a front or rear tyre simply has
        // no entry for it.
        if (wheel) wheelStateHandlers[wheel] = std::make_unique<BasicWheelFXStateHandler>(*wheel);
    }
    // Each wheel's spray lies over the one of the wheel that woke before it.
    if (_particleSystemHolder) {
        for (const Ref<ParticleSystem>& system : _particleSystemHolder->AllParticleSystems()) {
            if (system) system->SetSortingOrder(_currentWheelIndex);
        }
    }
}

void BasicWheelFX::OnDisable() {
    --_countWheels;
}

// Gives null for a tyre without a tracker, which includes each tyre before OnStart has run.
const BasicWheelFX::BasicWheelFXStateHandler* BasicWheelFX::HandlerOf(const WheelComponent& wheel) const {
    const auto found = wheelStateHandlers.find(&wheel);
    return found == wheelStateHandlers.end() ? nullptr : found->second.get();
}

BasicWheelFX::WheelComponent* BasicWheelFX::EmittingWheel() const {
    WheelComponent* main = _roverPartWheelComponentPhysics.Get();
    if (!main) return nullptr;
    const float spin = main->RadianAngularVelocity();
    WheelComponent* forward = _roverPartWheelComponentPhysicsForward.Get();
    WheelComponent* back = _roverPartWheelComponentPhysicsBack.Get();
    // A front or rear tyre is chosen only if it has a tracker. At a spin of exactly 0 neither test
    // holds and the main tyre is used.
    if (spin < 0 && forward && HandlerOf(*forward)) return forward;
    if (spin > 0 && back && HandlerOf(*back)) return back;
    return main;
}

std::optional<std::pair<Vec3, Vec3>> BasicWheelFX::Contact(const WheelComponent& wheel) const {
    const BasicWheelFXStateHandler* handler = HandlerOf(wheel);
    if (!handler) return std::nullopt;
    // Ground goes before fluid, so a tyre rolling along the bottom of a pool throws from its real
    // contact point. In fluid alone the lowest point of the circle serves instead, with the normal
    // straight up: a tyre centred at height 2 with radius 0.5 throws from 1.5.
    if (handler->OnGround) return std::pair{wheel.CollisionPoint, wheel.CollisionNormal};
    if (handler->InFluid) {
        const CircleCollider& tyre = *wheel.WheelCollider;
        return std::pair{tyre.Owner().Position() - Vec3(0, tyre.Radius(), 0), Vec3(0, 1, 0)};
    }
    return std::nullopt;
}

void BasicWheelFX::OnFixedUpdate() {
    WheelComponent* wheel = EmittingWheel();
    if (!wheel || !_particleSystemHolder) return;
    const auto contact = Contact(*wheel);
    if (!contact) return;
    _particleSystemHolder->UpdateParticleSystemTransform(contact->first, contact->second,
                                                         wheel->RadianAngularVelocity(),
                                                         wheel->CollisionSurfacePhysicsMaterial.Value());
    EmitFx(*wheel);
}

// The skid factor is the rim speed beyond the travel speed, relative to the latter: a spin of 12
// at radius 0.5 while travelling at 4 gives (6 - 4) / 4 = 0.5. Pure rolling gives 0, and a locked
// tyre moving forwards gives -1.
void BasicWheelFX::EmitFx(WheelComponent& wheel) {
    const float spin = wheel.RadianAngularVelocity();
    const float radius = wheel.WheelCollider->Radius();
    const float travel = wheel.CenterVelocity();
    // A tyre that spins on the spot slides infinitely much; one at rest neither slides nor not (not a number).
    SkidFactor = (spin * radius - travel) / std::abs(travel);
    _particleSystemHolder->Emit(wheel.CollisionSurfacePhysicsMaterial.Value(), spin * radius, SkidFactor);
}

void ChainFX::OnFixedUpdate() {
    // The state is tested anew on each step, so the spray stops at the first step after the part
    // leaves Enabled.
    if (!_rpe || _rpe->ElementState != RoverPhysicsElement::ElementStates::Enabled) return;
    WheelComponent* wheel = EmittingWheel();
    if (!wheel || !_particleSystemHolder) return;
    const auto contact = Contact(*wheel);
    if (!contact) return;
    _particleSystemHolder->UpdateChainFxParticleSystemTransform(contact->first, contact->second,
                                                                wheel->RadianAngularVelocity(),
                                                                wheel->CollisionSurfacePhysicsMaterial.Value());
    EmitFx(*wheel);
}

// Passes the chain's own velocity in place of a rim speed, and not-a-number as the skid factor
// because none is computed here. SkidFactor itself is left as it was.
void ChainFX::EmitFx(WheelComponent& wheel) {
    _particleSystemHolder->Emit(wheel.CollisionSurfacePhysicsMaterial.Value(), _chainParticlesVelocity,
                                std::numeric_limits<float>::quiet_NaN());
}

}  // namespace Quarn::FX

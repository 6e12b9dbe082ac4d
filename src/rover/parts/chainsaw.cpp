/*
 * Splits one catalogue power into wheel drive and cutting damage, and ties the saw's looks to the
 * state of its part. OnCreate hooks the blade's contacts to Cut and prepares a paused shake;
 * OnUpdate then plays or pauses that shake, shows or hides the chain and passes it the blade's
 * speed. Contacts reach Cut without going through OnUpdate.
 */
#include "rover/parts/chainsaw.h"

#include "core/presets/physic_presets.h"
#include "engine/draw/line_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "rover/parts/chain_renderer.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;
using namespace Presets::PhysicPresets;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kThousandth = 0.001f;
/// How the body trembles while the blade runs, in metres and swings a second.
constexpr float kBuzz = 0.012f;
constexpr int kBuzzSwings = 30;
constexpr float kBuzzRound = 0.5f;

}  // namespace

RoverPartChainSawSpecialPhysics::RoverPartChainSawSpecialPhysics(const PartTemplate& part)
    : RoverPartWheelSpecialPhysics(part),
      _body(part.Node("body")),
      _chainRenderer(part.Node("chain").Add<ChainRenderer>()) {
    _chainRenderer->_trackLineRenderer = part.Get<LineRenderer>("chain");
}

void RoverPartChainSawSpecialPhysics::SetPower(float power) {
    _damagePower = power * CHAINSAW_POWER_DAMAGE_CONST * kThousandth;
    _wheelPower = power * CHAINSAW_POWER_WHEEL_CONST;
}

void RoverPartChainSawSpecialPhysics::OnCreate() {
    RoverPartWheelSpecialPhysics::OnCreate();
    Collider& blade = *MainWheel().WheelComponent->WheelCollider;
    // Both events are needed for damage in every step: one covers the step in which contact
    // begins, the other those that follow.
    Keep(blade.ContactBegan.Subscribe([this](const Contact& contact) { Cut(contact.other); }));
    Keep(blade.ContactStayed.Subscribe([this](const Contact& contact) { Cut(contact.other); }));
    _doTweenAnimation =
        Tweens::ShakePosition(*_body, kBuzzRound, {.strength = Vec2(kBuzz), .vibrato = kBuzzSwings, .fadeOut = false})
            .SetLoops(Tween::kEndless)
            .Pause();
}

void RoverPartChainSawSpecialPhysics::OnDestroy() {
    // The shake loops endlessly on the body's node, so it has to be ended along with the saw.
    _doTweenAnimation.Kill();
}

bool RoverPartChainSawSpecialPhysics::IsRunning() const {
    return _chainRenderer->_trackLineRenderer->IsEnabled() && _doTweenAnimation.IsPlaying();
}

void RoverPartChainSawSpecialPhysics::OnUpdate() {
    // Without a black box the chain and the shake keep their last state; the shake starts out
    // paused.
    if (!RoverBlackBox::Instance()) return;
    const bool enabled = RPE().ElementState == RoverPhysicsElement::ElementStates::Enabled;
    _chainRenderer->_trackLineRenderer->SetEnabled(enabled);
    if (enabled) {
        _doTweenAnimation.Play();
        // The body gives degrees a second: a blade turning at 360 runs the chain at about 6.28
        // tiles a second, and one turning the other way makes the speed negative.
        _chainRenderer->SetSpeed(MainWheel().WheelComponent->WheelRigidbody->AngularVelocity() * kDegreesToRadians);
    } else {
        _doTweenAnimation.Pause();
    }
}

void RoverPartChainSawSpecialPhysics::Cut(const Collider& other) const {
    if (auto* obstacle = other.Owner().Get<ISawableObstacle>()) obstacle->Damage(_damagePower);
}

}  // namespace Quarn::Physics

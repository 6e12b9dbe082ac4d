/*
 * Drives a jet part through a strategy object that is swapped as the part's state changes.
 * Initialize installs the connected strategy, which answers the pedal; the disabled event replaces
 * it with one that kicks the loose part and later breaks it, and the broken event drops the
 * strategy altogether. Each fixed step hands the current strategy the pedal's target and the
 * step's length. Both strategies set the animator's direction parameter, which picks the flame and
 * the way the fan turns.
 */
#include "rover/parts/auto_turbo.h"

#include <cmath>
#include <limits>

#include "core/presets/physic_presets.h"
#include "engine/base/random.h"
#include "engine/draw/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "rover/input/input_controller.h"
#include "rover/parts/boost_sound.h"
#include "rover/parts/turbo.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

/// Turns a second of the fan.
constexpr float kFanTurn = 0.3f;

/// Shows the flame on the side the gas leaves by, and turns the fan that way.
Animator& AddJetAnimator(Object& shell) {
    // At a quarter of the clip the fan stands at -90 degrees for forward and at 90 for backward.
    // Direction 0 puts it back to 0 and hides both flames.
    const auto pose = [](int direction) {
        return [direction](Object& object, float progress) {
            if (Object* fan = object.Find("fan")) fan->SetLocalAngle(-360 * progress * static_cast<float>(direction));
            if (Object* back = object.Find("flame_back")) back->SetActive(direction > 0);
            if (Object* front = object.Find("flame_front")) front->SetActive(direction < 0);
        };
    };
    const auto state = [&](const char* name, int direction) {
        return AnimatorState{.name = name, .clip = pose(direction), .duration = kFanTurn, .loop = direction != 0};
    };
    const auto to = [](const char* name, int direction) {
        return AnimatorTransition{
            .to = name, .parameter = RoverPartAutoTurboSpecialPhysics::kDirection, .equals = direction};
    };
    return shell.Add<Animator>(std::vector{state("Idle", 0), state("Forward", 1), state("Backward", -1)},
                               std::vector{to("Idle", 0), to("Forward", 1), to("Backward", -1)});
}

}  // namespace

/// Fires along the part by the pedal, while there is energy.
class RoverPartAutoTurboSpecialPhysics::ConnectedStrategy final : public IAutoTurboStrategy {
public:
    // Power and consumption are copied here, so a later SetupProperties reaches the jet only
    // through a new strategy, as Initialize makes.
    ConnectedStrategy(RoverPhysicsElement& rpe, Engine::Animator* animator, int power, float consumption)
        : _rb(rpe.PartRigidbody2D()),
          _rpe(rpe),
          _power(static_cast<float>(power)),
          _consumption(consumption),
          _animator(animator) {}

    void Accelerate(float direction, float deltaTime) override {
        if (_animator) _animator->SetInt(kDirection, direction == 0 ? 0 : direction > 0 ? 1 : -1);
        RoverBlackBox& blackBox = *RoverBlackBox::Instance();
        // Without a pedal or energy the step costs nothing and gives no thrust, and the sound
        // stops.
        if (direction == 0 || blackBox.RealEnergy.Value() <= 0) {
            _boostSound.Set(false);
            return;
        }
        // The brake costs as much as the gas: at a consumption of 5, a step of 0.02 seconds spends
        // 0.1 either way.
        blackBox.SpendEnergy(std::abs(direction) * _consumption * deltaTime);
        // The pedal's sign carries through to the force. With power 10, a step of 0.02 and a speed
        // factor of 1, the gas gives 60 × 10 × 0.02 = 12 and the brake -12.
        const float thrust =
            direction * kThrust * _power * deltaTime * ThrustBySpeed(blackBox.RealSpeedGlobal.Value(), MIN_FORCE_SPEED);
        _rb->AddForce(_rpe->Owner().Right() * thrust);
        _boostSound.Set(true);
    }

    void Dispose() override {
        if (_animator) _animator->SetInt(kDirection, 0);
        _boostSound.Set(false);
    }

private:
    Ref<Body> _rb;
    Ref<RoverPhysicsElement> _rpe;
    float _power;
    float _consumption;
    Ref<Engine::Animator> _animator;
    BoostSound _boostSound;
};

/// Kicks the loose part once, in the first step after the cut, and breaks it when its time is up.
class RoverPartAutoTurboSpecialPhysics::DisconnectedStrategy final : public IAutoTurboStrategy {
public:
    DisconnectedStrategy(RoverPhysicsElement& rpe, Engine::Animator* animator, float selfDestructTime,
                         float selfDestructForce)
        : _rb(rpe.PartRigidbody2D()), _rpe(rpe), _animator(animator) {
        if (_animator) _animator->SetInt(kDirection, Random().Value() <= 0.5f ? 1 : -1);
        // The kick waits for the next fixed step because it needs that step's length, which is not
        // known here.
        _actions.emplace_back([this, selfDestructForce](float dt) { Kick(selfDestructForce, dt); });
        _coDestroy = rpe.StartRoutine(Destroy(_rpe, selfDestructTime));
    }

    // Emptying the list after the first step keeps the kick from repeating; the pedal no longer
    // has a say.
    void Accelerate(float /*direction*/, float deltaTime) override {
        for (const auto& action : _actions) action(deltaTime);
        _actions.clear();
    }

    void Dispose() override {
        // A part that breaks early must not leave the countdown running.
        _coDestroy.Stop();
        if (_animator) _animator->SetInt(kDirection, 0);
    }

private:
    /// Touches nothing of the strategy, which the break it causes disposes of.
    static Routine Destroy(Ref<RoverPhysicsElement> rpe, float selfDestructTime) {
        const double start = Time::Now();
        while (Time::Now() - start < selfDestructTime) co_await NextFrame();
        if (rpe && rpe->ElementState != RoverPhysicsElement::ElementStates::Broken)
            rpe->BringDamageToPart(std::numeric_limits<float>::max());
    }

    // Mass is a factor here, so the kick changes the speed of a heavy part as much as that of a
    // light one. With the default force of 250 and a step of 0.02, it is 250 × 60 × 0.02 = 300 per
    // unit of mass, before the speed factor.
    void Kick(float force, float dt) {
        const float speed = glm::length(_rb->Velocity());
        _rb->AddForce(_rb->Owner().Right() * force * kThrust * dt * _rb->Mass() *
                      ThrustBySpeed(speed, MIN_FORCE_SPEED));
    }

    Ref<Body> _rb;
    Ref<RoverPhysicsElement> _rpe;
    Ref<Engine::Animator> _animator;
    RoutineHandle _coDestroy;
    std::vector<std::function<void(float)>> _actions;
};

RoverPartAutoTurboSpecialPhysics::RoverPartAutoTurboSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part), _animator(AddJetAnimator(part.Node("body"))) {
    for (const char* flame : {"flame_back", "flame_front"}) {
        part.Get<SpriteRenderer>(flame).SetMaterial(Material(Lighting::Unlit));
    }
    const JsonReader settings = part.Settings();
    settings["selfDestructTime"].Into(_selfDestructTime);
    settings["selfDestructForce"].Into(_selfDestructForce);
}

RoverPartAutoTurboSpecialPhysics::~RoverPartAutoTurboSpecialPhysics() = default;

int RoverPartAutoTurboSpecialPhysics::Direction() const {
    return _animator->GetInt(kDirection);
}

void RoverPartAutoTurboSpecialPhysics::OnCreate() {
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { OnPartWasBroken(); }));
    Keep(RPE().PartWasDisabled.Subscribe([this](RoverPhysicsElement&) { OnPartWasDisconnected(); }));
}

// The cast drops the fraction: a quotient of 7.9 gives 7, and one between 0 and 1 gives a jet
// without thrust.
void RoverPartAutoTurboSpecialPhysics::SetupProperties() {
    _power =
        static_cast<int>(RPE().PropertyValue(RoverPartProperties::Power) / Presets::PhysicPresets::TURBINE_POWER_CONST);
    _consumption = RPE().PropertyValue(RoverPartProperties::Consumption);
}

void RoverPartAutoTurboSpecialPhysics::Initialize() {
    SetupProperties();
    _turboStrategy = std::make_unique<ConnectedStrategy>(RPE(), _animator.Get(), _power, _consumption);
}

void RoverPartAutoTurboSpecialPhysics::OnFixedUpdate() {
    // A strategy is missing before Initialize and after a break, and the connected one uses the
    // black box without checking it.
    if (!_turboStrategy || !RoverBlackBox::Instance()) return;
    _turboStrategy->Accelerate(InputController::Instance()->HorizontalForceTarget.Value(), Time::FixedDelta());
}

void RoverPartAutoTurboSpecialPhysics::OnPartWasBroken() {
    if (_turboStrategy) _turboStrategy->Dispose();
    _turboStrategy.reset();
}

void RoverPartAutoTurboSpecialPhysics::OnPartWasDisconnected() {
    // The old strategy sets the direction to 0 as it is disposed of, so this has to come before
    // the new one picks its flame.
    if (_turboStrategy) _turboStrategy->Dispose();
    _turboStrategy =
        std::make_unique<DisconnectedStrategy>(RPE(), _animator.Get(), _selfDestructTime, _selfDestructForce);
}

void RoverPartAutoTurboSpecialPhysics::OnDestroy() {
    if (_turboStrategy) _turboStrategy->Dispose();
}

}  // namespace Quarn::Physics

/*
 * Turns boost input into thrust through one strategy object at a time. Initialize installs the
 * attached strategy, which needs held input and energy; a cut from the rover replaces it with the
 * runaway one, which burns on its own timers, and nothing here swaps it back. OnFixedUpdate steps
 * whichever is installed until the part is broken. SetupProperties has to run before Initialize,
 * because the attached strategy copies power and consumption when it is made. Both strategies use
 * the same flame emitter and the same fall of thrust with speed.
 */
#include "rover/parts/turbo.h"

#include <cmath>
#include <limits>

#include "core/presets/physic_presets.h"
#include "engine/draw/animator.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "rover/input/input_controller.h"
#include "rover/parts/boost_sound.h"
#include "rover/parts/sprite_change_evt.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

// The transitions in AddShaker and the SetTrigger calls in Connected must use the same names, or
// the shell never starts or never stops trembling.
constexpr char kImpulse[] = "Impulse";
constexpr char kStopShake[] = "StopShake";
/// The speed at which the thrust law's divisor is 1.
constexpr float kReferenceSpeed = 5;
/// A nozzle axis shorter than this has no direction.
constexpr float kShortestAxis = 0.00001f;
/// How far the shell trembles while it pushes, in metres.
constexpr float kShake = 0.012f;

// The strategies feed this emitter by hand, one particle a physics step. At a step of 0.02 s and
// the longest life of 0.22 s about 11 are alive, well under the cap of 40.
ParticleSettings Flame() {
    return {.sprites = {Sprite::Find("fx/flame")},
            .maxParticles = 40,
            .shape = EmitterShape::Cone(180, 16),
            .lifetime = {0.12f, 0.22f},
            .speed = {5, 8},
            .size = {0.22f, 0.36f},
            .color = Color::Hex(0xfff3c9),
            .otherColor = Color::Hex(0xffd873),
            .endColor = Color::Hex(0xff7a2a, 0),
            .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.35f}}),
            .alignToVelocity = true};
}

// Runs by itself from OnStart until the part breaks. Four puffs a second that live at most 1.3 s
// make about five at once, so the cap of 20 is not reached.
ParticleSettings Smoke() {
    return {.sprites = {Sprite::Find("fx/smoke_1"), Sprite::Find("fx/smoke_2")},
            .rate = 4,
            .loop = true,
            .maxParticles = 20,
            .shape = EmitterShape::Cone(160, 40),
            .lifetime = {0.8f, 1.3f},
            .speed = {0.3f, 0.7f},
            .size = {0.14f, 0.26f},
            .angle = {0, 360},
            .spin = {-60, 60},
            .color = Color::Hex(0xb9c6d8, 0.45f),
            .gravity = {0, 0.6f},
            .sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.6f}}),
            .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}})};
}

/// Shows `sprite` on the shell, when the shell has a second look, and tells whoever follows its picture at the frame
/// where it changes.
void ShowLook(Object& shell, const Sprite& sprite) {
    auto* renderer = shell.Get<SpriteRenderer>();
    auto* relay = shell.Get<SpriteChangeEvt>();
    // The clips call this over and over, so the comparison is what keeps followers from being told
    // of the same picture again. A shell with one look stops here too: it has no relay, and its
    // boost sprite is empty.
    if (!sprite || !renderer || !relay || renderer->GetSprite() == sprite) return;
    renderer->SetSprite(sprite);
    relay->SpriteImageChanged(sprite);
}

/// Still with the flame out, or trembling with it lit. A shell with a `boost` look wears it while it trembles.
Animator& AddShaker(Object& shell, const Sprite& calm, const Sprite& boost) {
    // Both clips hold their sprite by value, because the animator runs them long after this
    // function has returned.
    const auto rest = [calm](Object& object, float) {
        ShowLook(object, calm);
        // The shake may be cut at any point of its path, so the offset it left is cleared. This
        // takes the shell's resting place to be its parent's origin.
        object.SetLocalPosition(Vec3(0));
        if (Object* flame = object.Find("flame")) flame->SetActive(false);
    };
    const auto shake = [boost](Object& object, float progress) {
        ShowLook(object, boost);
        // One loop is one full turn, and the factors 3, 2 and 5 are whole, so the end meets the
        // start without a jump. At progress 0.25 the offset is (-0.012, -0.012); at 0 and at 1 it
        // is (0, 0.012).
        const float turn = progress * 2 * kPi;
        object.SetLocalPosition({kShake * std::sin(turn * 3), kShake * std::cos(turn * 2), 0});
        if (Object* flame = object.Find("flame")) {
            flame->SetActive(true);
            flame->SetLocalScale(Vec3(1 + 0.08f * std::sin(turn * 5), 1, 1));
        }
    };
    return shell.Add<Animator>(
        std::vector<AnimatorState>{{"Idle", rest}, {.name = "Shake", .clip = shake, .duration = 0.25f, .loop = true}},
        std::vector<AnimatorTransition>{{"", "Shake", kImpulse}, {"", "Idle", kStopShake}});
}

}  // namespace

// With a floor of 2 the factor is 2.5 at rest, 1 at speed 5 and 0.25 at speed 20. The floor must
// be above zero, since it also prevents a division by zero at rest. Moving backwards counts like
// moving forwards.
float ThrustBySpeed(float speed, float floor) {
    return kReferenceSpeed / std::max(std::abs(speed), floor);
}

/// Pushes along the nozzle while the boost is held and there is energy, with sound, shake and flame.
class RoverPartTurboSpecialPhysics::Connected final : public ITurboAccelerateStrategy {
public:
    // Power and consumption are copied, so a later SetupProperties does not reach a strategy that
    // already exists. The aim's angle at this moment is the one that Direction restores.
    Connected(Animator* animator, ParticleSystem* flame, Body& body, Object& rpe, Object* rotatedPart, int power,
              float consumption)
        : _boostParticles(flame),
          _rigidBody(body),
          _rotatedPart(rotatedPart),
          _rpe(rpe),
          _rotatedPartInitRotation(rotatedPart ? rotatedPart->Angle() : 0),
          _power(static_cast<float>(power)),
          _consumption(consumption),
          _subPartAnimator(animator) {}

    void Accelerate(float hForce, float deltaTime) override {
        // Asked for before the early return, because the call also turns the aim node back to its
        // starting angle. Otherwise the node would turn with the rover whenever the boost is off.
        const Vec2 direction = Direction();
        RoverBlackBox& blackBox = *RoverBlackBox::Instance();
        if (blackBox.RealEnergy.Value() <= 0 || hForce == 0) {
            SetEffects(false);
            return;
        }
        if (_boostParticles) _boostParticles->Emit(FIRE_PARTICLE_EMIT);
        // The boost only switches the thrust on; its amount scales the energy spent. With power 10
        // and a step of 0.02 s this gives 60 * 10 * 0.02 * 2.5 = 30 at rest, and 3 at speed 20.
        const float thrust =
            kThrust * _power * deltaTime * ThrustBySpeed(blackBox.RealSpeedGlobal.Value(), MIN_FORCE_SPEED);
        // Direction answers in the body's axes while the force is given in the world's, hence the
        // turn by the body's angle.
        _rigidBody->AddForce(Rotated(direction * thrust, _rigidBody->Angle()));
        SetEffects(true);
        if (hForce > 0) blackBox.SpendEnergy(std::abs(hForce) * _consumption * deltaTime);
    }

    void Dispose() override {
        // Without an animator SetEffects never starts the sound, so there is nothing to stop.
        if (!_subPartAnimator) return;
        _boostSound.Set(false);
        _subPartAnimator->SetTrigger(kStopShake);
    }

private:
    /// In the body's axes.
    Vec2 Direction() const {
        if (!_rotatedPart) return {1, 0};
        // The node is a child that turns with the rover, so its angle is put back each time before
        // its axis is read.
        _rotatedPart->SetAngle(_rotatedPartInitRotation);
        const Vec3 axis = _rpe->InverseTransformDirection(Vec3(_rotatedPart->Right(), 0));
        const float length = glm::length(axis);
        // An axis with almost no length gives no push, where dividing by it would give a wild
        // direction.
        return length > kShortestAxis ? Vec2(axis / length) : Vec2(0);
    }

    void SetEffects(bool on) {
        // The order matters: without an animator the sound is not touched. Otherwise the trigger
        // is pulled only when the sound's Set returns true, though Accelerate calls this on every
        // step.
        if (!_subPartAnimator || !_boostSound.Set(on)) return;
        _subPartAnimator->SetTrigger(on ? kImpulse : kStopShake);
    }

    Ref<ParticleSystem> _boostParticles;
    Ref<Body> _rigidBody;
    Ref<Object> _rotatedPart;
    Ref<Object> _rpe;
    float _rotatedPartInitRotation;
    float _power;
    float _consumption;
    Ref<Animator> _subPartAnimator;
    BoostSound _boostSound;
};

/// The runaway rocket: it burns on its own, starts to spin, and breaks its part when its life is over. It spends no
/// energy and makes no sound.
class RoverPartTurboSpecialPhysics::Disconnected final : public ITurboAccelerateStrategy {
public:
    Disconnected(ParticleSystem* flame, RoverPhysicsElement& rpe, Body& body, float lifeTime, float rotationDelay,
                 float rotationTorque)
        : _boostParticles(flame), _rpe(rpe), _rigidBody(body), _rotationTorque(rotationTorque) {
        // The routines run on the part but use this object, so Dispose has to stop them before the
        // strategy goes. With the part's defaults the push lasts from 0 to 3 s and the spin from
        // 0.5 to 3 s.
        _coDestroy = rpe.StartRoutine(Destroy(lifeTime));
        _coRotate = rpe.StartRoutine(Rotate(rotationDelay));
    }

    void Accelerate(float /*hForce*/, float deltaTime) override {
        if (_boostParticles) _boostParticles->Emit(FIRE_PARTICLE_EMIT);
        for (const auto& action : _actions) action(deltaTime);
    }

    void Dispose() override {
        _coDestroy.Stop();
        _coRotate.Stop();
        _actions.clear();
    }

private:
    Routine Destroy(float lifeTime) {
        const double start = Time::Now();
        // Added before the first wait, so the push covers the rocket's whole life.
        _actions.emplace_back([this](float dt) { Push(dt); });
        while (Time::Now() - start < lifeTime) co_await NextFrame();
        // A part that something else has broken is not damaged again. If the damage breaks it at
        // once, OnPartWasBroken runs inside this call; it does not dispose of a runaway, so this
        // routine is not stopped from within itself.
        if (_rpe->ElementState != RoverPhysicsElement::ElementStates::Broken)
            _rpe->BringDamageToPart(std::numeric_limits<float>::max());
        _actions.clear();
    }

    Routine Rotate(float rotationDelay) {
        const double start = Time::Now();
        while (Time::Now() - start < rotationDelay) co_await NextFrame();
        _actions.emplace_back([this](float dt) { Spin(dt); });
    }

    // A loose part no longer shares the rover's speed, so its own is measured. At rest a step of
    // 0.02 s gives 60000 * 0.02 * 2.5 = 3000. The push follows the part's own axis, so the path
    // curls once the spin begins.
    void Push(float dt) {
        const float speed = glm::length(_rigidBody->Velocity());
        _rigidBody->AddForce(_rigidBody->Owner().Right() * kRocketThrust * dt * ThrustBySpeed(speed, MIN_FORCE_SPEED));
    }

    // Sets a target angle instead of applying a torque, so mass plays no part: 500 degrees a
    // second over 0.02 s is 10 degrees a step.
    void Spin(float dt) { _rigidBody->MoveRotation(Repeat(_rigidBody->Angle(), 360) + _rotationTorque * dt); }

    Ref<ParticleSystem> _boostParticles;
    // What Accelerate runs each step. The routines change the list, the actions themselves do not,
    // so the loop over it is not disturbed.
    std::vector<std::function<void(float)>> _actions;
    RoutineHandle _coDestroy;
    RoutineHandle _coRotate;
    Ref<RoverPhysicsElement> _rpe;
    Ref<Body> _rigidBody;
    float _rotationTorque;
};

RoverPartTurboSpecialPhysics::RoverPartTurboSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part), _rb(part.Get<Body>()) {
    Object& nozzle = part.Node("nozzle");
    _boostParticles = nozzle.AddChild("Flame").Add<ParticleSystem>(Flame(), part.SortingLayer(), part.FrontOrder());
    _turbineSmokeParticles = nozzle.AddChild("Smoke").Add<ParticleSystem>(Smoke(), part.SortingLayer());
    _boostParticles->SetMaterial(Material(Lighting::Unlit));
    part.Get<SpriteRenderer>("flame").SetMaterial(Material(Lighting::Unlit));
    const JsonReader settings = part.Settings();
    Object& body = part.Node("body");
    Sprite boostLook;
    // The relay exists only together with a second look. ShowLook and OnEnable both take its
    // absence to mean that the picture never changes.
    if (settings["boostSprite"].IsPresent()) {
        boostLook = part.Art(settings["boostSprite"].String());
        _spriteChangeEvt = body.Add<SpriteChangeEvt>();
    }
    const auto* bodySprite = body.Get<SpriteRenderer>();
    _subPartAnimator = AddShaker(body, bodySprite ? bodySprite->GetSprite() : Sprite(), boostLook);
    // Without this setting the reference stays empty and the engine pushes along the body's own x
    // axis.
    if (settings["aim"].IsPresent()) _rotatedPart = part.Node(settings["aim"].String());
    settings["deadRotationTorque"].Into(_deadRotationTorque);
    settings["deadDelay"].Into(_deadDelay);
}

RoverPartTurboSpecialPhysics::~RoverPartTurboSpecialPhysics() = default;

void RoverPartTurboSpecialPhysics::OnCreate() {
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { OnPartWasBroken(); }));
    Keep(RPE().PartWasDisabled.Subscribe([this](RoverPhysicsElement&) { OnPartWasDisconnected(); }));
}

// The cast drops the fraction: a ratio of 2.9 gives power 2, and a ratio below 1 gives no thrust
// at all.
void RoverPartTurboSpecialPhysics::SetupProperties() {
    _power =
        static_cast<int>(RPE().PropertyValue(RoverPartProperties::Power) / Presets::PhysicPresets::TURBINE_POWER_CONST);
    _consumption = RPE().PropertyValue(RoverPartProperties::Consumption);
}

// Belongs before OnStart, which turns a part that is already cut off into a runaway. A later call
// would put the attached strategy back while _isRunaway stays true.
void RoverPartTurboSpecialPhysics::Initialize() {
    RoverPartBaseSpecialPhysics::Initialize();
    _turboStrategy = std::make_unique<Connected>(_subPartAnimator.Get(), _boostParticles.Get(), *_rb, RPE().Owner(),
                                                 _rotatedPart.Get(), _power, _consumption);
}

void RoverPartTurboSpecialPhysics::OnEnable() {
    // The stains are drawn in the body's picture, so they follow it when the boost changes its look.
    IPartDirt* dirt = RPE().Owner().Get<IPartDirt>();
    if (!_spriteChangeEvt || !dirt) return;
    // The handler holds a plain pointer to the dirt, so it must not outlive it. OnDisable drops
    // it, which also keeps a second enabling from adding a second follower.
    _followSprite += _spriteChangeEvt->OnSpriteImageChanged.Subscribe(
        [dirt](const Sprite& sprite) { dirt->UpdateSpriteUV(sprite); });
}

void RoverPartTurboSpecialPhysics::OnDisable() {
    _followSprite.Clear();
}

void RoverPartTurboSpecialPhysics::OnStart() {
    _turbineSmokeParticles->Play();
    // The events tell only of changes after OnCreate, so a state the part already has is read
    // here.
    if (RPE().ElementState == RoverPhysicsElement::ElementStates::Broken) _turbineSmokeParticles->Stop();
    if (RPE().ElementState == RoverPhysicsElement::ElementStates::Disabled) OnPartWasDisconnected();
}

void RoverPartTurboSpecialPhysics::OnFixedUpdate() {
    // Connected uses the black box without testing it, so this guard has to stay in front. The
    // strategy is empty until Initialize.
    if (!_turboStrategy || !RoverBlackBox::Instance()) return;
    if (RPE().ElementState == RoverPhysicsElement::ElementStates::Broken) return;
    _turboStrategy->Accelerate(InputController::Instance()->BoostForce.Value(), Time::FixedDelta());
}

void RoverPartTurboSpecialPhysics::OnPartWasBroken() {
    _turbineSmokeParticles->Stop();
    // A broken engine is no longer stepped, so nothing else would switch off a boost that was running.
    if (_turboStrategy && !_isRunaway) _turboStrategy->Dispose();
}

void RoverPartTurboSpecialPhysics::OnPartWasDisconnected() {
    // A second cut would otherwise start the rocket's life and its spin delay afresh.
    if (_isRunaway) return;
    // The attached strategy is stopped before it is replaced, or its sound and shake would run on
    // with no one left to end them.
    if (_turboStrategy) _turboStrategy->Dispose();
    _isRunaway = true;
    _turboStrategy = std::make_unique<Disconnected>(_boostParticles.Get(), RPE(), *_rb, _deadDelay, kRotationDelay,
                                                    _deadRotationTorque);
}

void RoverPartTurboSpecialPhysics::OnDestroy() {
    // Ends a running sound, or the routines that still point into the strategy.
    if (_turboStrategy) _turboStrategy->Dispose();
}

}  // namespace Quarn::Physics

/*
 * Drives a boost engine from two callbacks that share _isActive and _isBroken. The physics step
 * emits, lights up, pushes and spends energy; the frame update starts and stops the sound and puts
 * the light out when the input ends. The constructor hangs the broom on a hinge with a muscle, and
 * DisableBroom undoes this for good when the part is broken or cut off. SetupProperties has to run
 * before the first boost, since power and consumption are NaN until then.
 */
#include "rover/parts/turbo_broom.h"

#include <cmath>

#include "core/presets/physic_presets.h"
#include "engine/draw/light.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/scene/time.h"
#include "rover/input/input_controller.h"
#include "rover/parts/hinge_joint_muscle.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

// The glow has the colour in which the stars fade out.
constexpr LightSettings kGlow{.color = Color::Hex(0xc89bff), .intensity = 1.5f, .innerRadius = 0.5f, .outerRadius = 4};
/// How fast the muscle brings the broom back to its angle, as a share a second.
constexpr float kMuscleForce = 12;

ParticleSettings Flame() {
    return {.sprites = {Sprite::Find("fx/flame")},
            .maxParticles = 40,
            .shape = EmitterShape::Cone(180, 20, 0.1f),
            .lifetime = {0.15f, 0.3f},
            .speed = {5, 8},
            .size = {0.3f, 0.5f},
            .color = Color::Hex(0xfff3d9),
            .otherColor = Color::Hex(0xd9b8ff),
            .endColor = Color::Hex(0x8a4fe0, 0),
            .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.3f}}),
            .alignToVelocity = true};
}

// Accelerate emits one star a step. At a step of 0.02 s and the longest life of 0.8 s that could
// reach 40, just the cap, so a longer life or a bigger burst needs a higher one.
ParticleSettings Stars() {
    return {.sprites = {Sprite::Find("fx/star"), Sprite::Find("fx/sparkle")},
            .maxParticles = 40,
            .shape = EmitterShape::Cone(180, 70, 0.2f),
            .lifetime = {0.4f, 0.8f},
            .speed = {1.5f, 3.5f},
            .size = {0.1f, 0.2f},
            .angle = {0, 360},
            .spin = {-180, 180},
            .color = Color::Hex(0xffe98a),
            .otherColor = Color::Hex(0xffffff),
            .endColor = Color::Hex(0xc89bff, 0),
            .drag = 1.5f};
}

}  // namespace

RoverPartTurboBroomSpecialPhysics::RoverPartTurboBroomSpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part), _flame(part.Node("flame")), _rb(part.Get<Body>()) {
    Object& nozzle = part.Node("nozzle");
    _boostParticles = nozzle.AddChild("Flame").Add<ParticleSystem>(Flame(), part.SortingLayer(), part.FrontOrder());
    _starsParticles = nozzle.AddChild("Stars").Add<ParticleSystem>(Stars(), part.SortingLayer(), part.FrontOrder());
    _boostParticles->SetMaterial(Material(Lighting::Unlit));
    _starsParticles->SetMaterial(Material(Lighting::Unlit));
    part.Get<SpriteRenderer>("flame").SetMaterial(Material(Lighting::Unlit));
    _boostLight = nozzle.Add<Light>(kGlow);
    // IsLit reads this light, so it has to start dark.
    _boostLight->SetEnabled(false);

    // The broom's own hinge, which the part keeps out of its joints: it is the broom's to let go, whether the part
    // breaks or is cut off first.
    Object& broom = part.Node("broom");
    auto& hinge = broom.Add<HingeJoint>();
    const Vec2 pivot(broom.Position());
    hinge.SetConnectedBody(_rb.Get());
    // Both anchors are the same world point in each body's own space, so the hinge starts without
    // strain. The broom's anchor is its origin, (0, 0); on an unturned, unscaled part with the
    // broom 0.5 above the root, the other is (0, 0.5).
    hinge.SetAnchor(broom.InverseTransformPoint(pivot));
    hinge.SetConnectedAnchor(part.Root().InverseTransformPoint(pivot));
    // Kept so that DisableBroom can let go of it later.
    _broomJoints.emplace_back(hinge);
    auto& muscle = broom.Add<HingeJointMuscle>();
    muscle.connectedParentTransform = part.Root();
    muscle._force = kMuscleForce;
    part.Settings()["muscleForce"].Into(muscle._force);
    _broomMuscle = muscle;
    part.Settings()["force"].Into(_broomForce);
}

void RoverPartTurboBroomSpecialPhysics::OnCreate() {
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { DisableBroom(); }));
    Keep(RPE().PartWasDisabled.Subscribe([this](RoverPhysicsElement&) { DisableBroom(); }));
}

// Unlike the turbo's, this power keeps its fraction: a ratio of 2.9 stays 2.9.
void RoverPartTurboBroomSpecialPhysics::SetupProperties() {
    _power = RPE().PropertyValue(RoverPartProperties::Power) / Presets::PhysicPresets::TURBINE_POWER_CONST;
    _consumption = RPE().PropertyValue(RoverPartProperties::Consumption);
    _broomMuscle->CalcucateAngle();
}

// The light is switched on in the physics step and _isActive in the frame update, so the two can
// differ for a moment.
bool RoverPartTurboBroomSpecialPhysics::IsLit() const {
    return _boostLight->IsEnabled();
}

void RoverPartTurboBroomSpecialPhysics::SetLit(bool lit) {
    _boostLight->SetEnabled(lit);
    _flame->SetActive(lit);
}

void RoverPartTurboBroomSpecialPhysics::DisableBroom() {
    // Both events lead here and a part may raise one after the other; only the first has work to
    // do.
    if (_isBroken) return;
    // The sound is not stopped here: OnUpdate sees this flag on its next run and ends a boost that
    // was on.
    _isBroken = true;
    SetLit(false);
    // A muscle left on would go on turning the broom to its angle after it has come loose.
    _broomMuscle->EnableMuscle(false);
    // They break at the next step, and the broom falls off its stand.
    for (const Ref<Joint>& joint : _broomJoints) {
        if (!joint) continue;
        joint->SetBreakForce(0);
        joint->SetBreakTorque(0);
    }
}

void RoverPartTurboBroomSpecialPhysics::OnFixedUpdate() {
    // Accelerate uses the black box without a test of its own, so it must exist here.
    if (!RoverBlackBox::Instance() || !RPE().IsIntact() || _isBroken) return;
    Accelerate(InputController::Instance()->BoostForce.Value());
}

void RoverPartTurboBroomSpecialPhysics::Accelerate(float boost) {
    RoverBlackBox& blackBox = *RoverBlackBox::Instance();
    if (blackBox.RealEnergy.Value() <= 0) {
        // Only a running boost is switched off, so an empty tank does not repeat this on each
        // step. OnUpdate will not start it again until there is energy.
        if (_isActive) {
            _isActive = false;
            _boostSound.Set(false);
            SetLit(false);
        }
        return;
    }
    // The light is left alone here; OnUpdate puts it out once the input is back at zero.
    if (boost <= 0) return;
    _boostParticles->Emit(FIRE_PARTICLE_EMIT);
    _starsParticles->Emit(FIRE_PARTICLE_EMIT);
    SetLit(true);
    // With force 300, power 2 and a step of 0.02 s, the thrust is 300 * 2 * 0.02 / 10 = 1.2 at
    // speed 10, and 6 at rest, where the divisor is held at 2. The default of 300 equals the
    // turbo's factor of 60 times its reference speed of 5.
    const float dt = Time::FixedDelta();
    // Thrust scales with the step's length, as the other engines' does.
    const float thrust =
        _broomForce * _power * dt / std::max(std::abs(blackBox.RealSpeedGlobal.Value()), MIN_FORCE_SPEED);
    _rb->AddForce(Rotated({thrust, 0}, _rb->Angle()));
    // The cost follows the amount of boost, though the thrust does not: half a boost at
    // consumption 4 costs 2 a second.
    blackBox.SpendEnergy(std::abs(boost) * _consumption * dt);
}

void RoverPartTurboBroomSpecialPhysics::OnUpdate() {
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    if (!blackBox) return;
    const float boost = InputController::Instance()->BoostForce.Value();
    // Starting needs a positive boost and a whole broom, so one frame cannot both start and stop
    // it.
    if (!_isBroken && !_isActive && boost > 0 && blackBox->RealEnergy.Value() > 0) {
        _isActive = true;
        _boostSound.Set(true);
    }
    if (_isActive && (_isBroken || boost == 0)) {
        _isActive = false;
        SetLit(false);
        _boostSound.Set(false);
    }
}

void RoverPartTurboBroomSpecialPhysics::OnDestroy() {
    // The part may be destroyed in the middle of a boost, when no later frame would end the sound.
    _boostSound.Set(false);
}

}  // namespace Quarn::Physics

/*
 * Holds the pad near its hover height by adding forces in each physics step. PhysicsUpdate casts a
 * ray along the probe's own down axis, cancels all, part or none of the weight by what it meets,
 * and near the ground lets GetForceUsage steer the share of the full lift. That share carries over
 * from step to step, and the velocity is stored after the update so that the next step can tell
 * how the speed has changed.
 */
#include "rover/parts/gravity_part.h"

#include <algorithm>

#include "core/presets/layer_presets.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;
using namespace Presets;

namespace {

constexpr float kNewtonsPerPower = 100;
/// Speed errors within this are let be, so that the lift does not flutter.
constexpr float kSpeedTolerance = 0.1f;
constexpr float kShortest = 0.00001f;
constexpr std::size_t kMostHits = 3;

/// Rings that sink from the pad and fade.
ParticleSettings Glow() {
    return {.sprites = {Sprite::Find("fx/ring")},
            .rate = 7,
            .loop = true,
            .maxParticles = 16,
            .shape = EmitterShape::Cone(-90, 10),
            .lifetime = 0.7f,
            .speed = {0.5f, 0.7f},
            .size = {0.45f, 0.55f},
            .color = Color::Hex(0xc6ff6b, 0.8f),
            .endColor = Color::Hex(0x7dffe9, 0),
            .sizeOverLife = Curve::Linear({{0, 0.8f}, {1, 1.5f}}),
            .space = Space::Local};
}

}  // namespace

RoverPartGravitySpecialPhysics::RoverPartGravitySpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part), _rb(part.Get<Body>()), _point(part.Node("probe")) {
    const JsonReader settings = part.Settings();
    _targetSpeedCurve = ReadCurve(settings["targetSpeed"].Required());
    settings["gravityCompensation"].Into(_gravityCompensationValue);
    _gravityCompensationValue = std::clamp(_gravityCompensationValue, 0.0f, 1.0f);
    settings["lerpPositive"].Into(_lerpPositive);
    settings["lerpNegative"].Into(_lerpNegative);
    _gravityParticleSystem = part.Node("glow").Add<ParticleSystem>(Glow(), part.SortingLayer(), part.FrontOrder());
}

void RoverPartGravitySpecialPhysics::OnCreate() {
    using namespace LayerPresets;
    _raycastMask = MaskOf({TerrainDust, TerrainDirt, TerrainGrass, Default});
    _gravityParticleSystem->Play();
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { _gravityParticleSystem->Stop(); }));
    // Being cut off changes nothing.
    Keep(RPE().PartWasDisabled.Subscribe([](RoverPhysicsElement&) {}));
}

void RoverPartGravitySpecialPhysics::SetupProperties() {
    // The lift points up in the world whatever the pad's tilt; its x of 0 leaves the usage on that
    // axis without effect.
    _maxForce = Vec2(0, 1) * kNewtonsPerPower * RPE().PropertyValue(RoverPartProperties::Power);
}

bool RoverPartGravitySpecialPhysics::IsGlowing() const {
    return _gravityParticleSystem->IsPlaying();
}

void RoverPartGravitySpecialPhysics::OnFixedUpdate() {
    PhysicsUpdate();
    _lastUpdateVelocity = _rb->Velocity();
}

void RoverPartGravitySpecialPhysics::PhysicsUpdate() {
    const Vec2 origin(_point->Position());
    std::vector<RayHit> hits =
        Engine::Physics::RaycastAll(origin, -_point->Up(), Engine::Physics::kEndless, _raycastMask);
    if (hits.size() > kMostHits) hits.resize(kMostHits);
    const Vec2 weight = Engine::Physics::Gravity() * _rb->Mass();
    if (!hits.empty() && hits.front().distance <= kHoverHeight) {
        _rb->AddForce(-weight);
        const Vec2 away = origin - hits.front().point;
        const float length = glm::length(away);
        // A probe lying on the hit point gives no direction to divide by, so the target becomes
        // the hit point itself. Otherwise, with the probe 0.2 m straight above the ground, the
        // target is 0.17 m above the probe.
        const Vec2 target = hits.front().point + kHoverHeight * (length < kShortest ? Vec2(0) : away / length);
        _maxForceUsage = GetForceUsage(target, _maxForceUsage);
    } else {
        // A vertical speed of exactly 0 counts as rising and gets the compensated share.
        if (!hits.empty()) _rb->AddForce(-weight * (_rb->Velocity().y < 0 ? 1 : _gravityCompensationValue));
        // Coming back within the hover height starts the lift from nothing.
        _maxForceUsage = Vec2(0);
    }
    _rb->AddForce(_maxForce * _maxForceUsage);
}

// Judges the speed one step ahead. With a wanted speed of 1, a speed of 0.5 now and 0.4 a step
// ago, the error is 1 - 0.6 = 0.4; taking off the change of 0.1 leaves 0.3, above zero, so a
// _lerpPositive of 0.3 moves the usage from 0 to 0.3, and to 0.51 if the next step climbs too. The
// clamped steps keep it within 0..1.
Vec2 RoverPartGravitySpecialPhysics::GetForceUsage(Vec2 target, Vec2 usage) const {
    const float height = (target.y - _point->Position().y) / kHoverHeight;
    const float speed = _rb->Velocity().y;
    const float change = speed - _lastUpdateVelocity.y;
    const float error = _targetSpeedCurve.Evaluate(height) - (speed + change);
    if (std::abs(error) <= kSpeedTolerance) return usage;
    if (error - change > 0) return usage + (Vec2(1) - usage) * std::clamp(_lerpPositive, 0.0f, 1.0f);
    return usage + (Vec2(0) - usage) * std::clamp(_lerpNegative, 0.0f, 1.0f);
}

}  // namespace Quarn::Physics

/*
 * Simulates a pool: it builds a mesh of three vertex rows, waves the top row each frame, and in
 * fixed steps sinks and damages what is inside. OnStart must build the mesh before the surface and
 * the bubbles can use it. The trigger callbacks set _isSmthInside and start splashes. That flag
 * lets OnFixedUpdate query the colliders, and the resulting count drives the growth of the waves,
 * Sink and Damage. The splash clock _splashPrgs is shared by the wave, the texture flow and the
 * limit on new splashes.
 */
#include "world/obstacles/fluid_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/presets/sorting_presets.h"
#include "engine/base/random.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "rover/ports.h"
#include "rover/race/rover_physics_element.h"

using namespace Engine;
using Quarn::Physics::RoverPhysicsElement;

namespace Quarn::GameObstacles {
namespace {

// Shared by the drawn surface, the trigger box and the buoyancy level, which have to agree. The
// surface lies halfway between the mesh's middle row, at height, and the place where the top row
// is first built, at twice height.
constexpr float kSurfaceFactor = 1.5f;
constexpr float kSplashLift = 2;
/// On the side left of the splash point the wave starts this far along, in radians.
constexpr float kLeftPhase = 170;
constexpr float kSplashTilt = 45;
constexpr float kSplashDelay = 0.3f;
constexpr int kSplashParticles = 12;
constexpr float kBubbleEvery = 1;
constexpr float kBottomProbe = 10;
constexpr float kStirFactor = 3;
constexpr float kMovingPart = 0.01f;

Vec2 Closest(const Rect& rect, Vec2 point) {
    return glm::clamp(point, rect.min, rect.max);
}

// Searches upwards from the collider's object; callers must test the result for null.
RoverPhysicsElement* PartOf(const Collider& collider) {
    return collider.Owner().GetInParents<RoverPhysicsElement>();
}

}  // namespace

Vec2 LowestCorner(const Collider& collider) {
    const Rect bounds = collider.Bounds();
    const Vec2 centre = bounds.Centre();
    const Vec2 extent = bounds.Size() / 2.0f;
    const float angle = collider.Owner().Angle();
    Vec2 lowest{};
    // The zero that lowest starts with may lie below every corner, so the first corner is taken
    // whatever its height. On a tie the earlier corner stays: an unturned 2 by 2 box around the
    // origin gives (1, -1).
    bool first = true;
    for (const Vec2& sign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const Vec2 corner = centre + Rotated(sign * extent, angle);
        if (first || corner.y < lowest.y) lowest = corner;
        first = false;
    }
    return lowest;
}

FluidObject::FluidObject(Settings settings, Effects effects, MeshRenderer& renderer, BoxCollider& collider,
                         BuoyancyEffector& buoyancy)
    : _settings(std::move(settings)),
      _effects(std::move(effects)),
      _mr(renderer),
      _collider(collider),
      _buoyancyEffector(buoyancy) {}

float FluidObject::FlowMagnitude() const {
    return _buoyancyEffector->flowMagnitude;
}

// Ends the sinking flow at once and gives a full timeout before the next damage.
void FluidObject::SetDefaultState() {
    _buoyancyEffector->flowMagnitude = 0;
    _timeLeftToDamage = _settings.damageTimeout;
    BaseObst::SetDefaultState();
}

void FluidObject::OnStart() {
    // A layer of its own, over the rover and under the ground's face, so that what sinks shows through the fluid and
    // the banks hide the pool's edges.
    _mr->SetSorting(Presets::SortingPresets::kFluid, -10);
    BuildMesh();
    SizeColliders();
    _currentAmplitude = _settings.waveAmplitude;
    _currentNoiseStrength = _settings.noiseStrength;
    // A clock at its end means no splash: SplashWave returns 0, and EmitWave may start a splash
    // straight away.
    _splashPrgs = _settings.splashDuration;
    _currentFluidSpeed = _settings.idleFluidSpeed;
    if (_effects.bubbles) StartRoutine(Bubbles());
}

void FluidObject::BuildMesh() {
    // A mesh built earlier is kept, together with the _topVertIDS that index into it.
    if (_mesh && !_mesh->vertices.empty()) return;
    // Width 4 at 2 columns a metre gives n = 8, so 9 vertices a row, 27 in all, and 2 * 8 * 6 = 96
    // indices.
    const int n = static_cast<int>(std::nearbyint(_settings.width * _settings.resolution));
    const auto row = static_cast<std::uint32_t>(n + 1);
    auto mesh = std::make_shared<Mesh>();
    _topVertIDS.clear();
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; j <= n; ++j) {
            // Texture coordinates run from 0 to 1 both ways. A pool too narrow for one column has
            // n = 0, which must not be divided by.
            mesh->vertices.push_back(Vertex{{static_cast<float>(j) / _settings.resolution, _settings.height * r},
                                            {n > 0 ? static_cast<float>(j) / n : 0, r * 0.5f},
                                            Color::White()});
            if (r == 2) _topVertIDS.push_back(static_cast<int>(mesh->vertices.size() - 1));
        }
    }
    for (std::uint32_t band = 0; band < 2; ++band) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j) {
            // In each cell a and b are the lower corners, c and d the upper ones, and both
            // triangles run clockwise.
            const std::uint32_t a = band * row + j;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + row;
            const std::uint32_t d = c + 1;
            mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
        }
    }
    _mesh = std::move(mesh);
    _mr->SetMesh(_mesh);
    if (_effects.mask) _effects.mask->SetMesh(_mesh);
}

void FluidObject::SizeColliders() {
    const float surface = kSurfaceFactor * _settings.height;
    _collider->SetSize({_settings.width, surface});
    // The origin is the lower left corner, so the box is shifted by half its size: width 4 and
    // height 2 give a 4 by 3 box centred on (2, 1.5).
    _collider->SetOffset({_settings.width / 2, surface / 2});
    _buoyancyEffector->surfaceLevel = surface;
}

void FluidObject::OnUpdate() {
    MoveSurface();
    FlowTexture();
}

void FluidObject::MoveSurface() {
    const float dt = Time::Delta();
    _splashPrgs += dt;
    // Amplitude and noise grow at one rate while the last query found something, and shrink at it
    // otherwise. An amplitude going from 0.05 to 0.15 at 0.2 a second takes half a second.
    const float change = dt * _settings.fillChangeTime * (_objectsInsideCount > 0 ? 1.0f : -1.0f);
    // The lower bound is tested first, so a filled value below the calm one wins.
    const auto clamp = [](float value, float low, float high) {
        return value < low ? low : value > high ? high : value;
    };
    _currentAmplitude = clamp(_currentAmplitude + change, _settings.waveAmplitude, _settings.waveFilledAmplitude);
    _currentNoiseStrength =
        clamp(_currentNoiseStrength + change, _settings.noiseStrength, _settings.noiseFilledStrength);

    // Real time, so that the surface moves on while the race is paused.
    const auto t = static_cast<float>(Time::Real());
    const float k = 2 * std::numbers::pi_v<float> / _settings.waveLength;
    const float surface = kSurfaceFactor * _settings.height;
    for (const int id : _topVertIDS) {
        Vec2& vertex = _mesh->vertices[static_cast<std::size_t>(id)].position;
        // Adds a wave that travels towards positive x at waveSpeed, the splash and the noise. The
        // noise reads vertex.y before it is overwritten, so it depends on the height of the frame
        // before.
        vertex.y = surface + _currentAmplitude * std::sin(k * (vertex.x - _settings.waveSpeed * t)) +
                   SplashWave(_splashPos, vertex.x, _splashPrgs) +
                   Noise(vertex.x + 1.3f, vertex.y + std::sin(t)) * _currentNoiseStrength;
    }
    _mr->SetMesh(_mesh);
    if (_effects.mask) _effects.mask->SetMesh(_mesh);
    if (_effects.surfaceLine) {
        std::vector<Vec2> line;
        line.reserve(_topVertIDS.size());
        for (const int id : _topVertIDS) line.push_back(_mesh->vertices[static_cast<std::size_t>(id)].position);
        _effects.surfaceLine->SetPoints(std::move(line));
    }
}

// Height that a splash at startPos adds at wavePos, time seconds after it began. The phase falls
// with distance, so the ripples run outwards on both sides. The factor (1 - p) brings them to 0 at
// the end: after 0.75 s of 1.5 s half the strength is left, before the two decay curves are
// applied.
float FluidObject::SplashWave(float startPos, float wavePos, float time) const {
    const float distance = startPos - wavePos;
    const float phase = (distance > 0 ? kLeftPhase : 0) + 2 * (8 * _settings.waveSpeed * time - std::abs(distance));
    // A duration of 0 counts as a splash already over, and a width of 0 reads the distance curve
    // at its start.
    const float p = _settings.splashDuration > 0 ? std::clamp(time / _settings.splashDuration, 0.0f, 1.0f) : 1;
    const float reach = _settings.splashWidth > 0 ? std::abs(distance) / _settings.splashWidth : 0;
    return (1 - p) * _settings.splashStrength * _splashDir * std::sin(phase) * _settings.splashDecayByTime.Evaluate(p) *
           _settings.splashDecayByDistance.Evaluate(reach);
}

void FluidObject::FlowTexture() {
    if (_settings.idleFluidSpeed <= 0) return;
    const float p = _settings.splashDuration > 0 ? std::clamp(_splashPrgs / _settings.splashDuration, 0.0f, 1.0f) : 1;
    // The stirred speed eases back to the idle one as the splash ages, and keeps its direction.
    // The blend is worked out anew from _splashPrgs each frame and is not stored.
    const float target = _currentFluidSpeed >= 0 ? _settings.idleFluidSpeed : -_settings.idleFluidSpeed;
    // This is the seconds for one slide, so the offset divides by it: 4 moves the picture by 0.25
    // a second, and a smaller value moves it faster.
    const float speed = _currentFluidSpeed + (target - _currentFluidSpeed) * p;
    // A rover that stirs exactly as fast as the idle flow would stop the picture for good, not spin it off.
    if (speed != 0) _fluidUVOffset += Time::Delta() / speed;
    _mr->SetTextureOffset({_fluidUVOffset, 0});
}

void FluidObject::OnTriggerEnter(Collider& other) {
    _isSmthInside = true;
    EmitWave(other);
    if (!_settings.isAcid) return;
    const Body* body = other.AttachedBody();
    const float speed = body ? glm::length(body->Velocity()) : 0;
    const Vec2 corner = LowestCorner(other);
    // The dirt component may sit on the collider's own object or on one above it, so the whole
    // chain is walked.
    for (Object* each = &other.Owner(); each; each = each->Parent()) {
        if (auto* dirt = each->Get<IPartDirt>()) dirt->AcidPart(corner.x, corner.y, speed);
    }
    if (auto* part = PartOf(other)) part->OnAcidEnter();
    if (_settings.enableDamage) PlayAcidParticles();
}

void FluidObject::OnTriggerExit(Collider& other) {
    if (_objectsInsideCount != 0) {
        _buoyancyEffector->flowMagnitude /= 2;
    } else {
        _buoyancyEffector->flowMagnitude = 0;
        _isSmthInside = false;
    }
    // Every pool sends it, so the parts' acid looks always end.
    if (auto* part = PartOf(other)) part->OnAcidExit();
    if (_settings.enableDamage) StopAcidParticles();
    EmitWave(other);
}

void FluidObject::EmitWave(const Collider& collider) {
    // Once a splash has begun, further colliders are ignored until splashDuration has passed, so
    // the parts of one rover raise one wave, not several.
    if (_splashPrgs < _settings.splashDuration) return;
    const Vec2 probe = Vec2(collider.Owner().Position()) - Vec2(0, kBottomProbe);
    // The probe lies far below, so clamping it lands on the lower edge of the bounds. For bounds
    // from (2, 1) to (4, 3) and an object at (3, 2), the probe (3, -8) gives (3, 1).
    const Vec2 bottom = Closest(collider.Bounds(), probe);
    const float x = Owner().InverseTransformPoint(bottom).x;
    const Body* body = collider.AttachedBody();
    const float spin = body ? body->AngularVelocity() : 0;
    const float vx = body ? body->Velocity().x : 0;
    if (x > 0 && x <= _settings.width) CreateSplash(x, 1, spin >= 0 ? 1 : -1);
    // With an idle value of 2, a part moving at 1 m/s gives -1 * (2 - 3) = 1, and one at rest
    // gives -2, so a fast part turns the flow against the direction that a slow one leaves.
    _currentFluidSpeed = (vx >= 0 ? -1.0f : 1.0f) * (_settings.idleFluidSpeed - std::abs(kStirFactor * vx));
}

void FluidObject::CreateSplash(float pos, float splashDir, float splashVelocity) {
    // Set before the test for the particle system, so the surface still waves in a pool without
    // one.
    _splashPrgs = 0;
    _splashPos = pos;
    _splashDir = splashDir;
    if (!_effects.splash) return;
    _effects.splash->Owner().SetLocalPosition(Vec3(pos, _settings.height + kSplashLift, 0));
    StartRoutine(TurnAndEmitSplash(splashVelocity));
}

Routine FluidObject::TurnAndEmitSplash(float splashVelocity) {
    // Tested again after the wait, as the particle system may be gone by then.
    Ref<ParticleSystem> splash = _effects.splash;
    splash->Owner().SetLocalAngle(splashVelocity < 0 ? -kSplashTilt : kSplashTilt);
    co_await Seconds(kSplashDelay);
    if (splash) splash->Emit(kSplashParticles);
}

Routine FluidObject::Bubbles() {
    for (;;) {
        co_await Seconds(kBubbleEvery);
        Bubble();
    }
}

void FluidObject::Bubble() {
    if (!_effects.bubbles || _topVertIDS.empty()) return;
    const std::size_t pick = CosmeticRandom().Index(_topVertIDS.size());
    const Vec2 local = _mesh->vertices[static_cast<std::size_t>(_topVertIDS[pick])].position;
    ParticleSystem& bubbles = *_effects.bubbles;
    const Vec2 world = Owner().TransformPoint(local);
    // The point must be in the space that the particles are simulated in: world coordinates for a
    // world-space system, otherwise the system's own.
    bubbles.EmitAt(bubbles.settings.space == Space::World ? world : bubbles.Owner().InverseTransformPoint(world));
}

void FluidObject::PlayAcidParticles() {
    if (_effects.acidBubbles) _effects.acidBubbles->Play();
    if (_effects.acidGlow) _effects.acidGlow->Play();
    if (_effects.regularBubbles) _effects.regularBubbles->Stop();
}

void FluidObject::StopAcidParticles() {
    if (_effects.acidBubbles) _effects.acidBubbles->Stop();
    if (_effects.acidGlow) _effects.acidGlow->Stop();
    if (_effects.regularBubbles) _effects.regularBubbles->Play();
}

void FluidObject::OnFixedUpdate() {
    if (!_isSmthInside) return;
    const float dt = Time::FixedDelta();
    // Each effect makes its own query, so either one works alone. With both off the count stays 0
    // and the waves stay calm.
    if (_settings.enableGoUnder) {
        OverlapQuery();
        if (_objectsInsideCount > 0) Sink(dt);
    }
    if (_settings.enableDamage) {
        OverlapQuery();
        if (_objectsInsideCount > 0) Damage(dt);
    }
}

void FluidObject::OverlapQuery() {
    const Rect box = Rect::Around(_collider->Bounds().Centre(), _collider->Bounds().Size());
    // The limit matches the size of _colliders, which the copy below relies on. Entries past
    // _objectsInsideCount are left over from earlier queries and must not be read.
    const std::vector<Collider*> found = Engine::Physics::OverlapBox(box, _buoyancyEffector->mask, kOverlapLimit);
    _objectsInsideCount = static_cast<int>(found.size());
    std::ranges::copy(found, _colliders.begin());
}

// Lists a part with several colliders once, so that it gets one force and one hit a step.
std::vector<RoverPhysicsElement*> FluidObject::PartsInside() const {
    std::vector<RoverPhysicsElement*> parts;
    for (int i = 0; i < _objectsInsideCount; ++i) {
        auto* part = PartOf(*_colliders[static_cast<std::size_t>(i)]);
        if (part && std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
    }
    return parts;
}

void FluidObject::Sink(float dt) {
    // Not zero, as OnFixedUpdate calls this only with something inside. Colliders without a body
    // count here but add no speed or mass, which lowers both means.
    const auto n = static_cast<float>(_objectsInsideCount);
    float speeds = 0;
    float masses = 0;
    for (int i = 0; i < _objectsInsideCount; ++i) {
        if (const Body* body = _colliders[static_cast<std::size_t>(i)]->AttachedBody()) {
            speeds += std::abs(body->Velocity().x);
            masses += body->Mass();
        }
    }
    for (RoverPhysicsElement* part : PartsInside()) {
        if (!part->UseSinkPhysics()) continue;
        Body& body = part->PartRigidbody2D();
        const Vec2 velocity = body.Velocity();
        // Vertical speed counts only for a part that also moves sideways, so plain sinking or
        // bobbing is not taken for driving.
        const float v = std::abs(velocity.x) + (std::abs(velocity.x) > kMovingPart ? std::abs(velocity.y) : 0);
        // With sinkSpeed 3 and v = 1.5, k is 0.5 and the target lies halfway between the down and
        // up factors; from v = 3 on it is the up factor.
        const float k = _settings.sinkSpeed != 0 ? std::clamp(v / _settings.sinkSpeed, 0.0f, 1.0f) : 0;
        const float target = part->SinkFactorDown() + k * (part->SinkFactorUp() - part->SinkFactorDown());
        part->CurrentSinkFactor +=
            (target - part->CurrentSinkFactor) * std::clamp(dt * _settings.sinkDamping, 0.0f, 1.0f);
        body.AddForce({0, part->CurrentSinkFactor});
    }
    // A rover at rest holds nothing back: the flow is at its most at once, and never undefined.
    const float holding = (speeds / n) * _settings.goUnderVelocityAffector;
    float& flow = _buoyancyEffector->flowMagnitude;
    if (holding <= 0) {
        flow = _settings.goUnderMax;
    } else {
        // Heavier bodies speed the growth up and faster ones slow it down. A mean mass of 10,
        // goUnderSpeed 4 and holding 2 add 20 a second, or 0.4 in a step of 0.02 s, up to
        // goUnderMax.
        flow = std::min(_settings.goUnderMax, flow + dt * ((masses / n) * _settings.goUnderSpeed) / holding);
    }
}

void FluidObject::Damage(float dt) {
    // Counts only on steps that find something inside, so the countdown pauses while the pool is
    // empty.
    _timeLeftToDamage -= dt;
    if (_timeLeftToDamage > 0) return;
    const float top = _collider->Bounds().max.y;
    for (RoverPhysicsElement* part : PartsInside()) {
        part->BringAcidDamage(_settings.damageValue, {part->Owner().Position().x, top});
    }
    // Starts from the full timeout, so a step brings one round of damage at most.
    _timeLeftToDamage = _settings.damageTimeout;
}

}  // namespace Quarn::GameObstacles

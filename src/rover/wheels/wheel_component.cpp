/*
 * Converts the spin of a physics body to wheel RPM and back, and works out what ground the wheel
 * is on. Contact callbacks remember the solid ground, trigger callbacks keep a list of overlapped
 * terrain and fluid, and the fixed update chooses between the two and publishes the result.
 * Observers therefore learn of new ground at the next fixed update, not within the callback.
 */
#include "rover/wheels/wheel_component.h"

#include <algorithm>
#include <cmath>

#include "core/presets/layer_presets.h"
#include "core/presets/physic_presets.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "rover/layer_helper.h"

namespace Quarn::Physics {

using namespace Engine;
using namespace Presets;

namespace {

constexpr float kRadiansPerDegree = 0.01745f;

}  // namespace

RoverPartWheelComponentPhysics::RoverPartWheelComponentPhysics(Body& body, CircleCollider& collider)
    : WheelRigidbody(body), WheelCollider(collider) {}

float RoverPartWheelComponentPhysics::RealRPM() const {
    // The body counts degrees a second with counter-clockwise as positive, hence the negative
    // divisor: -360 gives 60 RPM.
    return WheelRigidbody->AngularVelocity() / -RPMToAngVel;
}

void RoverPartWheelComponentPhysics::SetRealRPM(float rpm) {
    WheelRigidbody->SetAngularVelocity(rpm * -RPMToAngVel);
}

float RoverPartWheelComponentPhysics::RadianAngularVelocity() const {
    // For example, 100 degrees a second is 1.745 radians and comes back as 2.
    return std::nearbyint(WheelRigidbody->AngularVelocity() * kRadiansPerDegree);
}

float RoverPartWheelComponentPhysics::CenterVelocity() const {
    return std::nearbyint(glm::length(WheelRigidbody->Velocity()));
}

void RoverPartWheelComponentPhysics::SetFriction(float friction) {
    WheelRigidbody->SetMaterial(
        std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = friction / PhysicPresets::WHEEL_FRICTION_CONST}));
}

RoverPartWheelComponentPhysics::GroundSurface RoverPartWheelComponentPhysics::GetSurfaceByLayer(int layer) {
    switch (layer) {
        case LayerPresets::Water: return GroundSurface::Swamp;
        case LayerPresets::RoverPhysicFender: return GroundSurface::Fender;
        case LayerPresets::TerrainDirt: return GroundSurface::Dirt;
        case LayerPresets::TerrainGrass: return GroundSurface::Grass;
        case LayerPresets::TerrainDust: return GroundSurface::Dust;
        default: return GroundSurface::Normal;
    }
}

RoverPartWheelComponentPhysics::Ground RoverPartWheelComponentPhysics::GroundOf(const Collider& collider) {
    return {GetSurfaceByLayer(collider.Owner().Layer()), collider.Material()};
}

void RoverPartWheelComponentPhysics::OnCreate() {
    WheelRigidbody->SetMaySleep(false);
}

void RoverPartWheelComponentPhysics::OnFixedUpdate() {
    // Null references go first, because the newest entry is dereferenced below.
    std::erase(_surfaceTriggersList, nullptr);
    const Ground ground = _surfaceTriggersList.empty() ? _hardGround : GroundOf(*_surfaceTriggersList.back());
    _collisionSurface.Set(ground.surface);
    CollisionSurfacePhysicsMaterial.Set(ground.material);
}

void RoverPartWheelComponentPhysics::OnContactStay(const Contact& contact) {
    // Touching another wheel is not standing on ground, so whatever was recorded before stays.
    if (contact.other.Owner().Layer() == LayerPresets::RoverPhysicWheels) return;
    _hasCollision = true;
    _hardGround = GroundOf(contact.other);
    CollisionPoint = {contact.point, 0};
    CollisionNormal = {contact.normal, 0};
}

void RoverPartWheelComponentPhysics::OnContactEnd(const Contact& /*contact*/) {
    // Cleared whichever contact ended. If another one lasts, its next OnContactStay fills the
    // fields again.
    _hasCollision = false;
    _hardGround = {};
    CollisionPoint = CollisionNormal = Vec3(0);
}

void RoverPartWheelComponentPhysics::OnTriggerEnter(Collider& other) {
    if (!LayerHelper::IsTerrainOrFluid(other.Owner())) return;
    // Entering a listed trigger again neither adds nor moves it, so the back of the list is the
    // newest entry.
    if (std::count(_surfaceTriggersList.begin(), _surfaceTriggersList.end(), &other) == 0) {
        _surfaceTriggersList.emplace_back(other);
    }
}

void RoverPartWheelComponentPhysics::OnTriggerExit(Collider& other) {
    std::erase(_surfaceTriggersList, &other);
}

}  // namespace Quarn::Physics

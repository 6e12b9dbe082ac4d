#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/material.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"

namespace Engine {
class Body;
class CircleCollider;
}  // namespace Engine

namespace Quarn::Physics {

/// One tyre or roller, on the object of its body and its circle collider: how fast it turns, and on what ground.
class RoverPartWheelComponentPhysics : public Engine::Component,
                                       public Engine::ContactListener,
                                       public Engine::TriggerListener {
public:
    enum class GroundSurface { Normal, Swamp, Fender, Dirt, Grass, Dust };

    /// Degrees a second for each turn a minute.
    static constexpr int RPMToAngVel = 6;

    RoverPartWheelComponentPhysics(Engine::Body& body, Engine::CircleCollider& collider);

    Engine::Ref<Engine::Body> WheelRigidbody;
    Engine::Ref<Engine::CircleCollider> WheelCollider;
    /// Its rim is made to keep pace with the main wheel's.
    bool Driven = false;

    /// Positive when it rolls the rover forward, which is clockwise.
    float RealRPM() const;
    void SetRealRPM(float rpm);
    /// These two are rounded to whole numbers.
    float RadianAngularVelocity() const;
    float CenterVelocity() const;
    /// From the catalogue's value, where 5 is a friction of 1.
    void SetFriction(float friction);

    bool HasCollision() const { return _hasCollision; }
    /// Zero while it touches nothing. The normal points away from the ground.
    Engine::Vec3 CollisionPoint;
    Engine::Vec3 CollisionNormal;
    /// As of the last fixed update: the terrain or fluid trigger entered last, or else the solid ground.
    const Engine::Observable<GroundSurface>& CollisionSurface() const { return _collisionSurface; }
    Engine::Observable<Engine::PhysicsMaterialPtr> CollisionSurfacePhysicsMaterial;
    const std::vector<Engine::Ref<Engine::Collider>>& SurfaceTriggersList() const { return _surfaceTriggersList; }
    static GroundSurface GetSurfaceByLayer(int layer);

private:
    struct Ground {
        GroundSurface surface = GroundSurface::Normal;
        Engine::PhysicsMaterialPtr material;
    };

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnContactBegin(const Engine::Contact& contact) override { OnContactStay(contact); }
    void OnContactStay(const Engine::Contact& contact) override;
    void OnContactEnd(const Engine::Contact& contact) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static Ground GroundOf(const Engine::Collider& collider);

    bool _hasCollision = false;
    Ground _hardGround;
    std::vector<Engine::Ref<Engine::Collider>> _surfaceTriggersList;
    Engine::Observable<GroundSurface> _collisionSurface;
};

}  // namespace Quarn::Physics

#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/material.h"
#include "engine/scene/component.h"

class b2Body;
class b2Joint;

namespace Engine {

class Collider;

enum class BodyType {
    /// Moved by forces, contacts and joints.
    Dynamic,
    /// Moved only by its velocity; it pushes dynamic bodies.
    Kinematic,
    Static,
};

/// A rigid body, which moves its object. Units are metres, kilograms, seconds and degrees, counter-clockwise positive.
///
/// In a fixed step the object is exactly where the body is; for the rest of the frame it is shown between the last two
/// steps. Moving the object or one of its ancestors from code teleports the body. A body under another body moves on
/// its own, unless it is static or not simulated: then it rides along.
///
/// Settings and velocities can be set at any time. Forces and impulses reach only a running, dynamic body.
class Body final : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic) : _type(type) {}

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    /// A body that is not simulated stays as it is: nothing touches or finds its colliders, and its joints hold
    /// nothing.
    void SetSimulated(bool simulated);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// In kg m², about the centre of mass. Until they are set, both follow from the mass and the solid colliders.
    float Inertia() const;
    void SetInertia(float inertia);
    /// From the body's origin, along its own axes.
    Vec2 CentreOfMass() const;
    void SetCentreOfMass(Vec2 centre);
    Vec2 WorldCentreOfMass() const;

    void SetGravityScale(float scale);
    /// The share of its speed and of its spin that the body loses in a second.
    void SetDrag(float linear, float angular);
    void SetRotationFrozen(bool frozen);
    void SetXFrozen(bool frozen);
    void SetMaySleep(bool maySleep);
    bool IsAwake() const;
    /// For its colliders that have none of their own.
    const PhysicsMaterialPtr& Material() const { return _material; }
    void SetMaterial(PhysicsMaterialPtr material) { _material = std::move(material); }

    /// As of the last step.
    Vec2 Position() const;
    /// It counts whole turns.
    float Angle() const;
    /// Of the centre of mass.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// For the next step only, the body takes the velocity that brings it there, pushing what is in its way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    // In the world's axes. A force or torque acts for the next step.
    void AddForce(Vec2 force);
    void AddForceAt(Vec2 force, Vec2 worldPoint);
    void AddTorque(float newtonMetres);
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position;
        float radians = 0;
        bool operator==(const Pose&) const = default;
    };
    struct Live {
        b2Body* body = nullptr;
        /// Holds a frozen x.
        b2Joint* rail = nullptr;
        std::vector<Collider*> colliders;
        Pose previous;
        Pose current;
        /// What the object read when it was last looked at, to tell a move from a change of scale or depth.
        Pose shown;
        /// The object is at `current`.
        bool settled = true;
        bool queued = false;
        bool moved = false;
        bool massIsStale = false;
        Vec2 centre;
        float inertia = 0;
        /// The goals of `MovePosition` and `MoveRotation`; during the step, the velocities to go back to.
        std::optional<Vec2> positionGoal;
        std::optional<float> angleGoal;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    bool MovesItself() const { return _simulated && _type != BodyType::Static; }
    /// The simulated body with all pending changes applied, or null.
    b2Body* Current() const;
    Pose PoseOfObject() const;
    void ChangeRole();
    void Queue();
    void InvalidateMass();
    void FollowObject();
    void RefreshMass();
    void RefreshRail();
    void ApplyOptions();
    void BeginStep(float seconds);
    void EndStep();
    void Show(float stepFraction);

    BodyType _type;
    bool _simulated = true;
    float _mass = 1;
    std::optional<float> _inertia;
    std::optional<Vec2> _centre;
    float _gravityScale = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    bool _rotationFrozen = false;
    bool _xFrozen = false;
    bool _maySleep = true;
    PhysicsMaterialPtr _material;
    /// While the body does not run.
    Vec2 _velocity;
    float _angularVelocity = 0;
    Transient<Live> _live;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/physics/backend/contact_tracker.h"
#include "engine/physics/backend/shapes.h"
#include "engine/runtime.h"
#include "engine/scene/ref.h"

namespace Engine {

class Body;
class Object;

/// Steps Box2D's world, and keeps it in line with the scene.
///
/// Components only take note of a change and queue themselves; `ApplyChanges` carries it out before the next step or
/// question. That way the order in which a scene is put together does not matter, and what does not change costs
/// nothing.
class PhysicsWorld {
public:
    PhysicsWorld();
    static PhysicsWorld& Get() { return PerRun<PhysicsWorld>(); }

    b2World& Backend() { return _world; }
    /// Holds all static colliders, in world coordinates, because Box2D visits each of its bodies in every step.
    b2Body& Ground() { return *_ground; }
    ContactTracker& Contacts() { return _contacts; }
    /// One over the length of the last step.
    float StepRate() const { return _stepRate; }

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Joint& joint);
    void Remove(Joint& joint) { std::erase(_joints, &joint); }
    void Queue(Body& body);
    void Queue(Collider& collider);
    /// Some joint is to be connected.
    void InvalidateJoints() { _jointsAreStale = true; }
    /// Some body has changed its role or its place in the tree.
    void InvalidateMovers() { _moversAreStale = true; }
    void ApplyChanges();

    /// True while bodies move their objects, as opposed to the game moving them.
    bool IsShowing() const { return _showing; }
    /// Makes an object that its body has just moved report its next move again.
    void KeepWatching(const Object& object) { _watched.push_back(&object); }

private:
    void Step();
    void BreakJoints();
    void Show(float stepFraction);
    const std::vector<Body*>& Movers();

    ContactTracker _contacts;
    b2World _world;
    b2Body* _ground = nullptr;
    float _stepRate = 0;

    std::vector<Body*> _bodies;
    /// The bodies that move themselves, each after those above it in the tree.
    std::vector<Body*> _movers;
    std::vector<Joint*> _joints;
    std::vector<Ref<Body>> _queuedBodies;
    std::vector<Ref<Collider>> _queuedColliders;
    std::vector<const Object*> _watched;
    bool _moversAreStale = false;
    bool _jointsAreStale = false;
    bool _showing = false;
    Subscriptions _phases;
};

/// The joint components that hold a body, from either end.
std::vector<Joint*> JointsOf(b2Body& body);

}  // namespace Engine

/*
 * Runs the physics part of a frame in three phases: before the fixed update objects are put where
 * their bodies really are, the physics phase takes one step, and the interpolation phase shows
 * bodies between their last two poses. Bodies and colliders that changed wait in queues, and
 * joints and movers behind flags, until ApplyChanges or Movers needs them. Objects are written
 * from bodies only in Show, and _showing tells Body that such a move is not the game's.
 */
#include "engine/physics/backend/physics_world.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// With Box2D's usual 8 and 3, a welded chassis of eight cells bends by 7 degrees over hills; with these by 0.4.
constexpr int kVelocityIterations = 100;
constexpr int kPositionIterations = 30;
constexpr float kEarthGravity = -9.81f;

// The number of objects above the body's own; 0 for one at the root.
int DepthOf(const Body* body) {
    int depth = 0;
    for (const Object* above = body->Owner().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _world({0, kEarthGravity}) {
    _world.SetContactListener(&_contacts);
    _world.SetContactFilter(&_contacts);
    const b2BodyDef ground;
    _ground = _world.CreateBody(&ground);

    Runtime& runtime = Runtime::Current();
    _phases += runtime.On(Phase::BeforeFixedUpdate, [this] { Show(1); });
    _phases += runtime.On(Phase::Physics, [this] { Step(); });
    _phases += runtime.On(Phase::Interpolation, [this] { Show(Time::StepFraction()); });
}

void PhysicsWorld::Add(Body& body) {
    _bodies.push_back(&body);
    InvalidateMovers();
    // A joint may have been waiting for this body, so the joints are gone through again.
    InvalidateJoints();
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(_bodies, &body);
    InvalidateMovers();
}

void PhysicsWorld::Add(Joint& joint) {
    _joints.push_back(&joint);
    InvalidateJoints();
}

void PhysicsWorld::Queue(Body& body) {
    _queuedBodies.emplace_back(body);
}

void PhysicsWorld::Queue(Collider& collider) {
    _queuedColliders.emplace_back(collider);
}

// The queues hold references that turn null if a component is destroyed while it waits. Masses
// come after the colliders, because they are summed from the attached fixtures, and joints come
// last, when the bodies are in place and have their masses.
void PhysicsWorld::ApplyChanges() {
    // Bodies go to their places first, so that no new collider turns up where its body no longer is.
    for (Body* body : _queuedBodies) {
        if (body && body->_live.body) body->FollowObject();
    }
    for (Collider* collider : _queuedColliders) {
        if (collider) collider->Attach();
    }
    for (Body* body : _queuedBodies) {
        if (!body || !body->_live.body) continue;
        body->_live.queued = false;
        if (body->_live.massIsStale) body->RefreshMass();
    }
    _queuedColliders.clear();
    _queuedBodies.clear();
    // The flag is cleared before the loop, so that a request made while connecting is kept for the
    // next call.
    if (std::exchange(_jointsAreStale, false)) {
        for (Joint* joint : _joints) joint->Connect();
    }
}

const std::vector<Body*>& PhysicsWorld::Movers() {
    if (std::exchange(_moversAreStale, false)) {
        _movers = _bodies;
        std::erase_if(_movers, [](const Body* body) { return !body->MovesItself(); });
        // Showing a body moves the objects below it too, so a parent has to come before its
        // children, which then put themselves right. Bodies of equal depth stay in the order in
        // which they were added.
        std::ranges::stable_sort(_movers, {}, DepthOf);
    }
    return _movers;
}

void PhysicsWorld::Step() {
    const float seconds = Time::FixedDelta();
    ApplyChanges();
    _contacts.RunEffectors();
    for (Body* body : Movers()) body->BeginStep(seconds);
    // After a change of type or filter Box2D would look for new pairs only at the end of the step, and so drop a touch.
    const_cast<b2ContactManager&>(_world.GetContactManager()).FindNewContacts();
    _world.Step(seconds, kVelocityIterations, kPositionIterations);
    // Set after the step and before the listeners run, so they see the rate of the step they are
    // told about.
    _stepRate = 1 / seconds;
    _contacts.EndStep();
    for (Body* body : Movers()) body->EndStep();
    Show(1);
    BreakJoints();
    // Listeners come last, when objects stand where the step has put them and overloaded joints
    // are broken, so whatever they change waits for the next step.
    _contacts.Announce();
}

// Breaking a joint may change _joints, so the overloaded ones are listed first. Each is checked
// again, because breaking one may stop or destroy another.
void PhysicsWorld::BreakJoints() {
    std::vector<Ref<Joint>> overloaded;
    for (Joint* joint : _joints) {
        if (joint->IsOverloaded()) overloaded.emplace_back(joint);
    }
    for (const Ref<Joint>& joint : overloaded) {
        if (joint && joint->IsRunning()) joint->Break();
    }
}

// Also used with a fraction of 1, which undoes the interpolation and puts objects at the pose of
// the last step.
void PhysicsWorld::Show(float stepFraction) {
    ApplyChanges();
    _showing = true;
    for (Body* body : Movers()) body->Show(stepFraction);
    _showing = false;
    for (const Object* object : _watched) object->WorldMatrix();
    _watched.clear();
}

// A rail that holds a body's x has no user data and is passed over. The result is a separate list,
// so a caller can release joints as it goes, though that unlinks the edges walked here.
std::vector<Joint*> JointsOf(b2Body& body) {
    std::vector<Joint*> joints;
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        if (const auto owner = edge->joint->GetUserData().pointer) joints.push_back(reinterpret_cast<Joint*>(owner));
    }
    return joints;
}

}  // namespace Engine

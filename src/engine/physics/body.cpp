/*
 * Ties an object to a Box2D body, with the lead on either side. Setters store their value in the
 * component, so it outlives the backend body, and pass it on if there is one; changes of mass or
 * place are queued for ApplyChanges. A body that moves itself writes its pose to the object in
 * Show, after BeginStep and EndStep have enclosed the world's step. If the game moves the object
 * instead, OnObjectChanged queues the body and FollowObject takes the new pose over. Of the three
 * poses, previous and current are those of the last two steps, and shown is what the object was
 * last given.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/backend/physics_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

/// In m²: the inertia of each kilogram of a body that has no solid collider, about that of a disc one metre across.
constexpr float kBareInertia = 0.125f;
/// In metres and radians: less than this is rounding, not a move.
constexpr float kUnmoved = 1e-4f;

b2BodyType BackendType(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        default: return b2_staticBody;
    }
}

// One value that is not a number would spread to everything that the body touches.
float Finite(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("A body was given a value that is not finite");
    return value;
}
b2Vec2 Finite(Vec2 value) {
    return {Finite(value.x), Finite(value.y)};
}

// Finite has to come first, since NaN would pass the comparison with 0.
float Positive(float value) {
    if (Finite(value) <= 0) throw std::invalid_argument("The mass and inertia of a body must be above 0");
    return value;
}

}  // namespace

void Body::SetType(BodyType type) {
    if (std::exchange(_type, type) != type) ChangeRole();
}

void Body::SetSimulated(bool simulated) {
    if (std::exchange(_simulated, simulated) != simulated) ChangeRole();
}

// Without a backend body there is nothing to do, as OnEnable reads the same fields. Box2D works
// out the mass anew from the fixtures when the type changes, so ours has to be set again.
void Body::ChangeRole() {
    b2Body* body = Current();
    if (!body) return;
    body->SetType(BackendType(_type));
    body->SetEnabled(_simulated);
    body->SetAwake(true);
    InvalidateMass();
    PhysicsWorld::Get().InvalidateMovers();
    if (MovesItself()) return;
    // From now on the object leads, so the body joins it where it is shown.
    _live.current = _live.previous = _live.shown;
    _live.settled = true;
    body->SetTransform(ToBackend(_live.current.position), _live.current.radians);
}

void Body::SetMass(float mass) {
    _mass = Positive(mass);
    InvalidateMass();
}

// While there is no backend body this can only estimate: a mass of 2 gives 0.25, whatever
// colliders there are.
float Body::Inertia() const {
    return Current() ? _live.inertia : _inertia.value_or(_mass * kBareInertia);
}

void Body::SetInertia(float inertia) {
    _inertia = Positive(inertia);
    InvalidateMass();
}

Vec2 Body::CentreOfMass() const {
    return Current() ? _live.centre : _centre.value_or(Vec2());
}

void Body::SetCentreOfMass(Vec2 centre) {
    _centre = FromBackend(Finite(centre));
    InvalidateMass();
}

Vec2 Body::WorldCentreOfMass() const {
    return Position() + Rotated(CentreOfMass(), Angle());
}

void Body::SetGravityScale(float scale) {
    _gravityScale = Finite(scale);
    ApplyOptions();
}

void Body::SetDrag(float linear, float angular) {
    _linearDrag = std::max(Finite(linear), 0.0f);
    _angularDrag = std::max(Finite(angular), 0.0f);
    ApplyOptions();
}

// Box2D resets the mass when this option changes, so it is refreshed afterwards.
void Body::SetRotationFrozen(bool frozen) {
    if (std::exchange(_rotationFrozen, frozen) == frozen) return;
    ApplyOptions();
    InvalidateMass();
}

void Body::SetXFrozen(bool frozen) {
    if (std::exchange(_xFrozen, frozen) == frozen) return;
    ApplyOptions();
    // Refreshing the mass also builds or removes the rail that holds x.
    InvalidateMass();
}

void Body::SetMaySleep(bool maySleep) {
    _maySleep = maySleep;
    ApplyOptions();
}

// Wakes the body as well, since a sleeping one would not feel new gravity or drag until something
// touched it.
void Body::ApplyOptions() {
    b2Body* body = _live.body;
    if (!body) return;
    body->SetGravityScale(_gravityScale);
    body->SetLinearDamping(_linearDrag);
    body->SetAngularDamping(_angularDrag);
    body->SetFixedRotation(_rotationFrozen);
    body->SetSleepingAllowed(_maySleep);
    body->SetAwake(true);
}

bool Body::IsAwake() const {
    return _live.body && _simulated && _live.body->IsAwake();
}

// The pose of the last step, which may be ahead of the object while that is shown between two
// steps.
Vec2 Body::Position() const {
    return Current() ? _live.current.position : Vec2(Owner().Position());
}

float Body::Angle() const {
    return Current() ? _live.current.radians * kRadToDeg : Owner().Angle();
}

Vec2 Body::Velocity() const {
    const b2Body* body = Current();
    return body ? FromBackend(body->GetLinearVelocity()) : _velocity;
}

void Body::SetVelocity(Vec2 velocity) {
    // Kept even without a backend body, for OnEnable to start with.
    _velocity = FromBackend(Finite(velocity));
    if (b2Body* body = Current()) body->SetLinearVelocity(ToBackend(velocity));
}

// Does not apply queued changes, so OnDisable can call it while it takes the body down.
float Body::AngularVelocity() const {
    return _live.body ? _live.body->GetAngularVelocity() * kRadToDeg : _angularVelocity;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = _rotationFrozen ? 0 : Finite(degreesPerSecond);
    if (b2Body* body = Current()) body->SetAngularVelocity(_angularVelocity * kDegToRad);
}

// Only notes the goal; BeginStep turns it into a velocity. Of several calls before a step the last
// one counts.
void Body::MovePosition(Vec2 position) {
    if (_live.body && MovesItself()) _live.positionGoal = FromBackend(Finite(position));
}

void Body::MoveRotation(float degrees) {
    if (_live.body && MovesItself() && !_rotationFrozen) _live.angleGoal = Finite(degrees);
}

// The last argument wakes the body. Box2D clears forces after a step, so a lasting push needs a
// call for each one. Without a backend body the force is lost.
void Body::AddForce(Vec2 force) {
    if (b2Body* body = Current()) body->ApplyForceToCenter(Finite(force), true);
}

void Body::AddForceAt(Vec2 force, Vec2 worldPoint) {
    if (b2Body* body = Current()) body->ApplyForce(Finite(force), Finite(worldPoint), true);
}

void Body::AddTorque(float newtonMetres) {
    if (b2Body* body = Current()) body->ApplyTorque(Finite(newtonMetres), true);
}

void Body::AddImpulse(Vec2 impulse) {
    if (b2Body* body = Current()) body->ApplyLinearImpulseToCenter(Finite(impulse), true);
}

void Body::AddAngularImpulse(float impulse) {
    if (b2Body* body = Current()) body->ApplyAngularImpulse(Finite(impulse), true);
}

// Queued changes are carried out first, so that callers read or push a body with its proper place,
// mass and centre. For a body that is not live this has no effect on the world.
b2Body* Body::Current() const {
    if (_live.body) PhysicsWorld::Get().ApplyChanges();
    return _live.body;
}

Body::Pose Body::PoseOfObject() const {
    return {Vec2(Owner().Position()), Owner().Angle() * kDegToRad};
}

void Body::OnEnable() {
    auto& world = PhysicsWorld::Get();
    _live.current = _live.previous = _live.shown = PoseOfObject();
    b2BodyDef definition;
    definition.type = BackendType(_type);
    definition.enabled = _simulated;
    // A pose that is not finite throws before the backend body exists, and OnDisable then finds
    // nothing to take down.
    definition.position = Finite(_live.current.position);
    definition.angle = Finite(_live.current.radians);
    _live.body = world.Backend().CreateBody(&definition);
    ApplyOptions();
    RefreshMass();
    // The velocities come after the options and the mass, because freezing the rotation clears the
    // spin, and Box2D adjusts the velocity when the centre of mass moves.
    _live.body->SetLinearVelocity(ToBackend(_velocity));
    _live.body->SetAngularVelocity(_rotationFrozen ? 0 : _angularVelocity * kDegToRad);
    world.Add(*this);
    // Colliders on this object and below it may now belong to this body, so they are attached
    // anew.
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->Queue();
}

void Body::OnDisable() {
    if (!_live.body) return;
    auto& world = PhysicsWorld::Get();
    // Kept in the component, so that the body carries on at the same speed when it is enabled
    // again.
    _velocity = FromBackend(_live.body->GetLinearVelocity());
    _angularVelocity = AngularVelocity();
    // Walks a copy, which leaves Detach free to change the list. The colliders are queued to be
    // attached anew without this body.
    for (Collider* collider : std::vector(_live.colliders)) {
        collider->Detach();
        collider->Queue();
    }
    // Box2D destroys a body's joints along with it, so the joint components have to let go first.
    // The rail goes with the body, and resetting _live drops the pointer to it.
    for (Joint* joint : JointsOf(*_live.body)) joint->Release();
    world.Backend().DestroyBody(_live.body);
    world.Remove(*this);
    _live = Live();
}

// Apart from moves, the changes that get past the first test can alter the body's depth in the
// tree, so the order of the movers is renewed. A move counts as the game's unless it happens while
// bodies are being shown and this one moves itself.
void Body::OnObjectChanged(ObjectChange change) {
    if (!_live.body || change == ObjectChange::Children || change == ObjectChange::Layer) return;
    auto& world = PhysicsWorld::Get();
    if (change != ObjectChange::Transform) {
        world.InvalidateMovers();
    } else if (world.IsShowing() && MovesItself()) {
        // Carried off by a body further up, so it has to be put back.
        _live.settled = false;
    } else {
        _live.moved = true;
        Queue();
    }
}

// The flag keeps a body from being queued twice; ApplyChanges clears it.
void Body::Queue() {
    if (_live.body && !std::exchange(_live.queued, true)) PhysicsWorld::Get().Queue(*this);
}

void Body::InvalidateMass() {
    _live.massIsStale = true;
    Queue();
}

// The object is compared with the shown pose, because that is what the game saw and moved it from.
// Position and angle are taken over separately: if only the angle was changed, the position keeps
// its interpolation between the last two steps.
void Body::FollowObject() {
    if (!std::exchange(_live.moved, false)) return;
    const Pose pose = PoseOfObject();
    // The turn is added to the old angle, which may count whole turns that the object's does not.
    // A body shown at 730 degrees whose object is turned from 10 to 20 goes on to 740, not back to
    // 20.
    const float turn = DeltaAngle(_live.shown.radians * kRadToDeg, pose.radians * kRadToDeg) * kDegToRad;
    const bool shifted = glm::distance(pose.position, _live.shown.position) > kUnmoved;
    const bool turned = std::abs(turn) > kUnmoved;
    if (shifted) _live.current.position = _live.previous.position = _live.shown.position = pose.position;
    if (turned) _live.current.radians = _live.previous.radians = _live.shown.radians += turn;
    if (!shifted && !turned) return;

    _live.body->SetTransform(ToBackend(_live.current.position), _live.current.radians);
    _live.body->SetAwake(true);
    // Whatever slept against the body has to notice that its support may be gone.
    for (b2ContactEdge* edge = _live.body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    // Of two joined bodies that are turned right round, each may have gone its own way.
    if (std::abs(turn) > kPi / 2) {
        for (Joint* joint : JointsOf(*_live.body)) joint->Release();
    }
    // The rail is anchored at the old place, and would pull the body back there.
    RefreshRail();
}

// Spreads the given mass evenly over the area of the solid colliders; overlaps count twice. For a
// unit square centred at (1, 0) the area is 1, the centre (1, 0) and the inertia about the origin
// 1/6 + 1. Taking off the square of the distance, 1, leaves 1/6, so a mass of 6 has an inertia of
// 1 about its centre. Chains have no area, so a body with nothing else gets kBareInertia. A centre
// or inertia set by the game takes precedence.
void Body::RefreshMass() {
    _live.massIsStale = false;
    // At a density of 1: the area, its first moment, and its inertia about the origin.
    float area = 0;
    Vec2 moment;
    float inertia = 0;
    for (const Collider* collider : _live.colliders) {
        if (collider->IsTrigger()) continue;
        for (const b2Fixture* fixture : collider->_live.fixtures) {
            b2MassData piece;
            fixture->GetShape()->ComputeMass(&piece, 1);
            area += piece.mass;
            moment += FromBackend(piece.center) * piece.mass;
            inertia += piece.I;
        }
    }
    const Vec2 middle = area > 0 ? moment / area : Vec2();
    _live.centre = _centre.value_or(middle);
    _live.inertia = _inertia.value_or(_mass * (area > 0 ? inertia / area - glm::dot(middle, middle) : kBareInertia));

    // The backend takes the inertia about the origin, and subtracting the shift again must leave something.
    const float shift = _mass * glm::dot(_live.centre, _live.centre);
    // Box2D subtracts the shift again and asserts that the rest is above 0. With a mass of 1 and a
    // centre 100 metres out the shift is 10000, and at least 1 is kept on top of it, enough to
    // survive rounding.
    const b2MassData data{_mass, ToBackend(_live.centre), std::max({_live.inertia, shift * 1e-4f, 1e-6f}) + shift};
    _live.body->SetMassData(&data);
    for (Joint* joint : JointsOf(*_live.body)) joint->Retune();
    // The rail holds the centre of mass, which may just have moved.
    RefreshRail();
}

// Called on any change of mass, place or option, so it has to cope with a rail that is there,
// missing or no longer wanted.
void Body::RefreshRail() {
    if (!_live.rail && !_xFrozen) return;
    auto& world = PhysicsWorld::Get();
    if (_live.rail) world.Backend().DestroyJoint(std::exchange(_live.rail, nullptr));
    if (!_xFrozen) return;
    // A wheel joint without a spring leaves the height and the rotation free.
    b2WheelJointDef rail;
    rail.Initialize(&world.Ground(), _live.body, _live.body->GetWorldCenter(), {0, 1});
    // All static colliders sit on the ground body, and by default Box2D lets joined bodies pass
    // through each other. Without this the body would fall through the floor.
    rail.collideConnected = true;
    _live.rail = world.Backend().CreateJoint(&rail);
}

void Body::BeginStep(float seconds) {
    b2Body& body = *_live.body;
    if (auto& goal = _live.positionGoal) {
        const Vec2 velocity = (*goal - _live.current.position) / seconds;
        goal = FromBackend(body.GetLinearVelocity());
        body.SetLinearVelocity(ToBackend(velocity));
    }
    if (auto& goal = _live.angleGoal) {
        const float velocity = DeltaAngle(_live.current.radians * kRadToDeg, *goal) * kDegToRad / seconds;
        goal = body.GetAngularVelocity();
        body.SetAngularVelocity(velocity);
    }
}

void Body::EndStep() {
    b2Body& body = *_live.body;
    // The body does not keep the speed of the move, nor what collisions did to its velocity in
    // that step. Emptying the goal ends the move, even if something stopped the body short.
    if (const auto velocity = std::exchange(_live.positionGoal, {})) body.SetLinearVelocity(ToBackend(*velocity));
    if (const auto velocity = std::exchange(_live.angleGoal, {})) body.SetAngularVelocity(*velocity);
    _live.previous = std::exchange(_live.current, {FromBackend(body.GetPosition()), body.GetAngle()});
    if (_live.previous != _live.current) _live.settled = false;
}

// Between two poses at x 0 and 1, a fraction of 0.25 shows 0.25. A body at rest that has been
// shown at its final pose is passed over, so its object is not written again.
void Body::Show(float stepFraction) {
    const bool between = stepFraction < 1 && _live.previous != _live.current;
    if (_live.settled && !between) return;
    _live.shown = !between ? _live.current
                           : Pose{Lerp(_live.previous.position, _live.current.position, stepFraction),
                                  Lerp(_live.previous.radians, _live.current.radians, stepFraction)};
    // A quaternion about z holds half the angle: for 90 degrees, w and z are both about 0.707.
    const float half = _live.shown.radians / 2;
    Owner().SetPosition(_live.shown.position);
    Owner().SetRotation(Quat(std::cos(half), 0, 0, std::sin(half)));
    // Reading it back also makes the object report its next move.
    _live.shown.position = Vec2(Owner().Position());
    // After an in-between pose the body stays unsettled, so that the final pose is still written
    // even if it has stopped moving.
    _live.settled = !between;
}

}  // namespace Engine

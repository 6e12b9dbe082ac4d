/*
 * Builds Box2D joints between a joint's own body and another body or the ground, and keeps them in
 * line with their settings. `Connect` records the rest pose the first time, passes it in `Ends` to
 * the subclass's `Make`, and then has `Tune` apply limits, motor or spring. Settings that Box2D
 * fixes at creation go through `Release`, which destroys the backend joint; the others reach the
 * living joint through `Retune`. The rest pose outlasts a `Release`, so a rebuilt joint pulls back
 * to the old pose instead of accepting the current one.
 */
#include "engine/physics/joint.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/physics/backend/listeners.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/physics/body.h"

namespace Engine {

struct Joint::Ends {
    b2Body* own;
    b2Body* connected;
    // Both anchors are in the frame of their body, with the object's scale already applied.
    b2Vec2 ownAnchor;
    b2Vec2 connectedAnchor;
    /// The connected body's angle minus the own one's, at rest.
    float restRadians;

    /// The backend measures its second body against its first.
    template <class Definition>
    Definition FromOwn() const {
        Definition definition;
        definition.bodyA = own;
        definition.bodyB = connected;
        definition.localAnchorA = ownAnchor;
        definition.localAnchorB = connectedAnchor;
        // One body holds all static colliders, and a joint to the world must not let things fall through them.
        definition.collideConnected = connected == &PhysicsWorld::Get().Ground();
        return definition;
    }
};

namespace {

b2Joint* AddToWorld(const b2JointDef& definition) {
    return PhysicsWorld::Get().Backend().CreateJoint(&definition);
}

std::optional<JointLimits> Checked(std::optional<JointLimits> limits) {
    // Written as a negation so that NaN is refused too. Equal limits are allowed and lock the
    // joint at that value.
    if (limits && !(limits->lower <= limits->upper)) throw std::invalid_argument("A joint's limits are out of order");
    return limits;
}

template <class SprungJoint>
void ApplySpring(SprungJoint& joint, Springiness spring) {
    float stiffness = 0;
    float damping = 0;
    // Box2D derives both values from the masses of the two bodies, so they fit the masses at the
    // time of the call.
    b2LinearStiffness(stiffness, damping, spring.frequency, spring.dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

}  // namespace

Body* Joint::OwnBody() const {
    return Owner().Get<Body>();
}

Body* Joint::ConnectedBody() const {
    return _connected;
}

void Joint::SetConnectedBody(Body* body) {
    _connected = body;
    // Tells a joint that is meant for the world from one whose connected body is null for another
    // reason; the latter stays unconnected.
    _toWorld = !body;
    Release();
    // Forgets the rest pose, which was measured against the former body. `Release` has to come
    // first, as this also clears the pointer to the backend joint.
    _live = Live();
}

void Joint::SetAnchor(Vec2 anchor) {
    _anchor = anchor;
    // The old rest anchor matched the old point. The rest angle does not depend on the anchor and
    // is kept.
    _live.restAnchor.reset();
    Release();
}

Vec2 Joint::ConnectedAnchor() const {
    // An anchor set by hand wins, then the one recorded at rest. Before the first connection, the
    // answer is where the own anchor is now.
    if (_connectedAnchor) return *_connectedAnchor;
    if (_live.restAnchor) return *_live.restAnchor;
    const Vec2 inWorld = Owner().TransformPoint(_anchor);
    return _connected ? _connected->Owner().InverseTransformPoint(inWorld) : inWorld;
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
    if (std::exchange(_connectedAnchor, anchor) != anchor) Release();
}

Vec2 Joint::ReactionForce() const {
    // Box2D stores the impulse of the last step, and the step rate turns it into a force: 0.2 N s
    // at 50 steps a second is 10 N.
    return IsHolding() ? FromBackend(_live.joint->GetReactionForce(PhysicsWorld::Get().StepRate())) : Vec2();
}

float Joint::ReactionTorque() const {
    return IsHolding() ? _live.joint->GetReactionTorque(PhysicsWorld::Get().StepRate()) : 0;
}

b2Joint* Joint::Current() const {
    // Pending changes may create or destroy the backend joint, so they are applied before the
    // pointer is read. It can still be null afterwards.
    if (IsRunning()) PhysicsWorld::Get().ApplyChanges();
    return _live.joint;
}

void Joint::Retune() {
    // Without a backend joint the new setting simply waits, since `Connect` ends up here as well.
    if (_live.joint) Tune(*_live.joint);
}

void Joint::Release() {
    if (!_live.joint && !IsRunning()) return;
    auto& world = PhysicsWorld::Get();
    if (_live.joint) world.Backend().DestroyJoint(std::exchange(_live.joint, nullptr));
    world.InvalidateJoints();
}

void Joint::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Joint::OnDisable() {
    Release();
    PhysicsWorld::Get().Remove(*this);
}

void Joint::Connect() {
    if (_live.joint) return;
    const Body* ownBody = OwnBody();
    b2Body* own = ownBody ? ownBody->_live.body : nullptr;
    b2Body* connected = _toWorld ? &PhysicsWorld::Get().Ground() : _connected ? _connected->_live.body : nullptr;
    // Box2D does not accept a joint from a body to itself. Here and below, an early return leaves
    // the joint unconnected, and a later call can try again.
    if (!own || !connected || own == connected) return;

    const b2Vec2 ownAnchor = ToBackend(_anchor * Vec2(Owner().WorldScale()));
    const Vec2 scale = _toWorld ? Vec2(1) : Vec2(_connected->Owner().WorldScale());
    // The rest anchor is divided by this scale, and a zero would make it infinite.
    if (scale.x == 0 || scale.y == 0) return;
    if (!_live.restAnchor) {
        // Stored without the connected object's scale, like an anchor set by hand. A point 3 m
        // along the x axis of a body scaled by 2 is kept as 1.5, and `Make` gets 3 again.
        _live.restAnchor = FromBackend(connected->GetLocalPoint(own->GetWorldPoint(ownAnchor))) / scale;
    }
    const float radians = connected->GetAngle() - own->GetAngle();
    if (!_live.restRadians) _live.restRadians = radians;
    // Whole turns since the rest pose are not for the joint to undo.
    const float rest = radians - std::remainder(radians - *_live.restRadians, 2 * kPi);

    _live.joint = Make({own, connected, ownAnchor, ToBackend(ConnectedAnchor() * scale), rest});
    _live.joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    Retune();
    own->SetAwake(true);
    connected->SetAwake(true);
}

bool Joint::IsHolding() const {
    // Box2D counts a joint as enabled only while both of its bodies are, so the joint can exist
    // without holding anything.
    return _live.joint && _live.joint->IsEnabled();
}

bool Joint::IsOverloaded() const {
    return (_breakForce < kUnbreakable && glm::length(ReactionForce()) >= _breakForce) ||
           (_breakTorque < kUnbreakable && std::abs(ReactionTorque()) >= _breakTorque);
}

void Joint::Break() {
    // Switched off before anyone is told, so that listeners meet a joint that is already disabled.
    // They may destroy it themselves, hence the check at the end.
    SetEnabled(false);
    Log::Guard([this] { Broke.Raise(*this); });
    TellListeners<JointBreakListener>(Owner(), [this](auto& listener) { listener.OnJointBroken(*this); });
    if (!IsDestroyed()) DestroyComponentNow();
}

b2Joint* WeldJoint::Make(const Ends& ends) const {
    auto definition = ends.FromOwn<b2WeldJointDef>();
    definition.referenceAngle = ends.restRadians;
    return AddToWorld(definition);
}

float HingeJoint::Angle() const {
    const auto* joint = static_cast<b2RevoluteJoint*>(Current());
    // Gives the own body's turn against the connected one. If the own body turns by 30° and the
    // other stays still, the backend reports -30°.
    return joint ? -joint->GetJointAngle() * kRadToDeg : 0;
}

void HingeJoint::SetLimits(std::optional<JointLimits> degrees) {
    // Limits that are out of order throw before the assignment, so the former ones stay in force.
    _limits = Checked(degrees);
    Retune();
}

void HingeJoint::SetMotorOn(bool on) {
    _motorOn = on;
    Retune();
}

void HingeJoint::SetMotorSpeed(float degreesPerSecond) {
    _motorSpeed = degreesPerSecond;
    Retune();
}

void HingeJoint::SetMaxMotorTorque(float newtonMetres) {
    _maxMotorTorque = newtonMetres;
    Retune();
}

b2Joint* HingeJoint::Make(const Ends& ends) const {
    auto definition = ends.FromOwn<b2RevoluteJointDef>();
    definition.referenceAngle = ends.restRadians;
    return AddToWorld(definition);
}

void HingeJoint::Tune(b2Joint& joint) const {
    // The backend measures the connected body against the own one, so every sign is the other way round.
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    hinge.EnableLimit(_limits.has_value());
    // Negating also swaps the two ends: limits of -20° and 45° become -45° and 20°.
    if (_limits) hinge.SetLimits(-_limits->upper * kDegToRad, -_limits->lower * kDegToRad);
    hinge.EnableMotor(_motorOn);
    hinge.SetMotorSpeed(-_motorSpeed * kDegToRad);
    hinge.SetMaxMotorTorque(_maxMotorTorque);
}

void SliderJoint::SetAxisAngle(float degrees) {
    // The axis is part of the joint's definition, so a new one needs a new backend joint. Setting
    // the same angle again costs nothing.
    if (std::exchange(_axisAngle, degrees) != degrees) Release();
}

float SliderJoint::Translation() const {
    const auto* joint = static_cast<b2PrismaticJoint*>(Current());
    // How far the connected body's anchor lies ahead of the own one along the axis. `Tune` passes
    // the limits in this same sense, so unlike the hinge's they keep their signs.
    return joint ? joint->GetJointTranslation() : 0;
}

void SliderJoint::SetLimits(std::optional<JointLimits> metres) {
    _limits = Checked(metres);
    Retune();
}

b2Joint* SliderJoint::Make(const Ends& ends) const {
    auto definition = ends.FromOwn<b2PrismaticJointDef>();
    definition.referenceAngle = ends.restRadians;
    // The axis is fixed to the own body and turns with it. An angle of 90° gives that body's y
    // axis.
    definition.localAxisA = ToBackend(Rotated({1, 0}, _axisAngle));
    return AddToWorld(definition);
}

void SliderJoint::Tune(b2Joint& joint) const {
    auto& slider = static_cast<b2PrismaticJoint&>(joint);
    slider.EnableLimit(_limits.has_value());
    if (_limits) slider.SetLimits(_limits->lower, _limits->upper);
}

void WheelJoint::SetAxisAngle(float degrees) {
    if (std::exchange(_axisAngle, degrees) != degrees) Release();
}

void WheelJoint::SetSpring(Springiness spring) {
    _spring = spring;
    Retune();
}

b2Joint* WheelJoint::Make(const Ends& ends) const {
    // No rest angle is passed on, because a wheel joint leaves rotation free.
    auto definition = ends.FromOwn<b2WheelJointDef>();
    definition.localAxisA = ToBackend(Rotated({1, 0}, _axisAngle));
    return AddToWorld(definition);
}

void WheelJoint::Tune(b2Joint& joint) const {
    ApplySpring(static_cast<b2WheelJoint&>(joint), _spring);
}

void SpringJoint::SetSpring(Springiness spring) {
    _spring = spring;
    Retune();
}

b2Joint* SpringJoint::Make(const Ends& ends) const {
    // Measured only while no length is known, then kept. A spring first made at 2 m and rebuilt
    // while stretched to 3 m still pulls back to 2 m.
    if (!_restLength) {
        _restLength =
            b2Distance(ends.own->GetWorldPoint(ends.ownAnchor), ends.connected->GetWorldPoint(ends.connectedAnchor));
    }
    auto definition = ends.FromOwn<b2DistanceJointDef>();
    definition.length = *_restLength;
    return AddToWorld(definition);
}

void SpringJoint::Tune(b2Joint& joint) const {
    ApplySpring(static_cast<b2DistanceJoint&>(joint), _spring);
}

}  // namespace Engine

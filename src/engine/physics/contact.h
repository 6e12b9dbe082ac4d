#pragma once

#include "engine/base/math.h"

namespace Engine {

class Collider;
class Joint;

/// Two solid colliders that touch, as one of them sees it. However many edges or pieces meet, it is one contact.
struct Contact {
    Collider& own;
    Collider& other;
    /// In the world.
    Vec2 point;
    /// Away from `other`, toward `own`: up, for something that lands on the ground.
    Vec2 normal;
    /// The velocity of `other` minus that of `own`, at `point`, so in a head-on hit it runs along `normal`. It is taken
    /// before the impact when the contact begins or ends, and after the step while the contact stays.
    Vec2 relativeVelocity;
};

// A running component that implements one of these interfaces hears of the colliders on its own object, and of all
// colliders of a `Body` on its object. The calls come after the step, joint breaks first, and may change anything.
// Every begin is followed by an end, which comes at once when a collider is switched off or destroyed.

class ContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    /// In each later step, unless both sides are at rest.
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    ~ContactListener() = default;
};

/// Both the trigger and the collider that meets it are told. One of the two must belong to a dynamic body.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// Hears of the joints on its own object.
class JointBreakListener {
public:
    /// The joint no longer holds, and is destroyed right after.
    virtual void OnJointBroken(Joint& joint) = 0;

protected:
    ~JointBreakListener() = default;
};

}  // namespace Engine

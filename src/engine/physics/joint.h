#pragma once

#include <limits>
#include <optional>

#include "engine/base/math.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

class b2Joint;

namespace Engine {

class Body;

/// Ties the `Body` on its object to another body, or to the world. It holds while it is enabled and both bodies are
/// simulated. The way the two lie at its first step is its rest pose. Joined bodies do not collide with each other.
class Joint : public Component {
public:
    static constexpr float kUnbreakable = std::numeric_limits<float>::max();

    /// Raised before the object's `JointBreakListener`s are told. The joint is destroyed right after.
    Event<Joint&> Broke;

    Body* OwnBody() const;
    Body* ConnectedBody() const;
    /// Null is the world.
    void SetConnectedBody(Body* body);
    /// In the frame of the joint's object.
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    /// In the frame of the connected body's object. Until it is set, it is where `Anchor` lies in the rest pose.
    Vec2 ConnectedAnchor() const;
    void SetConnectedAnchor(Vec2 anchor);

    /// The joint breaks after a step in which its load reaches either limit. At 0 it breaks in the next step whatever
    /// its bodies do.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float newtons) { _breakForce = newtons; }
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float newtonMetres) { _breakTorque = newtonMetres; }
    /// The load of the last step; zero while the joint holds nothing.
    Vec2 ReactionForce() const;
    float ReactionTorque() const;

protected:
    struct Ends;

    /// The simulated joint with all pending changes applied, or null.
    b2Joint* Current() const;
    /// After a change that the simulated joint can take over.
    void Retune();
    /// After a change that needs a new one.
    void Release();

private:
    friend class Body;
    friend class PhysicsWorld;

    struct Live {
        b2Joint* joint = nullptr;
        std::optional<float> restRadians;
        std::optional<Vec2> restAnchor;
    };

    virtual b2Joint* Make(const Ends& ends) const = 0;
    virtual void Tune(b2Joint& /*joint*/) const {}

    void OnEnable() final;
    void OnDisable() final;

    void Connect();
    bool IsHolding() const;
    bool IsOverloaded() const;
    void Break();

    Ref<Body> _connected;
    bool _toWorld = true;
    Vec2 _anchor;
    std::optional<Vec2> _connectedAnchor;
    float _breakForce = kUnbreakable;
    float _breakTorque = kUnbreakable;
    Transient<Live> _live;
};

/// The two bodies move as one.
class WeldJoint final : public Joint {
    b2Joint* Make(const Ends& ends) const override;
};

struct JointLimits {
    float lower = 0;
    float upper = 0;
};

/// The two bodies turn about the anchor. Its angle and motor speed are those of the joint's own body against the
/// connected one, in degrees from the rest pose, counter-clockwise positive.
class HingeJoint final : public Joint {
public:
    float Angle() const;
    const std::optional<JointLimits>& Limits() const { return _limits; }
    void SetLimits(std::optional<JointLimits> degrees);

    bool IsMotorOn() const { return _motorOn; }
    void SetMotorOn(bool on);
    float MotorSpeed() const { return _motorSpeed; }
    void SetMotorSpeed(float degreesPerSecond);
    void SetMaxMotorTorque(float newtonMetres);

private:
    b2Joint* Make(const Ends& ends) const override;
    void Tune(b2Joint& joint) const override;

    std::optional<JointLimits> _limits;
    bool _motorOn = false;
    float _motorSpeed = 0;
    float _maxMotorTorque = 10000;
};

/// The connected body slides along an axis of the joint's own body, and cannot turn against it.
class SliderJoint final : public Joint {
public:
    /// In degrees from the own body's x axis.
    void SetAxisAngle(float degrees);
    /// How far along the axis the connected anchor lies from the own one. With the axis pointing from a mount to its
    /// wheel, compression reads negative.
    float Translation() const;
    const std::optional<JointLimits>& Limits() const { return _limits; }
    void SetLimits(std::optional<JointLimits> metres);

private:
    b2Joint* Make(const Ends& ends) const override;
    void Tune(b2Joint& joint) const override;

    float _axisAngle = 0;
    std::optional<JointLimits> _limits;
};

/// A spring as the two joined bodies alone would swing on it; whatever else they carry makes it sag and swing slower.
struct Springiness {
    /// In Hz; 0 is no spring.
    float frequency = 2;
    /// 1 just stops the swing.
    float dampingRatio = 0.7f;
};

/// A suspension: the connected body turns freely, and is sprung along an axis of the joint's own body.
class WheelJoint final : public Joint {
public:
    /// In degrees from the own body's x axis; upright by default.
    float AxisAngle() const { return _axisAngle; }
    void SetAxisAngle(float degrees);
    Springiness Spring() const { return _spring; }
    void SetSpring(Springiness spring);

private:
    b2Joint* Make(const Ends& ends) const override;
    void Tune(b2Joint& joint) const override;

    float _axisAngle = 90;
    Springiness _spring;
};

/// A spring between the two anchors.
class SpringJoint final : public Joint {
public:
    Springiness Spring() const { return _spring; }
    void SetSpring(Springiness spring);

private:
    b2Joint* Make(const Ends& ends) const override;
    void Tune(b2Joint& joint) const override;

    /// The distance of the anchors in the rest pose, taken when the joint is first made.
    mutable std::optional<float> _restLength;
    Springiness _spring;
};

}  // namespace Engine

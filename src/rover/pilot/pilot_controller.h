#pragma once

#include <vector>

#include "core/kinds/race_end_cause.h"
#include "core/kinds/race_end_reason.h"
#include "engine/physics/contact.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Body;
class HingeJoint;
class ParticleSystem;
}  // namespace Engine

class PilotSkinner;

/// On a limb that must not be hit: hands its contacts to the pilot.
class PilotCollisionHelper : public Engine::Component, public Engine::ContactListener, public Engine::TriggerListener {
public:
    Engine::Event<const Engine::Contact&> CollisionAction;
    Engine::Event<const Engine::Contact&> CollisionStayAction;
    Engine::Event<Engine::Collider&> TriggerAction;

private:
    void OnContactBegin(const Engine::Contact& contact) override { CollisionAction.Raise(contact); }
    void OnContactStay(const Engine::Contact& contact) override { CollisionStayAction.Raise(contact); }
    void OnTriggerEnter(Engine::Collider& other) override { TriggerAction.Raise(other); }
};

/// The ragdoll in the cockpit. It nods with the pedals and turns the rudder, ends the race when its head is hit or goes
/// under, and is thrown out when the cockpit breaks. Its own object stays at the seat.
class PilotController : public Engine::Component {
public:
    static constexpr const char* kHeadTag = "PilotHead";

    /// The tilt of the head against the seat, in degrees counter-clockwise.
    float Angle() const { return _angle; }
    /// A roof shields the head from hits, though not from fluids.
    bool PilotIgnoreCollisions() const { return _pilotIgnoreCollisions; }
    void SetPilotIgnoreCollisions(bool ignore) { _pilotIgnoreCollisions = ignore; }
    const std::vector<Engine::Ref<Engine::Collider>>& GetBodyPartColliders() const { return colliders; }

    /// Lets go of the controls.
    void BreakJoints();
    void CatapultPilot();
    /// Fails the race, unless the pilot is down already.
    void MakeHit(Quarn::RaceEndReason reason, Quarn::RaceEndCause cause = Quarn::RaceEndCause::Unknown);
    void EnableMotorOnScelet(bool isEnable);

    // Set by the template.
    Engine::Ref<PilotSkinner> pilotSkinner;
    std::vector<Engine::Ref<Engine::Joint>> jointForBroken;
    std::vector<Engine::Ref<Engine::Joint>> jointForCatapult;
    std::vector<Engine::Ref<Engine::HingeJoint>> skeletalMotorJoints;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    /// What the pilot camera follows.
    Engine::Ref<Engine::Object> heroBody;
    Engine::Ref<Engine::Body> headRB;
    float headTorqueByHorizontalInput = 300;
    Engine::Ref<Engine::HingeJoint> rudderJoint;
    float rudderInputSpeed = 1.5f;
    /// In degrees a second.
    float rudderGasSpeed = 100;
    float rudderTurboSpeed = 1000;
    /// Added to the seat's up direction.
    Engine::Vec2 catapultDirection;
    /// The impulse on each limb, and the bound of its random angular impulse.
    float catapultForce = 1000;
    float catapultTorque = 1;

    // What a hit on the head shows, set by the effects. The stars go after both delays.
    Engine::Ref<Engine::ParticleSystem> HeadbangStarsParticles;
    Engine::Ref<Engine::Object> HeadbangHitTextParticles;
    float catapultDelay = 0.5f;
    float headBangStarsDelay = 0.5f;
    float slowMoCoefficeint = 0.3f;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void ShowHeadbang();
    void DriveRudder(float degreesPerSecond);

    bool _pilotDown = false;
    bool _pilotIgnoreCollisions = false;
    float _angle = 0;
};

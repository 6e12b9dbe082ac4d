/*
 * Runs the pilot's ragdoll from the seat to the throw. Contacts of the limbs pass through the
 * handlers made in OnStart into MakeHit, which fails the race once; the physics step turns input
 * into head torque and rudder speed, and the frame update measures the head's tilt. _pilotDown
 * ties these together: a hit or a catapult sets it, which frees the rudder and blocks further
 * failures until OnEnable clears it.
 */
#include "rover/pilot/pilot_controller.h"

#include <cmath>

#include "data/game_state/game_mode_manager.h"
#include "engine/base/random.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/reactive/timers.h"
#include "rover/input/input_controller.h"
#include "rover/layer_helper.h"
#include "rover/parts/self_ignorable_colliders.h"
#include "rover/pilot/pilot_skinner.h"
#include "rover/ports.h"
#include "rover/race/race_failure.h"
#include "rover/race/rover_black_box.h"

using namespace Engine;
using namespace Quarn;

namespace {

/// Brings a pilot that is thrown out in front of the whole rover.
constexpr int kThrownOutOrder = 1000;

void DestroyAll(const std::vector<Ref<Joint>>& joints) {
    for (Joint* joint : joints) {
        if (joint) joint->DestroyComponentNow();
    }
}

}  // namespace

void PilotController::OnEnable() {
    _pilotDown = false;
    EnableMotorOnScelet(false);
    RoverCameraPort->FollowPilot(*heroBody);
    Quarn::Physics::IgnoreEachOther(colliders);
}

void PilotController::OnStart() {
    // The flag is read at each contact, not when subscribing, so a roof can be gained or lost
    // during the race.
    const auto hit = [this](const Contact&) {
        if (!_pilotIgnoreCollisions) MakeHit(RaceEndReason::PilotDown);
    };
    // The shield is not asked here. The height compared is the seat's: at y 3, a trigger at y 10
    // gives CriticalAltitudeUp and one at y -20 gives CriticalAltitudeDown.
    const auto goUnder = [this](Collider& trigger) {
        const Object& other = trigger.Owner();
        if (!LayerHelper::IsFluid(other) && !LayerHelper::IsDeathTrigger(other)) return;
        // A pool that closes over the head is no pit, and has lessons of its own.
        MakeHit(Owner().Position().y < other.Position().y ? RaceEndReason::CriticalAltitudeUp
                                                          : RaceEndReason::CriticalAltitudeDown,
                LayerHelper::IsFluid(other) ? RaceEndCause::WentUnder : RaceEndCause::Unknown);
    };
    for (const auto* helper : Owner().GetAllInChildren<PilotCollisionHelper>()) {
        Keep(helper->CollisionAction.Subscribe(hit));
        // A contact that began under a roof was ignored; if it lasts after the roof is gone, only
        // the stay event reports it.
        Keep(helper->CollisionStayAction.Subscribe(hit));
        if (helper->Owner().Tag() == kHeadTag) Keep(helper->TriggerAction.Subscribe(goUnder));
    }
}

void PilotController::OnFixedUpdate() {
    if (_pilotDown) return DriveRudder(0);
    const InputController& input = *InputController::Instance();
    headRB->AddTorque(headTorqueByHorizontalInput * input.HorizontalForce.Value());

    const auto blackBox = Quarn::Physics::RoverBlackBox::Instance();
    if (!blackBox) return;
    if (!blackBox->RoverCockpitPE()->IsIntact() || blackBox->RealEnergy.Value() <= 0) return DriveRudder(0);
    const float boost = input.BoostForce.Value();
    // Boost takes the rudder over entirely. With the defaults full input gives -1 * 1.5 * 100 =
    // -150 degrees a second, full boost -1000.
    DriveRudder(boost != 0 ? -boost * rudderTurboSpeed
                           : -input.HorizontalForce.Value() * rudderInputSpeed * rudderGasSpeed);
}

void PilotController::DriveRudder(float degreesPerSecond) {
    // Zero switches the motor off, because a motor that is on at speed zero would hold the rudder
    // like a brake.
    rudderJoint->SetMotorOn(degreesPerSecond != 0);
    if (degreesPerSecond != 0) rudderJoint->SetMotorSpeed(degreesPerSecond);
}

void PilotController::OnUpdate() {
    const Vec2 up = Owner().Up();
    const Vec2 toHead(headRB->Owner().Position() - Owner().Position());
    // A signed angle from -180 to 180: with up (0, 1) and the head at (-1, 1), cross and dot are
    // both 1, which gives 45. A head exactly on the seat has no direction and counts as upright.
    _angle = toHead == Vec2(0) ? 0 : std::atan2(Cross(up, toHead), glm::dot(up, toHead)) * kRadToDeg;
}

void PilotController::EnableMotorOnScelet(bool isEnable) {
    for (const auto& joint : skeletalMotorJoints) joint->SetMotorOn(isEnable);
}

void PilotController::BreakJoints() {
    DestroyAll(jointForBroken);
}

void PilotController::CatapultPilot() {
    pilotSkinner->IncreaseSortingOrder(kThrownOutOrder);
    // The joints go before the impulses, or they would hold the limbs back.
    DestroyAll(jointForCatapult);
    for (Body* limb : Owner().GetAllInChildren<Body>()) {
        // Up (0, 1) with direction (0.5, 0) and force 1000 gives each limb (500, 1000), whatever
        // its mass, so light limbs fly faster.
        limb->AddImpulse(catapultForce * (Owner().Up() + catapultDirection));
        limb->AddAngularImpulse(Random().Range(-catapultTorque, catapultTorque));
    }
    _pilotDown = true;
}

void PilotController::MakeHit(RaceEndReason reason, RaceEndCause cause) {
    // Tests and sets the flag in one go, so of many contacts only the first gets past.
    if (std::exchange(_pilotDown, true)) return;
    if (reason == RaceEndReason::PilotDown) ShowHeadbang();
    RoverSoundPort->PlayAudioEffect(Audio::AudioClipTypes::Sfx, Audio::AudioClipsEnum::PilotHit);
    RoverSoundPort->Vibrate(VibrationTypes::LightImpact);
    RequestRaceFail(reason, cause);
}

void PilotController::ShowHeadbang() {
    if (HeadbangHitTextParticles) HeadbangHitTextParticles->SetActive(true);
    if (!HeadbangStarsParticles) return;
    HeadbangStarsParticles->Owner().SetActive(true);

    using GameModes::GameModeManager;
    // In this state no timer is started, so the stars stay on.
    if (GameModeManager::Instance()->State() == GameModeManager::FUEL_EMPTY) return;
    Keep(Timers::After(catapultDelay + headBangStarsDelay, [this] {
        // Dividing by 0.3 speeds the stars up: a factor of 0.3 becomes 1.
        HeadbangStarsParticles->settings.speedFactor /= slowMoCoefficeint;
        HeadbangStarsParticles->Owner().SetActive(false);
    }));
}

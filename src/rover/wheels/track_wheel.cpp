/*
 * Drives a track's rollers and draws the band round them. The constructor pairs each wheel
 * component with the joints that carry it and gathers the band's anchors in order. In a fixed step
 * the rollers' readings are refreshed before the wheel's own step runs, and `AccelerateWheels`
 * turns throttle into torque and, if asked, one shared spin. The late update scrolls the band's
 * texture by the main roller's spin and lays the line through the track points. RPM is positive
 * going forward, while the body's angular velocity is then negative, hence the minus signs.
 */
#include "rover/wheels/track_wheel.h"

#include <algorithm>
#include <cmath>

#include "core/presets/layer_presets.h"
#include "engine/draw/line_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/time.h"
#include "rover/parts/transform_follower.h"
#include "rover/parts/transform_ground_caster.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;
using namespace Presets::LayerPresets;

namespace {

/// What the band lies on between its rollers: the ground and what stands on it, but no water and no rover.
constexpr LayerMask kGround = MaskOf({Default, TerrainDust, TerrainDirt, TerrainGrass, RoverPhysicFender});

// Finds the joint in the holder or below it that connects to the body; the last match wins. A null
// body finds nothing, where a bare comparison would match a joint that is connected to no body.
template <class JointKind>
JointKind* JointTo(const Object& holder, const Body* body) {
    JointKind* found = nullptr;
    for (JointKind* joint : holder.GetAllInChildren<JointKind>()) {
        if (body && joint->ConnectedBody() == body) found = joint;
    }
    return found;
}

}  // namespace

void RoverPartTrackWheelSpecialPhysics::RollerComponent::Refresh() {
    const RoverPartWheelComponentPhysics& wheel = *Roller.WheelComponent;
    RadianAngularVelocity = wheel.RadianAngularVelocity();
    RealAngularVelocity = wheel.RealRPM();
    CenterVelocity = wheel.CenterVelocity();
}

// The base class's list is asked for by its qualified name, because this class's own
// `AdditionalWheel` returns `_otherRollerWheels`, which is still empty here. There must be at
// least one roller, and only the main one reads the motor's settings.
RoverPartTrackWheelSpecialPhysics::RoverPartTrackWheelSpecialPhysics(const PartTemplate& part)
    : RoverPartWheelSpecialPhysics(part) {
    const JsonReader settings = part.Settings();
    // The wheel has made a component for each roller, the main one first.
    const WheelComponents& rollers = RoverPartWheelSpecialPhysics::AdditionalWheel();
    _mainRollerComponent = MakeRoller(part, *rollers.front());
    _mainRollerComponent.Roller.Read(settings);
    // Starting at 1 keeps the main roller out of `AdditionalWheel`, so that `AccelerateWheels`
    // does not give it torque a second time.
    for (std::size_t i = 1; i < rollers.size(); ++i) {
        _otherRollerComponents.push_back(MakeRoller(part, *rollers[i]));
        _otherRollerWheels.push_back(rollers[i]);
    }

    const JsonReader band = settings["band"];
    if (band["line"].IsPresent()) _trackLineRenderer = part.Get<LineRenderer>(band["line"].String());
    band["scroll"].Into(_trackMaterialSpeedMultiply);
    settings["syncRollers"].Into(_syncWheelsRotationSpeed);
    for (const JsonReader& anchor : band["anchors"].Items()) AddAnchor(part, anchor);
}

// Follows the joints from the wheel upwards: the hinge connected to the wheel's body sits on the
// axle, and the suspension joints are those connected to that axle. Without a hinge there is no
// axle, and the suspension stays empty too.
RoverPartTrackWheelSpecialPhysics::RollerComponent RoverPartTrackWheelSpecialPhysics::MakeRoller(
    const PartTemplate& part, RoverPartWheelComponentPhysics& wheel) {
    RollerComponent roller;
    roller.Roller.WheelComponent = wheel;
    roller.Hub.HingeJoint2D = JointTo<HingeJoint>(part.Root(), wheel.WheelRigidbody);
    // The roller turns on an axle, which rides the suspension.
    const Body* axle = roller.Hub.HingeJoint2D ? roller.Hub.HingeJoint2D->OwnBody() : nullptr;
    roller.Spring.WheelJoint2D = JointTo<WheelJoint>(part.Root(), axle);
    roller.Spring.SliderJoint2D = JointTo<SliderJoint>(part.Root(), axle);
    // The travel is taken from the joint's limits, so the document states it once. A slider
    // without limits leaves the spring's default travel.
    if (roller.Spring.SliderJoint2D && roller.Spring.SliderJoint2D->Limits()) {
        roller.Spring.LowerTranslation = roller.Spring.SliderJoint2D->Limits()->lower;
        roller.Spring.UpperTranslation = roller.Spring.SliderJoint2D->Limits()->upper;
    }
    return roller;
}

// The order of calls is the order of the band's points. "follow" takes precedence over "hit", and
// an anchor with neither is a plain point that moves with its node.
void RoverPartTrackWheelSpecialPhysics::AddAnchor(const PartTemplate& part, const JsonReader& anchor) {
    Object& node = part.Node(anchor["node"].Required().String());
    _visualPoints.emplace_back(node);
    if (anchor["follow"].IsPresent()) {
        auto& follower = node.Add<TransformFollower>();
        follower.SetTarget(&part.Node(anchor["follow"].String()));
        // The target and this flag are set before `DetectUpdate`, which runs once the follower is
        // fully described.
        follower._detectChildPoints = node.ChildCount() > 0;
        follower.DetectUpdate();
    } else if (anchor["hit"].IsPresent()) {
        auto& caster = node.Add<TransformGroundCaster>();
        caster._raycastMask = kGround;
        caster._targetPoint = part.Node(anchor["aim"].Required().String());
        caster._hitPoint = part.Node(anchor["hit"].String());
        anchor["reach"].Into(caster._maxCastDistance);
        anchor["smooth"].Into(caster._smoothFactor);
    }
}

void RoverPartTrackWheelSpecialPhysics::OnCreate() {
    RoverPartWheelSpecialPhysics::OnCreate();
    // The points must be collected before `PlaceBand`, which moves the line only as far as this
    // list reaches.
    _trackPoints = CollectTrackPoints(_visualPoints);
    PlaceBand();
    // The rollers' pictures go with the rest of the part, and the band must not be left hanging round nothing.
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) {
        if (_trackLineRenderer) _trackLineRenderer->SetEnabled(false);
    }));
}

void RoverPartTrackWheelSpecialPhysics::OnDisable() {
    if (_trackLineRenderer) _trackLineRenderer->SetTextureOffset(0);
}

// Holds the main roller still while the part waits for input. `EnablePartPhysicsOnInput` must
// release it again, or its torque could not turn it.
void RoverPartTrackWheelSpecialPhysics::DisablePartPhysicsUntilInput() {
    MainRoller().WheelComponent->WheelRigidbody->SetRotationFrozen(true);
    RoverPartWheelSpecialPhysics::DisablePartPhysicsUntilInput();
}

void RoverPartTrackWheelSpecialPhysics::EnablePartPhysicsOnInput() {
    MainRoller().WheelComponent->WheelRigidbody->SetRotationFrozen(false);
    RoverPartWheelSpecialPhysics::EnablePartPhysicsOnInput();
}

void RoverPartTrackWheelSpecialPhysics::OnFixedUpdate() {
    _mainRollerComponent.Refresh();
    for (RollerComponent& roller : _otherRollerComponents) roller.Refresh();
    RoverPartWheelSpecialPhysics::OnFixedUpdate();
}

// Torque is added only while a roller is short of the target RPM in the throttle's direction. The
// main roller takes just the sign of `hForce`, the others its size as well: at 0.5, where the
// curve gives 80 for both, the main roller gets 80 and another 40. With the throttle held and the
// target reached, the main roller gets nothing and is not clamped either.
void RoverPartTrackWheelSpecialPhysics::AccelerateWheels(float hForce, float newTargetRPM) {
    RoverPartWheelComponentPhysics& main = *MainRoller().WheelComponent;
    Body& mainBody = *main.WheelRigidbody;
    const float rpm = main.RealRPM();
    const float forward = MainRoller().MaxWheelRPM();
    const float backward = MainRoller().MaxWheelBackRPM();
    const Curve& curve = MainRoller().motorForceCurve();
    const bool reversing = IsReversing(rpm, newTargetRPM);

    // Turning against the throttle, the main roller is thrown round at once. The limit, in RPM, serves as degrees a
    // second there: a gentle start the other way.
    if (hForce > 0 && rpm < newTargetRPM) {
        if (reversing) {
            // With a limit of 600 RPM this sets 600 degrees a second, which is 100 RPM forward.
            mainBody.SetAngularVelocity(-forward);
        } else {
            RealtimeTorque = curve.Evaluate(rpm);
            mainBody.AddTorque(-RealtimeTorque);
        }
    } else if (hForce < 0 && rpm > newTargetRPM) {
        if (reversing) {
            mainBody.SetAngularVelocity(-backward);
        } else {
            RealtimeTorque = curve.Evaluate(rpm);
            mainBody.AddTorque(RealtimeTorque);
        }
    } else if (hForce == 0) {
        // Only a released throttle pulls the speed back within the limits, for example after a
        // downhill run. `backward` is the lower bound and so has to be negative.
        main.SetRealRPM(Clamp(rpm, backward, forward));
    }

    // Each roller is judged by its own RPM, so one that lags still gets torque after the main
    // roller has reached the target.
    for (const auto& roller : AdditionalWheel()) {
        const float own = roller->RealRPM();
        if (hForce > 0 && own < newTargetRPM) {
            roller->WheelRigidbody->AddTorque(-std::abs(hForce) * curve.Evaluate(own));
        } else if (hForce < 0 && own > newTargetRPM) {
            roller->WheelRigidbody->AddTorque(std::abs(hForce) * curve.Evaluate(own));
        }
    }
    H_Force = hForce;

    if (_syncWheelsRotationSpeed) {
        // The weakest roller's RPM is weighed against degrees a second, so it counts only when the main roller is all
        // but still: then a roller that still grips keeps the band from stalling.
        const float weakest = WeakestRollerVelocity();
        const float spin = mainBody.AngularVelocity();
        // The main roller gives the direction, the faster of the two the size: a spin of -30 with
        // a weakest of 45 becomes -45, while -600 with 100 stays -600.
        const float shared = Sign(spin) * std::max(std::abs(spin), std::abs(weakest));
        mainBody.SetAngularVelocity(shared);
        for (const auto& roller : AdditionalWheel()) roller->WheelRigidbody->SetAngularVelocity(shared);
    }
    // Asked again after the sharing, which may have changed the rollers' spin.
    WeakestVelocity = WeakestRollerVelocity();
    MainRollerVelocity = -mainBody.AngularVelocity();
}

// With a forward limit of 600 and the main roller rolling forward, touching rollers at 200 and 900
// RPM give 200: the search starts at 600, takes 200, and caps 900 to 600, which is no smaller.
float RoverPartTrackWheelSpecialPhysics::WeakestRollerVelocity() {
    const float forward = MainRoller().MaxWheelRPM();
    const float backward = MainRoller().MaxWheelBackRPM();
    float weakest = MainRoller().WheelComponent->RealRPM() > backward ? forward : backward;
    bool anyTouches = false;
    for (const auto& roller : AdditionalWheel()) {
        // A roller in the air spins without load and says nothing about grip.
        if (!roller->HasCollision()) continue;
        anyTouches = true;
        float rpm = roller->RealRPM();
        if (rpm > 0 && rpm > forward) rpm = forward;
        if (rpm < 0 && rpm < backward) rpm = backward;
        if (std::abs(rpm) < weakest) weakest = rpm;
    }
    // With 0, the shared spin in `AccelerateWheels` is simply the main roller's own.
    return anyTouches ? weakest : 0;
}

void RoverPartTrackWheelSpecialPhysics::OnLateUpdate() {
    if (!_trackLineRenderer) return;
    const float spin = MainRoller().WheelComponent->WheelRigidbody->AngularVelocity();
    // `fmod` keeps the offset within one tile, so it does not grow and lose precision on a long
    // drive. At 0.025 tiles a degree, 360 degrees a second and a frame of 0.02 s, it moves by
    // 0.18: from 0.95 to 0.13.
    _trackLineRenderer->SetTextureOffset(
        std::fmod(_trackLineRenderer->TextureOffset() + Time::Delta() * _trackMaterialSpeedMultiply * spin, 1.0f));
    // The anchors are put on their rollers first, or the band would trail them by a frame.
    for (const Object* anchor : _visualPoints) {
        if (auto* follower = anchor ? anchor->Get<TransformFollower>() : nullptr) follower->Follow();
    }
    PlaceBand();
}

void RoverPartTrackWheelSpecialPhysics::PlaceBand() {
    if (!_trackLineRenderer) return;
    LineRenderer& line = *_trackLineRenderer;
    std::vector<Vec2> points = line.Points();
    // Stops at the shorter of the two lists; points of the line beyond the track points stay where
    // they are, as does one whose track point is null.
    for (std::size_t i = 0; i < points.size() && i < _trackPoints.size(); ++i) {
        if (!_trackPoints[i]) continue;
        const Vec3 place = _trackPoints[i]->Position();
        // A line in local space wants points in its owner's frame. One in world space takes the
        // position as it is, without its depth.
        points[i] = line.ShapeSpace() == Space::Local ? line.Owner().InverseTransformPoint(place) : Vec2(place);
    }
    line.SetPoints(std::move(points));
}

void RoverPartTrackWheelSpecialPhysics::UpdateTrack() {
    if (_trackLineRenderer) LayLineThrough(*_trackLineRenderer, CollectTrackPoints(_visualPoints));
}

float RoverPartTrackWheelSpecialPhysics::BandOffset() const {
    return _trackLineRenderer ? _trackLineRenderer->TextureOffset() : 0;
}

}  // namespace Quarn::Physics

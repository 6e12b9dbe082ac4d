/*
 * Builds the physical side of a race template by adding components to nodes that the document has
 * already made. The element goes on the root first, because colliders and joints enter themselves
 * in its lists as they are made. Bodies come before the joints that look them up, and a pilot's
 * ragdoll after both, since it needs the root's body and the rudder's hinge. Names of layers and
 * joint types go through two tables, and an unknown name stops the build.
 */
#include "rover/templates/race_template.h"

#include "core/presets/layer_presets.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "rover/parts/center_of_mass_changer.h"
#include "rover/parts/extra_switch.h"
#include "rover/parts/self_ignorable_colliders.h"
#include "rover/pilot/pilot_template.h"
#include "rover/templates/part_kinds.h"
#include "rover/templates/part_template.h"

namespace Quarn {

using namespace Engine;
using Physics::RoverPhysicsElement;

namespace {

constexpr float kDefaultAngularDrag = 0.05f;

const OrderedMap<std::string, int> kColliderLayers{
    {"wheel", Presets::LayerPresets::RoverPhysicWheels},
    {"wheelElement", Presets::LayerPresets::RoverPhysicWheelElements},
    {"track", Presets::LayerPresets::RoverPhysicTracks},
};

// Without "limits" the result is empty rather than 0 and 0, which would pin the joint in place.
// The first number is the lower limit, the second the upper.
std::optional<JointLimits> ReadLimits(const JsonReader& entry) {
    if (!entry["limits"].IsPresent()) return std::nullopt;
    const Vec2 limits = entry["limits"].Vector();
    return JointLimits{limits.x, limits.y};
}

Springiness ReadSpring(const JsonReader& entry) {
    Springiness spring;
    entry["frequency"].Into(spring.frequency);
    entry["damping"].Into(spring.dampingRatio);
    return spring;
}

Joint& AddWeld(Object& node, const JsonReader& /*entry*/) {
    return node.Add<WeldJoint>();
}

Joint& AddHinge(Object& node, const JsonReader& entry) {
    auto& joint = node.Add<HingeJoint>();
    joint.SetLimits(ReadLimits(entry));
    if (const auto torque = entry["maxMotorTorque"].OptionalFloat()) joint.SetMaxMotorTorque(*torque);
    return joint;
}

Joint& AddSlider(Object& node, const JsonReader& entry) {
    auto& joint = node.Add<SliderJoint>();
    joint.SetAxisAngle(entry["axis"].Float());
    joint.SetLimits(ReadLimits(entry));
    return joint;
}

Joint& AddSuspension(Object& node, const JsonReader& entry) {
    auto& joint = node.Add<WheelJoint>();
    // The fallback is the angle that the new joint already has, so an entry without "axis" leaves
    // it unchanged.
    joint.SetAxisAngle(entry["axis"].Float(joint.AxisAngle()));
    joint.SetSpring(ReadSpring(entry));
    return joint;
}

Joint& AddSpring(Object& node, const JsonReader& entry) {
    auto& joint = node.Add<SpringJoint>();
    joint.SetSpring(ReadSpring(entry));
    return joint;
}

// Each maker sets only what is special to its kind; `AddPartJoint` gives all of them their
// connected body and anchors.
const OrderedMap<std::string, Joint& (*)(Object&, const JsonReader&)> kJointTypes{
    {"weld", AddWeld}, {"hinge", AddHinge}, {"slider", AddSlider}, {"wheel", AddSuspension}, {"spring", AddSpring},
};

// A missing name fails as well as one that the table does not hold, so a misspelling is never
// taken for a default.
template <class Value>
Value Lookup(const OrderedMap<std::string, Value>& table, const JsonReader& name) {
    const Value* found = table.Find(name.Required().String());
    if (!found) name.Fail("unknown name");
    return *found;
}

void AddPartBody(Object& node, const JsonReader& entry) {
    auto& body = node.Add<Body>();
    body.SetMass(entry["mass"].Required().Float());
    if (const auto inertia = entry["inertia"].OptionalFloat()) body.SetInertia(*inertia);
    body.SetGravityScale(entry["gravityScale"].Float(1));
    body.SetDrag(entry["drag"].Float(), entry["angularDrag"].Float(kDefaultAngularDrag));
    if (entry["centre"].IsPresent()) {
        auto& changer = node.Add<CenterOfMassChanger>();
        changer.CenterOfMassPosition = entry["centre"].Vector();
        changer.setOnStart = true;
    }
}

// Sorts the collider into one of the element's three places. Of those not marked "onBreak", the
// first in the document becomes the main one and the rest are additional: with three entries of
// which the second is "onBreak", the first is main and the third additional. Reordering the
// entries can therefore change the main collider.
Collider& AddPartCollider(const PartTemplate& part, const JsonReader& entry) {
    Object& node = part.Node(entry["node"].String());
    // The layer belongs to the node, not to the collider, so entries that share a node share it
    // too, and the last one that names a layer decides.
    if (entry["layer"].IsPresent()) node.SetLayer(Lookup(kColliderLayers, entry["layer"]));
    Collider& collider = AddCollider(node, entry);
    RoverPhysicsElement& element = part.Element();
    if (entry["onBreak"].Bool()) {
        collider.SetEnabled(false);
        element.collidersToEnableOnBroke.emplace_back(collider);
    } else if (element.PartMainCollider) {
        element.PartAdditionalColliders.emplace_back(collider);
    } else {
        element.PartMainCollider = collider;
    }
    return collider;
}

// Needs the connected body to exist already; `Get` throws when the node named by "to" has none.
void AddPartJoint(const PartTemplate& part, const JsonReader& entry) {
    Object& node = part.Node(entry["node"].String());
    Body& connected = part.Get<Body>(entry["to"].String());
    Joint& joint = Lookup(kJointTypes, entry["type"])(node, entry);
    joint.SetConnectedBody(&connected);
    // "at" and "toAt" are given in the space of `Position`, and each is turned into the frame of
    // its own object. Without "toAt" both anchors are the same point, so the joint starts with no
    // gap. For unturned, unscaled nodes at (2, 0) and (0, 0), an "at" of (2, 1) gives the anchors
    // (0, 1) and (2, 1).
    const Vec2 anchor = entry["at"].Vector(Vec2(node.Position()));
    joint.SetAnchor(node.InverseTransformPoint(anchor));
    joint.SetConnectedAnchor(connected.Owner().InverseTransformPoint(entry["toAt"].Vector(anchor)));
    part.Element().PartJoints.emplace_back(joint);
}

void AddSeparateJoint(const PartTemplate& part, const JsonReader& entry) {
    Body& body = part.Get<Body>(entry["node"].String());
    // The joint sits on a child of its own, so that it can be placed at "at" without moving the
    // body's object.
    Object& pivot = body.Owner().AddChild("Pivot");
    pivot.SetPosition(entry["at"].Vector());
    part.Element().separateJoints.emplace_back(pivot.Add<Physics::RoverPhysicsElementAdditionalJoint>(body));
}

void AddElement(const PartTemplate& part, const JsonReader& race) {
    auto& element = part.Root().Add<RoverPhysicsElement>(part.Record());
    element.disableAdditionalCollidersOnBreak = race["disableCollidersOnBreak"].Bool();
    // Here and for the sink factors, the element's present value is the fallback, so the defaults
    // stay in one place, the element.
    element.SetObstacleDamage(race["obstacleDamage"].Float(element.ObstacleDamage()));
    element.SetUseSinkPhysics(race["sink"].IsPresent());
    element.SetSinkFactorUp(race["sink"]["up"].Float(element.SinkFactorUp()));
    element.SetSinkFactorDown(race["sink"]["down"].Float(element.SinkFactorDown()));
    // The part's sprites are listed for hiding only when there are pieces to show in their stead.
    if (race["pieces"].IsPresent()) {
        element.brokenPartsParent = part.AddPieces("Pieces", race["pieces"]);
        element.spritesToHideOnBroke = part.Sprites();
    }
}

void FitNode(const PartTemplate& part, const JsonReader& entry) {
    Object& node = part.Node(entry["name"].String());
    // The presence of "extra" adds the component, and its value is only passed on: "extra": false
    // still adds one.
    if (entry["extra"].IsPresent()) node.Add<Physics::RoverPartExtraSpecialPhysics>(part, entry["extra"].Bool());
    if (entry["pilot"].Bool()) MakePilotRagdoll(node, part.Get<Body>(), part.Get<HingeJoint>("rudder"));
}

}  // namespace

void AssembleRacePart(const PartTemplate& part) {
    const JsonReader race = part.Document()["race"];
    AddElement(part, race);
    for (const JsonReader& entry : race["bodies"].Items()) AddPartBody(part.Node(entry["node"].String()), entry);
    std::vector<Ref<Collider>> colliders;
    for (const JsonReader& entry : race["colliders"].Items()) colliders.emplace_back(AddPartCollider(part, entry));
    for (const JsonReader& entry : race["joints"].Items()) AddPartJoint(part, entry);
    for (const JsonReader& entry : race["separateJoints"].Items()) AddSeparateJoint(part, entry);
    for (const JsonReader& entry : part.Document()["nodes"].Items()) FitNode(part, entry);
    AddPartKinds(part);
    // After the kinds, because the first behaviour on the part is its main kind.
    if (colliders.size() > 1) {
        // The list holds the colliders made from the document's entries, those that wait for the
        // break included. A single collider would have no other to ignore.
        part.Root().Add<Physics::PhysicsSelfIgnorableColliders>(part).selfIgnorableColliders = std::move(colliders);
    }
}

// The shapes are tried in the order box, circle, polygon, and the first one present wins. An entry
// with none of them fails at "polygon", which is required by then.
Collider& AddCollider(Object& object, const JsonReader& entry) {
    const Vec2 offset = entry["at"].Vector();
    if (entry["box"].IsPresent()) return object.Add<BoxCollider>(entry["box"].Vector(), offset);
    if (entry["circle"].IsPresent()) return object.Add<CircleCollider>(entry["circle"].Float(), offset);
    auto& polygon = object.Add<PolygonCollider>(ReadPoints(entry["polygon"].Required()));
    polygon.SetOffset(offset);
    return polygon;
}

}  // namespace Quarn

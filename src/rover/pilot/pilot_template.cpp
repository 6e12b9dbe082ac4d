/*
 * Builds the pilot from the pilot document in two stages. `AddPilotFigure` makes one child object
 * with a sprite for each listed limb, and `MakePilotRagdoll` later finds those children by name
 * and gives them bodies, colliders and joints, so the figure has to exist first. `AddSkeleton`
 * joins the limbs to one another and to the cockpit, then `StrapIn` adds the holds and springs.
 * Both sort their joints into the lists of the `PilotController`. The document is checked as a
 * whole when it is loaded, and all later reads share that one copy.
 */
#include "rover/pilot/pilot_template.h"

#include <algorithm>

#include "core/presets/layer_presets.h"
#include "engine/base/json_reader.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/storage/content.h"
#include "rover/pilot/pilot_controller.h"
#include "rover/pilot/pilot_skinner.h"
#include "rover/templates/race_template.h"

namespace Quarn {

using namespace Engine;

namespace {

/// A spring is tied on this far from its limb, so that it pulls nearly level whichever way the limb leans.
constexpr Vec2 kSpringReach{-1, 0};

/// Throws, naming the entry, for a document that lacks what the pilot is built from: the figure and the ragdoll are
/// built in the garage and the race, long after the start, where a fault would leave a rover without its driver.
void RequireWhatThePilotReads(const JsonReader& document) {
    // Most values here are read and dropped, because the reading itself is the check. An entry
    // without `Required` may be left out.
    document["art"].Required().String();
    document["limbMass"].Float();
    document["limbInertia"].Required().Float();
    std::vector<std::string> names;
    const std::vector<JsonReader> limbs = document["limbs"].Required().Items();
    if (limbs.empty()) document["limbs"].Mismatch("the pilot's limbs");
    names.reserve(limbs.size());
    // The names are gathered before the second pass, so that `requireLimb` can check a reference
    // against the full list.
    for (const JsonReader& limb : limbs) names.push_back(limb["name"].Required().String());
    const auto requireLimb = [&](const JsonReader& name) {
        if (std::ranges::find(names, name.Required().String()) == names.end()) name.Fail("there is no such limb");
    };
    for (const JsonReader& limb : limbs) {
        limb["element"].Required().Enum<SkinPartElement>();
        limb["order"].Int();
        for (const char* pose : {"seated", "standing"}) {
            limb[pose]["at"].Vector();
            limb[pose]["angle"].Float();
        }
        const JsonReader collider = limb["collider"].Required();
        collider["at"].Vector();
        // A collider needs one shape of the three: the polygon is demanded just when there is
        // neither a box nor a circle.
        if (!collider["box"].IsPresent() && !collider["circle"].IsPresent()) collider["polygon"].Required().Items();
        collider["box"].Vector();
        collider["circle"].Float();
        if (limb["parent"].IsPresent()) {
            requireLimb(limb["parent"]);
            limb["limits"].Vector();
        }
    }
    for (const JsonReader& hold : document["holds"].Required().Items()) {
        requireLimb(hold["limb"]);
        hold["at"].Vector();
    }
    for (const JsonReader& spring : document["springs"].Required().Items()) {
        requireLimb(spring["limb"]);
        if (spring["to"].IsPresent()) requireLimb(spring["to"]);
        spring["at"].Vector();
        spring["frequency"].Required().Float();
        spring["damping"].Required().Float();
    }
    const JsonReader settings = document["settings"].Required();
    for (const char* tuning : {"headTorque", "rudderGasSpeed", "catapultForce", "catapultTorque"}) {
        settings[tuning].Float();
    }
    settings["catapultDirection"].Vector();
}

// `text` has to stay above `reader`: members are initialised in the order of their declaration,
// and the lambda for `reader` parses `text`.
struct PilotDocument {
    std::string text = Content::ReadText("pilot");
    JsonReader reader = Content::Reading(Content::PathOf("pilot"), [this] {
        JsonReader document = JsonReader::Parse(text, "pilot");
        RequireWhatThePilotReads(document);
        return document;
    });
};

const JsonReader& Document() {
    return PerRun<PilotDocument>().reader;
}

// Finds a limb among the objects that `AddPilotFigure` has named. The document's own check cannot
// tell whether the figure was built, so a miss still fails here with the entry's name.
Object& Limb(const Object& pilot, const JsonReader& name) {
    Object* limb = pilot.Find(name.Required().String());
    if (!limb) name.Fail("there is no such limb");
    return *limb;
}

// Adds a joint of the given kind to `limb`, connected to `to`. The anchor belongs to the limb's
// side and by default lies at its origin, which is the limb's joint.
template <class Kind>
Kind& Tie(Object& limb, Body* to, Vec2 anchor = {0, 0}) {
    Kind& joint = limb.Add<Kind>();
    joint.SetConnectedBody(to);
    joint.SetAnchor(anchor);
    return joint;
}

// Gives each listed limb a body and a collider. A limb with a parent hangs on it by a limited
// hinge; one without is the root, which is welded to the cockpit and becomes `heroBody`.
void AddSkeleton(PilotController& controller, Body& cockpit) {
    const Object& pilot = controller.Owner();
    for (const JsonReader& entry : Document()["limbs"].Items()) {
        Object& limb = Limb(pilot, entry["name"]);
        auto& body = limb.Add<Body>();
        body.SetMass(Document()["limbMass"].Float(1));
        body.SetInertia(Document()["limbInertia"].Required().Float());
        controller.colliders.emplace_back(AddCollider(limb, entry["collider"]));

        if (entry["parent"].IsPresent()) {
            // The parent gets its `Body` when its own entry is handled, so it must be listed ahead
            // of its children for the body to be found here.
            auto& joint = Tie<HingeJoint>(limb, Limb(pilot, entry["parent"]).Get<Body>());
            const Vec2 limits = entry["limits"].Vector();
            joint.SetLimits(JointLimits{limits.x, limits.y});
            controller.skeletalMotorJoints.emplace_back(joint);
        } else {
            controller.heroBody = limb;
            // The weld goes on the catapult list, beside the cockpit springs that `StrapIn` adds
            // to it.
            controller.jointForCatapult.emplace_back(Tie<WeldJoint>(limb, &cockpit));
        }
    }
}

// Ties the seated ragdoll to the cockpit with hinges and springs. It needs the bodies from
// `AddSkeleton`, since a spring may run from one limb to another.
void StrapIn(PilotController& controller, Body& cockpit) {
    const Object& pilot = controller.Owner();
    for (const JsonReader& hold : Document()["holds"].Items()) {
        controller.jointForBroken.emplace_back(
            Tie<HingeJoint>(Limb(pilot, hold["limb"]), &cockpit, hold["at"].Vector()));
    }
    for (const JsonReader& entry : Document()["springs"].Items()) {
        Object& limb = Limb(pilot, entry["limb"]);
        auto& spring = Tie<SpringJoint>(limb, entry["to"].IsPresent() ? Limb(pilot, entry["to"]).Get<Body>() : &cockpit,
                                        entry["at"].Vector());
        // Shifts the far end one unit to the left of where the joint has it: (0.2, 0.5) becomes
        // (-0.8, 0.5).
        spring.SetConnectedAnchor(spring.ConnectedAnchor() + kSpringReach);
        spring.SetSpring({entry["frequency"].Float(), entry["damping"].Float()});
        // A spring between two limbs stays off the list, as it does not hold the pilot to the
        // cockpit.
        if (spring.ConnectedBody() == &cockpit) controller.jointForCatapult.emplace_back(spring);
    }
}

}  // namespace

// The result is not needed: the first call loads and checks the document, and that is where a
// fault throws.
void CheckPilotDocument() {
    Document();
}

std::vector<PilotLimb> PilotLimbs(PilotPose pose) {
    std::vector<PilotLimb> limbs;
    for (const JsonReader& entry : Document()["limbs"].Items()) {
        const std::string name = entry["name"].Required().String();
        const JsonReader place = entry[pose == PilotPose::Seated ? "seated" : "standing"];
        // The sprite's path is the art folder and the limb's name, so the art "a/b" and the limb
        // "head" give "a/b/head".
        limbs.push_back({.name = name,
                         .element = entry["element"].Required().Enum<SkinPartElement>(),
                         .sprite = Document()["art"].String() + "/" + name,
                         .order = entry["order"].Int(),
                         .position = place["at"].Vector(),
                         .angle = place["angle"].Float()});
    }
    return limbs;
}

// The slot in `sprites` comes from the limb's element, not from its place in the document, so the
// entries may be in any order. Between them they have to fill all thirteen slots, because
// `PilotSkinner` uses its limbs without a null check. With a `firstOrder` of 100, a limb of order
// 5 is drawn at 105 and its detail at 104.
void AddPilotFigure(Object& pilot, PilotPose pose, const std::string& sortingLayer, int firstOrder) {
    PilotSkinner::Limbs sprites;
    for (const PilotLimb& limb : PilotLimbs(pose)) {
        Object& object = pilot.AddChild(limb.name);
        object.SetLocalPosition(limb.position);
        object.SetLocalAngle(limb.angle);
        sprites.at(static_cast<std::size_t>(limb.element)) =
            object.Add<SpriteRenderer>(Sprite::Find(limb.sprite), sortingLayer, firstOrder + limb.order);
    }
    pilot.Add<PilotSkinner>(std::move(sprites));
}

void MakePilotRagdoll(Object& pilot, Body& cockpit, HingeJoint& rudder) {
    // The layer reaches just the children that exist by now, another reason for the figure to be
    // complete.
    pilot.SetLayerOfSubtree(Presets::LayerPresets::Hero);
    auto& controller = pilot.Add<PilotController>();
    controller.pilotSkinner = pilot.Get<PilotSkinner>();
    controller.rudderJoint = rudder;
    AddSkeleton(controller, cockpit);
    StrapIn(controller, cockpit);

    // Has to follow `AddSkeleton`, which gives the head the `Body` that is read below.
    Object& head = *controller.pilotSkinner->GetPartTransform(SkinPartElement::Head);
    head.SetTag(PilotController::kHeadTag);
    head.Add<PilotCollisionHelper>();
    controller.headRB = head.Get<Body>();

    const JsonReader settings = Document()["settings"];
    settings["headTorque"].Into(controller.headTorqueByHorizontalInput);
    settings["rudderGasSpeed"].Into(controller.rudderGasSpeed);
    settings["catapultForce"].Into(controller.catapultForce);
    settings["catapultTorque"].Into(controller.catapultTorque);
    controller.catapultDirection = settings["catapultDirection"].Vector();
}

}  // namespace Quarn

/*
 * Places a construction's parts under one parent object, each an instance of its template, and
 * joins the race ones with welds that can break. BuildRealRover drives the race path: it reads the
 * stored model, places the parts, initialises them, welds the neighbours and finishes the black
 * box. The ghost path shares the placing step, takes other templates and makes no joints. The list
 * of placed parts and the cockpit reference are state that the calls for physics, freezing,
 * visibility and replay work on, so these find no parts before a build.
 */
#include "rover/rover_builder.h"

#include <algorithm>

#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "rover/garage/rover_constructor.h"
#include "rover/ghost/replay_stream.h"
#include "rover/ghost/rover_shadow_base_item.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_templates.h"

using namespace Engine;
using namespace Quarn;
using Data::DataItem::RoverDataModelElement;
using Quarn::Physics::RoverPhysicsElement;
using ReplaySystem::RoverShadowBaseItem;

namespace {

// Local to the builder's own object. Each clear puts the container back here, so a build starts
// from the same place wherever the last rover was moved.
constexpr Vec3 kContainerHome{8, 4.5f, 0};

/// One of a part's templates, and the words in which its absence is logged.
struct TemplateKind {
    // Returns null when the part has no template of this kind, which PlacePart logs and hands on
    // as a part to skip.
    const Object* (*find)(const Data::DataItem::RoverPartDataItem&);
    const char* operation;
    const char* name;
};
constexpr TemplateKind kRace{PartTemplates::Race, "CanGetRoverPartPE", "physic"};
constexpr TemplateKind kGhost{PartTemplates::Ghost, "CanGetRoverPartSI", "shadow"};

/// Null when there is no such template.
Object* PlacePart(const TemplateKind& kind, const RoverDataModelElement& placed, Object& parent) {
    const auto* record = Data::RoverPartsManager::Instance().GetPartByID(placed.ElementID);
    if (!record) {
        Log::Info(Format("RoverConstructor.{0}: PartDataItem by id {1} is null", kind.operation, placed.ElementID));
        return nullptr;
    }
    const Object* original = kind.find(*record);
    if (!original) {
        Log::Info(Format("RoverConstructor.{0}: rover part: {1} not have a {2} element", kind.operation,
                         placed.ElementID, kind.name));
        return nullptr;
    }
    return &Instantiate(*original, &parent, [&](Object& part) {
        const auto angle = static_cast<float>(placed.Rotation);
        // ConnectPhysicsElements finds the part's neighbours by this name, and a checkpoint lists
        // health under it. Two parts of one name would both get the neighbours of the first.
        part.SetName(placed.ElementName);
        // The template's offset turns with the part before it is added. At 90 degrees an offset of
        // (1, 0) becomes (0, 1), so a part placed at (3, 2) lands at (3, 3).
        part.SetLocalPosition(Vec2(placed.Position) + Rotated(PartTemplates::CenterOfElement(*record), angle));
        part.SetAngle(angle);
    });
}

/// Gives `part` its joint toward `neighbour`, at a point in its own frame.
void Weld(RoverPhysicsElement& part, RoverPhysicsElement& neighbour, Vec3 jointPoint) {
    // A part of several bodies is held at its pivot nearest to the neighbour, and `jointPoint`
    // then plays no role.
    auto* pivot = part.SeparateJointBodies() ? &part.NearestSeparateJoint(neighbour.Owner().Position()) : nullptr;
    const Vec3 anchor = pivot ? pivot->Owner().Position() : part.Owner().TransformPoint(jointPoint);
    Object& holder = (pivot ? *pivot->rb2d : part.PartRigidbody2D()).Owner();
    Body& connected =
        neighbour.SeparateJointBodies() ? *neighbour.NearestSeparateJoint(anchor).rb2d : neighbour.PartRigidbody2D();

    auto& joint = holder.Add<WeldJoint>();
    if (pivot) pivot->assignedJoint2D = joint;
    joint.SetConnectedBody(&connected);
    // Both anchors are the same world point, each in the frame of its own body, so the weld keeps
    // the parts as they were placed and pulls neither toward the other.
    joint.SetAnchor(Vec2(holder.InverseTransformPoint(anchor)));
    joint.SetConnectedAnchor(Vec2(connected.Owner().InverseTransformPoint(anchor)));
    // Durabilities of 10 and 20 have a mean of 15, which gives 15 * 400 = 6000 newtons.
    joint.SetBreakForce((part.Durability() + neighbour.Durability()) / 2 * RoverBuilder::DEFAULT_CONNECT_FORCE_COEFF);
    // Records this side only. The neighbour gets a joint and an entry of its own when its list
    // names this part.
    part.NearElements.push_back({joint, neighbour});
}

}  // namespace

void RoverBuilder::OnAttach() {
    _roverPhysicModelContainer = Owner().AddChild("RoverPhysicModelContainer");
}

void RoverBuilder::BuildRealRover() {
    const auto& stored = Data::CoreData::BasicUserProfile().RoverDataModel;
    // With no stored model the garage has to supply one first. The value is read afresh below, and
    // an optional that is still empty throws there.
    if (!stored.Value()) RoverConstructor::Instance()->RecoveryConnectionPoints();
    const Model model = stored.Value().value();

    CreatePhysicsElements(model);
    // The black box sits on the cockpit's object, so a cockpit must have been placed by now.
    auto& blackBox = _cockpitPhEl->Owner().Add<Quarn::Physics::RoverBlackBox>();
    blackBox.AttachToCockpit(*_cockpitPhEl);
    blackBox.CollectPhysicsModels(_roverPhysicsModel);
    // Weld reads Durability(), which starts at 0, so the parts are initialised before the first
    // joint is made.
    for (const auto& part : _roverPhysicsModel) part->Initialize();
    ConnectPhysicsElements(model);
    blackBox.SetupProperties();
    blackBox.InitPhysicElements();
}

void RoverBuilder::CreatePhysicsElements(const Model& model) {
    // Comes first, so that neither the list nor the cockpit reference keeps anything from the last
    // build.
    ClearPhysicsModel();
    const Track::CheckpointSaveData* checkpoint = RoverTrackPort->ActiveCheckpoint();
    for (const RoverDataModelElement& placed : model) {
        if (checkpoint && !checkpoint->PartsHealth.contains(placed.ElementName)) continue;
        Object* object = PlacePart(kRace, placed, *_roverPhysicModelContainer);
        // A part without a record or a template is left out, and the rest of the rover is still
        // built.
        if (!object) continue;
        const auto& part = _roverPhysicsModel.emplace_back(object->Get<RoverPhysicsElement>());
        PartEffectsPort->AddDamageNumbers(*object, part->Category() == RoverPartCategories::Wheel);
        if (part->Category() == RoverPartCategories::Cockpit) _cockpitPhEl = part;
    }
}

void RoverBuilder::ConnectPhysicsElements(const Model& model) {
    const auto nameOf = [](const auto& part) -> const std::string& { return part->Name(); };
    for (const auto& part : _roverPhysicsModel) {
        // The result needs no check for the end: each part here was named after an element of this
        // same model.
        const auto& placed = *std::ranges::find(model, part->Name(), &RoverDataModelElement::ElementName);
        const std::vector<Vec3>& points = placed.NearElementsJointPoints();
        // Points and names are parallel lists that share the index. With points A, B, A, the
        // search for the third finds index 0 instead of 2, so it is skipped.
        for (std::size_t i = 0; i < points.size(); ++i) {
            // One point holds one neighbour, the first.
            if (&*std::ranges::find(points, points[i]) != &points[i]) continue;
            const auto neighbour = std::ranges::find(_roverPhysicsModel, placed.NearElementsNames()[i], nameOf);
            // A neighbour that was not placed, such as one lost before the checkpoint, gets no
            // joint.
            if (neighbour != _roverPhysicsModel.end()) Weld(*part, **neighbour, points[i]);
        }
    }
}

void RoverBuilder::SetSpawnPositionRealRover() {
    _roverPhysicModelContainer->SetPosition(RoverConstructor::Instance()->RoverConstructorContainerPosition());
}

void RoverBuilder::ClearPhysicsModel() {
    // Reaches the bodies through the list of parts, so it has to run before the list is cleared.
    DisablePhysics();
    for (Object* part : _roverPhysicModelContainer->Children()) {
        part->SetActive(false);
        part->Destroy();
    }
    _roverPhysicModelContainer->SetLocalAngle(0);
    _roverPhysicModelContainer->SetLocalPosition(kContainerHome);
    _roverPhysicsModel.clear();
    _cockpitPhEl = nullptr;
}

std::vector<Body*> RoverBuilder::AllBodies() const {
    std::vector<Body*> bodies;
    for (const auto& part : _roverPhysicsModel) {
        std::ranges::copy(part->Owner().GetAllInChildren<Body>(), std::back_inserter(bodies));
    }
    return bodies;
}

void RoverBuilder::DisablePhysics() {
    for (Body* body : AllBodies()) {
        body->SetType(BodyType::Kinematic);
        // EnablePhysics does not bring this back, so a rover that is switched off and on again
        // does not resume its old velocity.
        body->SetVelocity({0, 0});
        body->SetSimulated(false);
    }
}

void RoverBuilder::EnablePhysics() {
    for (Body* body : AllBodies()) {
        body->SetType(BodyType::Dynamic);
        body->SetSimulated(true);
    }
}

void RoverBuilder::TeleportRover(Vec3 position) {
    // The bodies are out of the simulation while their container moves. Physics is on afterwards,
    // even if it was off before the call.
    DisablePhysics();
    _roverPhysicModelContainer->SetPosition(position);
    EnablePhysics();
}

void RoverBuilder::TurnOffElements() {
    RoverGhostsPort->StopPlayer();
    for (const auto& part : _roverPhysicsModel) part->Owner().SetActive(false);
}

void RoverBuilder::TurnOnElements() {
    // The ghosts that TurnOffElements stopped are not started again here.
    for (const auto& part : _roverPhysicsModel) part->Owner().SetActive(true);
}

void RoverBuilder::FreezElements() {
    // Holds one body for each part. Further bodies of the same part are held back only by their
    // joints.
    for (const auto& part : _roverPhysicsModel) part->PartRigidbody2D().SetXFrozen(true);
}

void RoverBuilder::UnFreezElements() {
    for (const auto& part : _roverPhysicsModel) part->PartRigidbody2D().SetXFrozen(false);
}

Vec3 RoverBuilder::GetCenterOfRealRover() const {
    Vec3 sum(0);
    // Each part counts the same, whatever its mass: x values of 2, 4 and 9 give 5. With no parts
    // the result is the zero vector, which avoids a division by 0.
    for (const auto& part : _roverPhysicsModel) sum += part->Owner().LocalPosition();
    return _roverPhysicsModel.empty() ? sum : sum / static_cast<float>(_roverPhysicsModel.size());
}

RoverBuilder::ShadowItems RoverBuilder::BuildShadowRover(const ReplaySystem::ReplayStream* replayStream,
                                                         Object& parent) {
    ShadowItems items;
    if (!replayStream || !IsRunning()) return items;
    for (const Backend::SubclassRoverModelElement& stored : replayStream->Rover) {
        const Object* part = PlacePart(kGhost, RoverDataModelElement(stored), parent);
        if (part) std::ranges::copy(part->GetAllInChildren<RoverShadowBaseItem>(), std::back_inserter(items));
    }
    // The parts lie at local places below `parent`, so moving it carries the whole ghost to the
    // start.
    parent.SetPosition(Vec2(FloatRounding::ToV3FromSubPosition({replayStream->PosX, replayStream->PosY})));
    return items;
}

RoverBuilder::ShadowItems RoverBuilder::GetRoverRealShadowItems() {
    ShadowItems items;
    for (const auto& part : _roverPhysicsModel) {
        std::vector<RoverShadowBaseItem*> own = part->Owner().GetAllInChildren<RoverShadowBaseItem>();
        // A later call finds this item among the part's own and does not add another.
        if (own.empty()) own.push_back(&part->Owner().Add<RoverShadowBaseItem>());
        for (RoverShadowBaseItem* item : own) {
            // A cockpit with several items has each of them marked.
            item->SetIsCockpit(part == _cockpitPhEl);
            items.emplace_back(item);
        }
    }
    return items;
}

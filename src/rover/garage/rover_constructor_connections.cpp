// How the parts on the grid are joined, and whether they make a rover that can race.
#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"
#include "rover/garage/rover_constructor.h"
#include "rover/ports.h"
#include "rover/race/connected_elements.h"

using namespace Engine;
using namespace Quarn;
using Data::DataItem::RoverModelElement;

namespace {

// A neighbour is listed once for each point that joins it, so a part joined at two points appears
// twice.
std::vector<RoverModelElement*> NeighboursOf(const RoverModelElement* part) {
    std::vector<RoverModelElement*> neighbours;
    for (const RoverModelElement::ConnectionNode& node : part->NearElements()) {
        if (node.IsBound()) neighbours.push_back(node.NearElement);
    }
    return neighbours;
}

// Brings the other part's point from the world into this part's own frame and measures it from
// `CenterOfElement`, so the result does not change when the joined parts move together.
Vec3 JoinPoint(const RoverModelElement& part, const CircleCollider& point) {
    return part.Owner().InverseTransformPoint(point.Owner().Position()) - Vec3(part.CenterOfElement(), 0);
}

bool StoresEnergy(const RoverModelElement* part) {
    const auto& catalogue = Data::RoverPartsManager::Instance();
    return part->PartDataItem().PartCategory() == RoverPartCategories::Battery ||
           (catalogue.IsExtraPropertyOwned(part->ID()) &&
            catalogue.HasExtraProperty(part->ID(), RoverPartProperties::Capacity));
}

}  // namespace

bool RoverConstructor::TwoConnectionIsNear(const CircleCollider& p, const CircleCollider& q) {
    return glm::distance(p.Owner().Position(), q.Owner().Position()) < p.Radius() + q.Radius();
}

// Only asks and binds nothing. One pair of meeting points is enough.
bool RoverConstructor::CanTwoObjectsConnected(const RoverModelElement& a, const RoverModelElement& b) {
    if (!a.IsConnectable() || !b.IsConnectable()) return false;
    for (const ConnectionNode& p : a.NearElements()) {
        for (const ConnectionNode& q : b.NearElements()) {
            if (TwoConnectionIsNear(*p.Point, *q.Point)) return true;
        }
    }
    return false;
}

bool RoverConstructor::HasRMEConnection(const RoverModelElement& part) {
    return std::ranges::any_of(part.NearElements(), &ConnectionNode::IsBound);
}

void RoverConstructor::CalculateTwoObjectsConnections(RoverModelElement& a, RoverModelElement& b) {
    for (ConnectionNode& p : a.NearElements()) {
        for (ConnectionNode& q : b.NearElements()) {
            if (TwoConnectionIsNear(*p.Point, *q.Point)) SetModelElementsConnection(a, b, p, q);
        }
    }
}

// Binds both ends, so that each node's `NearPoint` is the other node's `Point`.
// `ClearOldConnection` finds the far end by that rule, so a join must never be written on one side
// only.
void RoverConstructor::SetModelElementsConnection(RoverModelElement& a, RoverModelElement& b, ConnectionNode& p,
                                                  ConnectionNode& q) {
    p.Bind(b, *q.Point, JoinPoint(a, *q.Point));
    q.Bind(a, *p.Point, JoinPoint(b, *p.Point));
    _effects->QueueWelding(q.Point->Owner().Position());
}

void RoverConstructor::ClearOldConnection(RoverModelElement& part) {
    for (ConnectionNode& node : part.NearElements()) {
        if (node.IsBound()) {
            bool isFound = false;
            for (ConnectionNode& other : node.NearElement->NearElements()) {
                // Matched by the point and not by the part, because two parts may be joined at
                // several points and each join has its own far end.
                if (other.NearPoint != node.Point) continue;
                other.MakeFree();
                isFound = true;
            }
            if (!isFound) {
                Log::Warning("RoverConstructor.ClearOldConnection: connection point of " + node.NearElement->Name() +
                             " not found ");
            }
        }
        // Runs for unbound nodes and after the warning too, so the part always ends with all its
        // points free.
        node.MakeFree();
    }
}

void RoverConstructor::CalculateAllConnections() {
    for (RoverModelElement* part : _roverVisualModelOnScene) {
        // Every part is freed before the first join is made. Freeing and joining in one pass would
        // wipe the joins that an earlier part had just made with a later one.
        for (ConnectionNode& node : part->NearElements()) node.MakeFree();
    }
    for (RoverModelElement* a : _roverVisualModelOnScene) {
        for (RoverModelElement* b : _roverVisualModelOnScene) {
            if (a != b) CalculateTwoObjectsConnections(*a, *b);
        }
    }
}

// Walks from the cockpit over bound nodes, so the joins must be up to date. Without a cockpit the
// list is empty, and `UpdateConnectedElements` then marks every part as disconnected.
std::vector<RoverModelElement*> RoverConstructor::JoinedToCockpit() const {
    RoverModelElement* cockpit = FindCockpit();
    return cockpit ? GetAllConnectedElements(cockpit, NeighboursOf) : std::vector<RoverModelElement*>();
}

void RoverConstructor::UpdateConnectedElements() {
    const std::vector<RoverModelElement*> joined = JoinedToCockpit();
    for (RoverModelElement* part : _roverVisualModelOnScene) {
        part->MakeElementDisconnected(std::ranges::find(joined, part) == joined.end());
    }
    Vec2 moment{0};
    float mass = 0;
    for (const RoverModelElement* part : joined) {
        // The mean of the centres weighted by mass, in world coordinates. A part of 10 at x = 0
        // and one of 30 at x = 4 give a moment of 120 and a mass of 40, so the centre is at x = 3.
        moment += part->CenterOfMass() * part->Mass();
        mass += part->Mass();
    }
    // With nothing joined, or no mass, the last centre is kept instead of dividing by zero.
    if (mass > 0) _centerOfMass.Set(moment / mass);
    OnConnectedElementsUpdated.Raise();
}

void RoverConstructor::MarkCrossingCells() const {
    std::vector<const PolygonCollider*> outlines;
    std::vector<Vec2> points;
    for (const RoverModelElement* part : _roverVisualModelOnScene) {
        outlines.push_back(&part->PartPolygon());
        for (const ConnectionNode& node : part->NearElements()) points.emplace_back(node.Point->Owner().Position());
    }
    GarageViewPort->UpdateCellsFilling(outlines, points);
}

// Reports the first obstacle it meets, so the order of the checks decides which one is shown when
// several apply. A part still turning comes first, as its place on the grid is not settled yet.
RoverConstructor::PlayAvailableStatus RoverConstructor::IsRaceAvailable() const {
    if (_rotatingPart) return PlayAvailableStatus::IsRotated;
    if (_isOutAnimationActive) return PlayAvailableStatus::IsOutAnimation;
    // Looks at all the parts on the grid, not just those joined to the cockpit, so a loose battery
    // passes here.
    if (std::ranges::none_of(_roverVisualModelOnScene, StoresEnergy)) return PlayAvailableStatus::MissingBattery;

    const std::string& missionId = Data::CoreData::BasicUserProgress().ActiveCompanyMissionID().Value();
    // Joined or loose, a package on the grid counts: the race drops a loose one as it starts and ends in its own
    // set-up, where the result says that the cargo must be attached.
    for (const std::string& id : Data::GameMissionsManager::Instance().GetGameItemByID(missionId).PartPackagesIDs()) {
        const auto isIt = [&id](const RoverModelElement* part) { return part->ID() == id; };
        if (std::ranges::none_of(_roverVisualModelOnScene, isIt)) return PlayAvailableStatus::MissingPackage;
    }
    return PlayAvailableStatus::Available;
}

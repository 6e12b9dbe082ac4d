/*
 * Builds the object that the garage clones for each part, and keeps it in a per-run map. On a
 * miss, Assemble reads the part's document, gathers the drawn nodes under one model object, and
 * adds the outline and the connection points as trigger colliders. The collected settings go to
 * the RoverModelElement last, when all they refer to exists.
 */
#include "rover/garage/garage_template.h"

#include <map>

#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "data/catalogue/rover_part_data_item.h"
#include "rover/garage/rover_constructor.h"
#include "rover/templates/part_template.h"
#include "rover/templates/part_templates.h"

namespace Quarn::PartTemplates {

using namespace Engine;
using Data::DataItem::RoverModelElement;
using Data::DataItem::RoverPartDataItem;

namespace {

/// Small enough that two points meet only when they lie on the same edge of a cell.
constexpr float kConnectionRadius = 0.2f;
/// How many of a document's sorting orders make one step among the parts on the grid.
constexpr int kOrdersPerStep = 100;

// The key is the record's address, so a record must not move while the map is in use.
struct GarageTemplates {
    std::map<const RoverPartDataItem*, Ref<RoverModelElement>> byPart;
};

/// A quarter turn keeps a part on its cells only about the centre or a corner of a cell.
Vec2 RotationCentre(RoverModelElement::Size size) {
    // A 2 by 2 or 1 by 1 part turns about its origin, a 2 by 1 part about (-0.5, 0), and a 1 by 2
    // part about (0, 0.5).
    if (size.x % 2 == size.y % 2) return {0, 0};
    return size.x % 2 == 0 ? Vec2(-0.5f, 0) : Vec2(0, 0.5f);
}

// The main body is the first one that names no node. Without such a body the mass is 0.
float MainBodyMass(const JsonReader& document) {
    for (const JsonReader& body : document["race"]["bodies"].Items()) {
        if (!body["node"].IsPresent()) return body["mass"].Float();
    }
    return 0;
}

/// Gathers the nodes under one object, which can grow in the player's hand without moving the outline or the points.
void AddModel(const PartTemplate& part, RoverModelElement::Settings& settings) {
    // Listed before "Model" is added, or the container would be among the nodes that are moved
    // into it.
    const std::vector<Object*> nodes = part.Root().Children();
    settings.ModelContainer = part.Root().AddChild("Model");
    for (Object* node : nodes) node->SetParent(settings.ModelContainer, false);

    settings.ModelSprites = part.Sprites();
    for (const JsonReader& node : part.Document()["nodes"].Items()) {
        Object& object = part.Node(node["name"].String());
        // The key has three states: true and false each choose a list, and a node without it goes
        // into neither.
        if (node["extra"].IsPresent()) {
            (node["extra"].Bool() ? settings.ExtraParts : settings.NotExtraParts).emplace_back(object);
        }
        if (node["pilot"].Bool()) {
            settings.PilotContainer = object;
            for (Renderer* limb : object.GetAllInChildren<Renderer>(Inactive::Include)) {
                settings.OtherRenderers.emplace_back(limb);
            }
        }
    }
    for (Renderer* renderer : settings.ModelContainer->GetAllInChildren<Renderer>(Inactive::Include)) {
        renderer->SetMaterial(RoverConstructor::Materials().RoverConstructorPart());
    }
}

void AddConnectionPoints(Object& root, const std::vector<Vec2>& places) {
    Object& container = root.AddChild(RoverModelElement::CONNECTION_POINT_CONTAINER_NAME);
    container.SetLayer(Presets::LayerPresets::ConnectionPoint);
    for (const Vec2& place : places) {
        Object& point = container.AddChild("Point");
        point.SetLocalPosition(place);
        point.Add<CircleCollider>(kConnectionRadius).SetTrigger(true);
    }
}

RoverModelElement* Assemble(const RoverPartDataItem& record) {
    const std::optional<JsonReader> document = Document(record);
    if (!document || !(*document)["garage"].IsPresent()) return nullptr;
    const JsonReader garage = (*document)["garage"];
    const std::vector<Vec2> outline = ReadPoints(garage["outline"].Required());

    const PartTemplate part(record, *document, PartTemplate::Use::Garage);
    Object& root = part.Root();
    RoverModelElement::Settings settings;
    settings.PartDataItem = &record;
    settings.CenterOfElement = CenterOfElement(record);
    settings.RotationCenterOfElement = RotationCentre(RoverModelElement::CellsOf(outline));
    settings.Mass = MainBodyMass(*document);
    AddModel(part, settings);

    Object& polygon = root.AddChild("Outline");
    polygon.SetLayer(Presets::LayerPresets::RoverModelElement);
    // This collider on this layer is what RoverConstructor::CheckCrossingRME looks for. As a
    // trigger it reports overlaps without pushing parts apart.
    settings.PartPolygon = polygon.Add<PolygonCollider>(outline);
    settings.PartPolygon->SetTrigger(true);

    AddConnectionPoints(root, ReadPoints(garage["connections"]));
    // The integer division drops the remainder, so orders 100 to 199 all share step 1.
    root.Add<SortingGroup>(Presets::SortingPresets::kConstructor, (*document)["order"].Int() / kOrdersPerStep);
    return &root.Add<RoverModelElement>(std::move(settings));
}

}  // namespace

const RoverModelElement* Garage(const RoverPartDataItem& part) {
    // A reference into the map, so the assignment below stores the result. A part without a garage
    // section leaves a null entry and is tried again at the next call.
    Ref<RoverModelElement>& made = PerRun<GarageTemplates>().byPart[&part];
    if (!made) made = Assemble(part);
    return made;
}

}  // namespace Quarn::PartTemplates

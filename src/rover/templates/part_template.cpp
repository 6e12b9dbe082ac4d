/*
 * Builds a part's template object from its JSON document, for the garage, the race or the ghost.
 * The constructor goes through the nodes three times, to create them, to link them and to fit out
 * the gauges, and the map from name to object carries them from one pass to the next. The use
 * decides the layers and whether a gauge is animated. Drawing orders are handed out in the order
 * of the document, from one running counter.
 */
#include "rover/templates/part_template.h"

#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "data/catalogue/rover_part_data_item.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "rover/parts/battery_view.h"
#include "rover/parts/sprite_rotator_by_2_points.h"
#include "rover/pilot/pilot_template.h"
#include "rover/race/rover_physics_element.h"

namespace Quarn {

using namespace Engine;
using namespace Presets;

namespace {

int LayerOf(PartTemplate::Use use) {
    if (use == PartTemplate::Use::Garage) return LayerPresets::RoverModelElement;
    return use == PartTemplate::Use::Race ? LayerPresets::RoverPhysicParts : LayerPresets::RoverShadowElement;
}

/// Keeps a sprite that hangs down from its pivot spanned between where it is now and `end`.
void StretchToward(SpriteRenderer& sprite, Object& end) {
    Object& node = sprite.Owner();
    Object& start = node.Parent()->AddChild(node.Name() + "_start");
    // Marks the fixed end beside the node, under the same parent, so that it does not turn when
    // the node does.
    start.SetPosition(node.Position());

    // The rotator points the node's up axis at the end, so the picture is turned round to follow it.
    sprite.SetFlipX(true);
    sprite.SetFlipY(true);
    const Vec2 span(end.Position() - start.Position());
    // An end 3 units to the right has an angle of 0, so the node turns to -90 and its up axis
    // points right. The sprite's height becomes 3 and its width stays.
    node.SetAngle(AngleOf(span) - 90);
    sprite.SetSize({sprite.Size().x, glm::length(span)});

    auto& rotator = node.Add<FX::SpriteRotatorBy2Points>();
    rotator.targetObject1 = start;
    rotator.targetObject2 = end;
    rotator.spriteForScale = sprite;
    rotator.translateObject = false;
}

/// A battery's gauge: its child nodes are the segments, which lie in the same cells in every template. Only the race's
/// follows the rover's charge, so the garage and the ghost show a full battery.
void AddBatteryGauge(Object& gauge, const JsonReader& layout, bool races) {
    // A gauge has its segments as children only once their "parent" entries are followed, so this
    // must run after the linking pass.
    const std::vector<Object*> segments = gauge.Children();
    const Vec2 cell = layout["cell"].Required().Vector();
    ArrangeBatterySegments(segments, cell.x, cell.y, layout["columns"].Int());
    if (!races) return;
    for (Object* segment : segments) {
        if (layout["blink"].Bool()) {
            segment->Add<PingPongAnimation>();
        } else {
            segment->Add<FadeAnimation>();
        }
    }
    gauge.Add<UI::BatteryViewRover>();
}

}  // namespace

PartTemplate::PartTemplate(const Data::DataItem::RoverPartDataItem& record, JsonReader document, Use use)
    : _record(record),
      _document(std::move(document)),
      _use(use),
      _root(Object::CreateTemplate(record.ID())),
      _nextOrder(_document["order"].Int()) {
    _root.SetLayer(LayerOf(use));
    const std::vector<JsonReader> nodes = _document["nodes"].Items();
    for (const JsonReader& node : nodes) AddNode(node);
    // A node may name one further down the list as its parent or its end, so linking waits until
    // all of them exist.
    for (const JsonReader& node : nodes) LinkNode(node);
    for (const JsonReader& node : nodes) {
        if (node["gauge"].IsPresent()) AddBatteryGauge(Node(node["name"].String()), node["gauge"], use == Use::Race);
    }
}

void PartTemplate::AddNode(const JsonReader& node) {
    const std::string name = node["name"].Required().String();
    // An empty name fails here too, because FindNode answers it with the root.
    if (FindNode(name)) node["name"].Fail("there is a node of that name already");
    Object& object = *_nodes.Add(name, &_root.AddChild(name));
    object.SetLocalPosition(node["at"].Vector());
    object.SetLocalAngle(node["angle"].Float());
    object.SetActive(!node["hidden"].Bool());
    if (node["sprite"].IsPresent()) {
        // With an "order" of 10, a first node with both a sprite and a line takes 10 and 11, and
        // the next node goes on from 12.
        _sprites.emplace_back(object.Add<SpriteRenderer>(Art(node["sprite"].String()), SortingLayer(), _nextOrder++));
        if (node["glass"].Bool()) _glass.push_back(_sprites.back());
    }
    if (node["line"].IsPresent()) {
        const JsonReader line = node["line"];
        // In the node's frame, so that a band whose points stand still moves with its part.
        auto& band = object.Add<LineRenderer>(Art(line["sprite"].Required().String()), line["width"].Required().Float(),
                                              Space::Local);
        band.SetLoop(line["loop"].Bool());
        band.SetSorting(SortingLayer(), _nextOrder++);
    }
    if (node["pilot"].Bool()) {
        AddPilotFigure(object, PilotPose::Seated, SortingLayer(), _nextOrder);
        // Skips the orders set aside for the pilot's figure, so that later nodes do not share
        // them.
        _nextOrder += kPilotOrders;
    }
}

void PartTemplate::LinkNode(const JsonReader& node) {
    const std::string name = node["name"].String();
    // Has to come before the reach, because StretchToward puts its start marker under the parent
    // that the node has at that moment.
    if (node["parent"].IsPresent()) Node(name).SetParent(&Node(node["parent"].String()));
    if (node["reach"].IsPresent()) StretchToward(Get<SpriteRenderer>(name), Node(node["reach"].String()));
    if (node["line"].IsPresent()) {
        Object& band = Node(name);
        std::vector<Vec2> points;
        for (const std::string& through : node["line"]["through"].Strings()) {
            // Brings the node's world position into the band's frame. For a band at (4, 0),
            // neither turned nor scaled, a node at (5, 2) becomes the point (1, 2).
            points.emplace_back(band.InverseTransformPoint(Node(through).Position()));
        }
        Get<LineRenderer>(name).SetPoints(std::move(points));
    }
}

Object* PartTemplate::FindNode(const std::string& name) const {
    // The empty name stands for the root. An unknown name gives null, which Node turns into a
    // failure of the document.
    return name.empty() ? &_root : _nodes.ValueOr(name);
}

Object& PartTemplate::Node(const std::string& name) const {
    Object* node = FindNode(name);
    if (!node) _document.Fail("there is no node \"" + name + "\"");
    return *node;
}

Physics::RoverPhysicsElement& PartTemplate::Element() const {
    return Get<Physics::RoverPhysicsElement>();
}

Sprite PartTemplate::Art(const std::string& name) const {
    // An "art" of "wheel" and a name of "rim" give "wheel/rim".
    return Sprite::Find(_document["art"].Required().String() + "/" + name);
}

const char* PartTemplate::SortingLayer() const {
    // The garage and the race draw on the same sorting layer.
    return _use == Use::Ghost ? SortingPresets::kGhost : SortingPresets::kRover;
}

Object& PartTemplate::AddPieces(std::string name, const JsonReader& pieces) const {
    // This object and its pieces stay out of the node map, so their names may repeat those of
    // nodes, and FindNode does not return them.
    Object& parent = _root.AddChild(std::move(name));
    parent.SetActive(false);
    parent.SetLayer(LayerPresets::BrokenRoverPhysicParts);
    for (const JsonReader& entry : pieces.Items()) {
        const std::string sprite = entry["sprite"].Required().String();
        Object& piece = parent.AddChild(sprite);
        piece.SetLocalPosition(entry["at"].Vector());
        piece.Add<SpriteRenderer>(Art(sprite), SortingLayer(), FrontOrder());
        piece.Add<Body>();
        piece.Add<PolygonCollider>(ReadPoints(entry["polygon"].Required()));
    }
    return parent;
}

std::vector<Vec2> ReadPoints(const JsonReader& points) {
    std::vector<Vec2> read;
    // Keeps the document's order, on which the outline of a polygon depends.
    for (const JsonReader& point : points.Items()) read.push_back(point.Vector());
    return read;
}

Curve ReadCurve(const JsonReader& points) {
    // A missing entry gives the default curve, while a list that is present but empty still goes
    // to Linear.
    return points.IsPresent() ? Curve::Linear(ReadPoints(points)) : Curve();
}

}  // namespace Quarn

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/json_reader.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/object.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::Data::DataItem {
class RoverPartDataItem;
}

namespace Quarn::Physics {
class RoverPhysicsElement;
}

namespace Quarn {

/// One template of a part while it is being put together: its objects by name, and the document that describes it (see
/// docs/parts.md). Keep `Ref`s to what it holds, never the template itself.
class PartTemplate {
public:
    enum class Use { Garage, Race, Ghost };

    /// Makes the document's nodes, which look the same in all three uses.
    PartTemplate(const Data::DataItem::RoverPartDataItem& record, Engine::JsonReader document, Use use);

    Use UsedFor() const { return _use; }
    const Data::DataItem::RoverPartDataItem& Record() const { return _record; }
    const Engine::JsonReader& Document() const { return _document; }
    /// What the part's kinds read: "settings" in the section "race".
    Engine::JsonReader Settings() const { return _document["race"]["settings"]; }

    /// Its origin is the centre of the part's cells.
    Engine::Object& Root() const { return _root; }
    /// The empty name is the root. Null for an unknown one.
    Engine::Object* FindNode(const std::string& name) const;
    /// These two throw a `DocumentError` for what is not there.
    Engine::Object& Node(const std::string& name) const;
    template <class T>
    T& Get(const std::string& node = {}) const {
        T* found = Node(node).Get<T>();
        if (!found) _document.Fail("the node \"" + node + "\" lacks a component that the part needs");
        return *found;
    }
    /// Only in a race template.
    Physics::RoverPhysicsElement& Element() const;

    /// Those of the nodes, from back to front, hidden or not. The pilot's and the broken pieces' are not among them.
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Sprites() const { return _sprites; }
    /// Those of them that are see-through glass, such as a cockpit's dome.
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Glass() const { return _glass; }
    /// A picture from the part's own art folder.
    Engine::Sprite Art(const std::string& name) const;
    const char* SortingLayer() const;
    /// A sorting order in front of all of the part's sprites.
    int FrontOrder() const { return _nextOrder; }

    /// Makes a list of pieces, each a sprite, a body and a collider, under a new inactive child of the root.
    Engine::Object& AddPieces(std::string name, const Engine::JsonReader& pieces) const;

private:
    void AddNode(const Engine::JsonReader& node);
    void LinkNode(const Engine::JsonReader& node);

    const Data::DataItem::RoverPartDataItem& _record;
    Engine::JsonReader _document;
    Use _use;
    Engine::Object& _root;
    Engine::OrderedMap<std::string, Engine::Object*> _nodes;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _glass;
    int _nextOrder = 0;
};

/// From `[[x, y], ...]`.
std::vector<Engine::Vec2> ReadPoints(const Engine::JsonReader& points);
/// Straight lines through `[[time, value], ...]`. Without keys when the place is absent.
Engine::Curve ReadCurve(const Engine::JsonReader& points);

}  // namespace Quarn

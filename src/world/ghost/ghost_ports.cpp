/*
 * Implements the ports through which player progress and part templates reach the ghost system.
 * Stop requests go to the replay controller if there is one and are dropped otherwise.
 * AddShadowItems reads the ghost section of a part and looks up each entry's kind in a table of
 * small functions, which add the matching component to the node that the entry names.
 */
#include "world/ghost/ghost_ports.h"

#include "rover/templates/part_template.h"
#include "world/ghost/replay_controller.h"
#include "world/ghost/rover_shadow_decorations.h"
#include "world/ghost/rover_shadow_items.h"

namespace Quarn::ReplaySystem {

using namespace Engine;

namespace {

/// One entry of a part's "ghost" section, and the node that it goes on.
struct ItemEntry {
    const PartTemplate& part;
    JsonReader entry;
    // Found through the two members above, so it has to stay below them: members are initialised
    // in the order of their declaration, and an ItemEntry is made from just a part and an entry.
    Object& node = part.Node(entry["node"].String());

    template <class Item, class... Arguments>
    void Add(Arguments... arguments) const {
        // An item on the root gets a null parent; an item on any other node gets the root as its
        // parent.
        node.Add<Item>(&node == &part.Root() ? nullptr : &part.Root(), std::move(arguments)...);
    }
    /// Null when the key is left out.
    Object* Node(const char* key) const { return entry[key].IsPresent() ? &part.Node(entry[key].String()) : nullptr; }
    std::vector<Ref<Object>> Nodes(const char* key) const {
        std::vector<Ref<Object>> nodes;
        for (const std::string& name : entry[key].Strings()) nodes.emplace_back(part.Node(name));
        return nodes;
    }
    std::vector<Ref<SpriteRenderer>> Sprites(const char* key) const {
        std::vector<Ref<SpriteRenderer>> sprites;
        for (const std::string& name : entry[key].Strings()) sprites.emplace_back(part.Get<SpriteRenderer>(name));
        return sprites;
    }
    bool IsOnGhost() const { return part.UsedFor() == PartTemplate::Use::Ghost; }
    LineRenderer& Line() const { return part.Get<LineRenderer>(entry["node"].String()); }
};

const OrderedMap<std::string, void (*)(const ItemEntry&)> kItemKinds{
    {"base", [](const ItemEntry& e) { e.Add<RoverShadowBaseItem>(); }},
    {"airbag", [](const ItemEntry& e) { e.Add<RoverShadowAirbagItem>(e.Sprites("sprites")); }},
    {"propeller", [](const ItemEntry& e) { e.Add<RoverShadowPropellerItem>(e.Node("propeller")); }},
    {"wheels", [](const ItemEntry& e) { e.Add<RoverShadowSimpleWheelItem>(e.Nodes("wheels")); }},
    {"hub", [](const ItemEntry& e) { e.Add<RoverShadowWheelWithHubItem>(e.Nodes("wheels"), e.Node("hub")); }},
    {"toggle", [](const ItemEntry& e) { e.Add<RoverShadowToggleItem>(e.Node("on"), e.Node("off")); }},
    {"chain",
     [](const ItemEntry& e) {
         // Chain and track items are plain components that record nothing. They go straight onto
         // the node, without a parent, and only on a ghost.
         if (e.IsOnGhost())
             e.node.Add<RoverShadowChainItem>(e.Line(), e.entry["speed"].Int(RoverShadowChainItem::kDefaultSpeed));
     }},
    {"track",
     [](const ItemEntry& e) {
         const float multiplier = e.entry["rotationMultiplier"].Float(RoverShadowTrackItem::kDefaultRotationMultiplier);
         if (e.IsOnGhost()) e.node.Add<RoverShadowTrackItem>(&e.Line(), e.Node("wheel"), e.Nodes("points"), multiplier);
     }},
};

}  // namespace

void GhostRecorder::StopRecording(bool keep) {
    if (const auto replays = ReplayController::Find()) replays->StopRecording(keep);
}

void RoverGhosts::AddShadowItems(const PartTemplate& part) {
    for (const JsonReader& entry : part.Document()["ghost"]["items"].Items()) {
        const auto add = kItemKinds.ValueOr(entry["kind"].String());
        // A kind outside the table gives a null function, so Fail has to leave this method before
        // the call below.
        if (!add) entry["kind"].Fail("there is no such kind of ghost item");
        add({part, entry});
    }
}

void RoverGhosts::StopPlayer() {
    if (const auto replays = ReplayController::Find()) replays->StopPlayer();
}

}  // namespace Quarn::ReplaySystem

/*
 * Turns a sortable's layer, order and depth into sort keys, preceded by those of the groups around
 * it. Each sortable caches its layer index and nearest group with the generation they were looked
 * up in. New layers, or a group starting or stopping, raise the shared generation, and
 * AppendSortKeys then looks both up again when next called.
 */
#include "engine/draw/sorting.h"

#include <algorithm>
#include <set>

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

struct Sorting {
    int IndexOf(const std::string& name) {
        const auto found = std::ranges::find(layers, name);
        if (found != layers.end()) return static_cast<int>(found - layers.begin());
        // An unlisted layer yields -1, behind index 0. Each bad name is logged once, and none
        // before layers are set.
        if (!layers.empty() && name != kDefaultSortingLayer && reported.insert(name).second) {
            Log::Error("There is no sorting layer \"" + name + "\"");
        }
        return -1;
    }

    std::vector<std::string> layers;
    std::set<std::string> reported;
    /// Counts the changes after which everything must look up its layer and group again.
    int generation = 0;
};

}  // namespace

void SetSortingLayers(std::vector<std::string> names) {
    PerRun<Sorting>().layers = std::move(names);
    ++PerRun<Sorting>().generation;
}

void Sortable::SetSortingLayer(std::string name) {
    _layer = std::move(name);
    // A fresh Resolved has generation -1, which differs from a counter that starts at 0, so the
    // next AppendSortKeys must look up again.
    _resolved = Resolved();
}

void Sortable::SetSorting(std::string layer, int order) {
    SetSortingLayer(std::move(layer));
    _order = order;
}

void Sortable::AppendSortKeys(std::vector<SortKey>& keys) const {
    Sorting& sorting = PerRun<Sorting>();
    if (_resolved.generation != sorting.generation) {
        _resolved = Resolved{sorting.generation, sorting.IndexOf(_layer), FindGroup()};
    }
    if (_resolved.group) _resolved.group->AppendSortKeys(keys);
    keys.push_back({_resolved.layer, _order, -Owner().Position().z, InstanceId()});
}

void Sortable::OnObjectChanged(ObjectChange change) {
    if (change != ObjectChange::Transform && change != ObjectChange::Children) _resolved = Resolved();
}

const SortingGroup* Sortable::FindGroup() const {
    // A group starts its search at its parent; otherwise it would find itself and AppendSortKeys
    // would recurse without end.
    const bool isGroup = dynamic_cast<const SortingGroup*>(this) != nullptr;
    for (const Object* object = isGroup ? Owner().Parent() : &Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<SortingGroup>();
        if (group && group->IsRunning()) return group;
    }
    return nullptr;
}

void SortingGroup::OnEnable() {
    ++PerRun<Sorting>().generation;
}

void SortingGroup::OnDisable() {
    ++PerRun<Sorting>().generation;
}

}  // namespace Engine

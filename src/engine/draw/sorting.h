#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class SortingGroup;

/// The layer of everything that names no other. Unless it is listed, it lies behind all the rest.
inline constexpr const char* kDefaultSortingLayer = "Default";

/// Names the sorting layers from back to front. From then on, drawing on any other layer is logged as an error.
void SetSortingLayers(std::vector<std::string> names);

/// A place in the order of drawing. Lower comes first, and so lies behind.
struct SortKey {
    int layer = 0;
    int order = 0;
    /// Minus the world z.
    float nearness = 0;
    /// Of equals, the older lies behind.
    int instance = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// What renderers and sorting groups share: they are drawn by sorting layer, then by order, then from high z to low.
class Sortable : public Component {
public:
    const std::string& SortingLayer() const { return _layer; }
    void SetSortingLayer(std::string name);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }
    void SetSorting(std::string layer, int order);

    /// Appends the keys of the groups around this, outermost first, and then its own.
    void AppendSortKeys(std::vector<SortKey>& keys) const;

protected:
    void OnObjectChanged(ObjectChange change) override;

private:
    /// Holds until the layers, any group or the ancestry changes.
    struct Resolved {
        int generation = -1;
        int layer = 0;
        const SortingGroup* group = nullptr;
    };

    const SortingGroup* FindGroup() const;

    std::string _layer = kDefaultSortingLayer;
    int _order = 0;
    mutable Transient<Resolved> _resolved;
};

/// Has the renderers on and below its object drawn together, at its own place in the order. Their own layers and
/// orders then count only among themselves. Groups nest.
class SortingGroup : public Sortable {
public:
    explicit SortingGroup(std::string layer = kDefaultSortingLayer, int order = 0) {
        SetSorting(std::move(layer), order);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

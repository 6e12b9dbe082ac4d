/*
 * Keeps the renderers in a packed array without order, where each knows its own slot, and finds
 * those that a rectangle shows. `Add` and `MarkStale` leave an entry stale, and the next `Visible`
 * works out its bounds and layer, so several changes in between cost one refresh.
 */
#include "engine/draw/render_index.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

void SortBackToFront(std::vector<const Renderer*>& renderers) {
    struct Item {
        const Renderer* renderer;
        std::ptrdiff_t firstKey;
        std::ptrdiff_t endKey;
    };
    std::vector<SortKey> keys;
    std::vector<Item> items;
    for (const Renderer* renderer : renderers) {
        const std::ptrdiff_t first = std::ssize(keys);
        renderer->AppendSortKeys(keys);
        items.push_back({renderer, first, std::ssize(keys)});
    }
    // The ranges are held as indices because `keys` may move while it grows; its start is taken
    // only now that it is complete.
    std::ranges::sort(items, [key = keys.begin()](const Item& a, const Item& b) {
        return std::lexicographical_compare(key + a.firstKey, key + a.endKey, key + b.firstKey, key + b.endKey);
    });
    std::ranges::transform(items, renderers.begin(), &Item::renderer);
}

}  // namespace

void RenderIndex::Add(Renderer& renderer) {
    renderer._slot.emplace(_entries.size());
    _entries.push_back({.renderer = &renderer});
}

void RenderIndex::Remove(Renderer& renderer) {
    const std::size_t slot = renderer._slot.value();
    _entries[slot] = _entries.back();
    _entries[slot].renderer->_slot.emplace(slot);
    _entries.pop_back();
    // Comes last, because a renderer in the last slot is moved onto itself and has its slot set
    // again above.
    renderer._slot.reset();
}

void RenderIndex::MarkStale(const Renderer& renderer) {
    _entries[*renderer._slot].stale = true;
}

std::vector<const Renderer*> RenderIndex::Visible(const Rect& area, std::uint32_t layers) {
    std::vector<const Renderer*> visible;
    for (Entry& entry : _entries) {
        if (entry.stale) {
            const Renderer& renderer = *entry.renderer;
            Log::Guard([&] { entry.bounds = renderer.Bounds(); });
            // A bit of 0 matches no mask, which hides the renderer from every query; layer 3 gives
            // 8.
            entry.layerBit = renderer._seenByCameras ? 1u << renderer.Owner().Layer() : 0;
            entry.stale = false;
        }
        if ((entry.layerBit & layers) && entry.bounds.Overlaps(area)) visible.push_back(entry.renderer);
    }
    SortBackToFront(visible);
    return visible;
}

}  // namespace Engine

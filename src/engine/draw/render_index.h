#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Renderer;

/// The running renderers with their last known bounds, packed so that a camera can pass over thousands of them in
/// microseconds, without touching any that it does not see.
class RenderIndex {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void MarkStale(const Renderer& renderer);

    /// Those on the given object layers that reach into `area`, from back to front.
    std::vector<const Renderer*> Visible(const Rect& area, std::uint32_t layers);

private:
    struct Entry {
        Rect bounds;
        std::uint32_t layerBit = 0;
        bool stale = true;
        Renderer* renderer = nullptr;
    };

    std::vector<Entry> _entries;
};

}  // namespace Engine

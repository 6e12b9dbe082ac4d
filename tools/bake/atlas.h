#pragma once

#include <vector>

#include "drawing.h"

namespace Bake {

/// One texture, and where its drawings lie on it.
struct Page {
    struct Entry {
        const Drawing* drawing;
        Engine::Pixels corner;
    };

    /// Each drawing's edge is continued into its padding, so that filtering never pulls in a neighbour.
    Engine::Picture Compose() const;

    Engine::Pixels size;
    std::vector<Entry> entries;
    /// 0 when one drawing fills the page.
    int padding = 0;
    int repeatingAxes = 0;
};

/// Packs drawings onto pages that refer to them. One that repeats or is very large gets a page of its own.
std::vector<Page> Pack(const std::vector<Drawing>& drawings);

}  // namespace Bake

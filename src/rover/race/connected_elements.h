#pragma once

#include <algorithm>
#include <vector>

namespace Quarn {

/// `root` and all that can be reached from it, breadth first, over links that both of their ends have.
/// `neighbours(element)` returns a collection of elements.
template <class T, class Neighbours>
std::vector<T> GetAllConnectedElements(T root, Neighbours neighbours) {
    const auto holds = [](const auto& elements, const T& element) {
        return std::ranges::find(elements, element) != std::ranges::end(elements);
    };
    std::vector<T> reached{root};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const T current = reached[next];
        for (const T& neighbour : neighbours(current)) {
            if (!holds(reached, neighbour) && holds(neighbours(neighbour), current)) reached.push_back(neighbour);
        }
    }
    return reached;
}

}  // namespace Quarn

/*
 * Picks the children of a container that may serve as views, and builds the set-up step that each
 * new copy goes through.
 */
#include "ui/lists/collection_instantiator.h"

#include <algorithm>

#include "engine/base/format.h"

namespace Quarn::CollectionInstantiator::Detail {

using namespace Engine;

std::vector<Object*> UsableChildren(const Object& container, const std::vector<Object*>& ignored) {
    std::vector<Object*> children = container.Children();
    std::erase_if(children, [&](Object* child) { return std::ranges::count(ignored, child) > 0; });
    if (children.empty()) {
        throw std::invalid_argument(
            Format("Container {0} is empty. Need at least one child element.", container.Name()));
    }
    return children;
}

std::function<void(Object&)> NumberAndShow(std::size_t index) {
    return [index](Object& copy) {
        // The number is appended to whatever name the copy starts with: with index 3, "Card"
        // becomes "Card3".
        copy.SetName(copy.Name() + std::to_string(index));
        copy.SetActive(true);
    };
}

}  // namespace Quarn::CollectionInstantiator::Detail

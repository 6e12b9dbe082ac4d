/*
 * Keeps one map from full name to `ClassInfo`, which `Add` fills and `Find` searches.
 */
#include "sdk/channels/class_registry.h"

#include <map>

#include "engine/runtime.h"

namespace Lumo::ClassRegistry {

namespace {

auto& Classes() {
    return Engine::PerRun<std::map<std::string, ClassInfo, std::less<>>>();
}

}  // namespace

void Add(ClassInfo type) {
    // Copied before the move, because moving `type` could leave its name empty before the key is
    // built.
    const std::string name = type.FullName;
    Classes().emplace(name, std::move(type));
}

const ClassInfo* Find(std::string_view fullName) {
    const auto found = Classes().find(fullName);
    return found == Classes().end() ? nullptr : &found->second;
}

}  // namespace Lumo::ClassRegistry

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Lumo {

class BaseSdk;

/// A class that only some builds have. It is either a channel SDK or a component.
struct ClassInfo {
    std::string FullName;
    std::function<std::unique_ptr<BaseSdk>()> CreateSdk;
    std::function<void(Engine::Object&)> AddComponent;
};

/// Finds such classes by name. A build adds those that it has while it is wired.
namespace ClassRegistry {

/// Of two with the same name, the first stays.
void Add(ClassInfo type);
/// Null when there is none.
const ClassInfo* Find(std::string_view fullName);

template <class Sdk>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the entry, which the check misses here.
void AddSdk(std::string fullName) {
    Add({.FullName = std::move(fullName), .CreateSdk = [] { return std::make_unique<Sdk>(); }});
}

}  // namespace ClassRegistry
}  // namespace Lumo

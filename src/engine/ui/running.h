#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// The object's first `T` that is enabled and active, or null.
template <class T>
T* FindRunning(const Object& object) {
    for (const auto& component : object.Components()) {
        if (T* found = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
    }
    return nullptr;
}

/// `visit` may add and remove components.
template <class T, class Visit>
void ForEachRunning(const Object& object, Visit visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (T* found = component->IsRunning() ? dynamic_cast<T*>(component) : nullptr) visit(*found);
    }
}

}  // namespace Engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/operation.h"

/// Named groups of objects that come and go together. Several can be loaded at once.
namespace Engine::Scenes {

enum class LoadMode { Alone, Additive };

/// `fill` creates the scene's objects. None of them is active until it returns.
void Register(const std::string& name, std::function<void()> fill);
/// `LoadMode::Alone` unloads the others first. Throws for a name that is not registered.
void Load(const std::string& name, LoadMode mode);
void Unload(const std::string& name);
Operation LoadAsync(std::string name, LoadMode mode);
Operation UnloadAsync(std::string name);

bool IsLoaded(const std::string& name);
/// In the order they were loaded.
std::vector<std::string> LoadedNames();
/// The scene that takes new objects without a parent: the first one loaded, until another is chosen.
std::string ActiveName();
/// These two throw when the scene is not loaded.
void SetActive(const std::string& name);
void MoveObject(Object& object, const std::string& name);

/// The objects without a parent, in all scenes.
std::vector<Object*> TopObjects();
/// The first active object of that name.
Object* FindObject(std::string_view name);

/// Searches every object, so keep the result.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const Object* top : TopObjects()) {
        if (inactive == Inactive::Skip && !top->IsActive()) continue;
        const std::vector<T*> found = top->GetAllInChildren<T>(inactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    for (const Object* top : TopObjects()) {
        if (inactive == Inactive::Skip && !top->IsActive()) continue;
        if (T* found = top->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

}  // namespace Engine::Scenes

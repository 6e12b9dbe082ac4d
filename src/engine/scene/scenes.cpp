/*
 * Loads, unloads and searches scenes by name on top of the run's World. Register stores a function
 * that fills a scene, and Load passes it to the World. Each scene is itself an Object, and its
 * children are the top objects that searches start from. The async forms run the same calls
 * through Operation::NextFrame.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

#include "engine/base/ordered_map.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"

namespace Engine::Scenes {
namespace {

struct Registry {
    OrderedMap<std::string, std::function<void()>> fillers;
};

Object& LoadedScene(const std::string& name) {
    if (Object* scene = PerRun<World>().FindScene(name)) return *scene;
    throw std::invalid_argument("The scene \"" + name + "\" is not loaded");
}

// Depth first, an object before its children. An inactive object hides its whole subtree from the
// search.
Object* FindActive(Object& object, std::string_view name) {
    if (!object.IsActive()) return nullptr;
    Object* found = object.Name() == name ? &object : nullptr;
    for (int i = 0; !found && i < object.ChildCount(); ++i) found = FindActive(object.Child(i), name);
    return found;
}

}  // namespace

// Registering a name again replaces its earlier function.
void Register(const std::string& name, std::function<void()> fill) {
    PerRun<Registry>().fillers[name] = std::move(fill);
}

void Load(const std::string& name, LoadMode mode) {
    // Looked up before anything is removed, so an unknown name leaves the loaded scenes alone. The
    // copy stays valid even if the function registers its own name again while running.
    const std::function<void()> fill = PerRun<Registry>().fillers.at(name);
    auto& world = PerRun<World>();
    if (mode == LoadMode::Alone) {
        for (Object* scene : world.LoadedScenes()) world.RemoveScene(*scene);
    }
    world.AddScene(name, fill);
}

// Does nothing for a scene that is not loaded, unlike SetActive and MoveObject, which throw.
void Unload(const std::string& name) {
    if (IsLoaded(name)) PerRun<World>().RemoveScene(LoadedScene(name));
}

// An unregistered name does not throw here: the exception arises in the queued work and shows as a
// failed operation.
Operation LoadAsync(std::string name, LoadMode mode) {
    return Operation::NextFrame([name = std::move(name), mode] { Load(name, mode); });
}

Operation UnloadAsync(std::string name) {
    return Operation::NextFrame([name = std::move(name)] { Unload(name); });
}

bool IsLoaded(const std::string& name) {
    return PerRun<World>().FindScene(name) != nullptr;
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const Object* scene : PerRun<World>().LoadedScenes()) names.push_back(scene->Name());
    return names;
}

std::string ActiveName() {
    const Object* scene = PerRun<World>().ActiveScene();
    return scene ? scene->Name() : "";
}

void SetActive(const std::string& name) {
    PerRun<World>().SetActiveScene(LoadedScene(name));
}

void MoveObject(Object& object, const std::string& name) {
    World::MoveToScene(object, LoadedScene(name));
}

std::vector<Object*> TopObjects() {
    std::vector<Object*> tops;
    std::vector<Object*> scenes = PerRun<World>().LoadedScenes();
    // Kept comes last, so for equal names FindObject prefers an active object in a loaded scene.
    scenes.push_back(&PerRun<World>().Kept());
    for (const Object* scene : scenes) {
        for (int i = 0; i < scene->ChildCount(); ++i) tops.push_back(&scene->Child(i));
    }
    return tops;
}

Object* FindObject(std::string_view name) {
    for (Object* top : TopObjects()) {
        if (Object* found = FindActive(*top, name)) return found;
    }
    return nullptr;
}

}  // namespace Engine::Scenes

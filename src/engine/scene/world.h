#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// Owns the scenes, calls the components and carries out destruction. The game reaches it through `Object`,
/// `Component` and scenes.h. A scene is a hidden object whose children are the scene's top objects.
class World {
public:
    enum class Pass { FixedUpdate, Update, LateUpdate };

    World();

    /// The loaded scenes in the order they came.
    std::vector<Object*> LoadedScenes() const;
    Object* FindScene(std::string_view name) const;
    /// Fills a new scene while it is inactive, and then activates it.
    void AddScene(std::string name, const std::function<void()>& fill);
    void RemoveScene(Object& scene);
    Object* ActiveScene() const { return _activeScene; }
    void SetActiveScene(Object& scene) { _activeScene = scene; }
    static void MoveToScene(Object& object, Object& scene) { object.MoveUnder(scene, true); }
    Object& Kept() const { return *_kept; }
    Object& Templates() const { return *_templates; }
    Object& HomeOfNewObjects() const;

    /// Puts a running component on the lists of the passes.
    void Enlist(Component& component);
    /// Starts the components that wait for it, then calls the pass on all, in the order they were enabled.
    void Run(Pass pass);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();

    void Doom(Object& object, float delay);
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }
    /// Keeps the memory of something destroyed until the frame ends, since callers up the stack may still use it.
    void Bury(std::unique_ptr<Entity> destroyed) { _buried.push_back(std::move(destroyed)); }
    void DestroyDoomed();
    void DestroyEverything();

private:
    struct DoomedObject {
        Ref<Object> object;
        double due;
    };

    void StartWaiting();
    std::vector<Component*> ActiveComponents() const;

    std::vector<std::unique_ptr<Object>> _scenes;
    std::unique_ptr<Object> _kept;
    std::unique_ptr<Object> _templates;
    Ref<Object> _activeScene;
    Ref<Object> _sceneBeingFilled;

    std::vector<Ref<Component>> _waitingToStart;
    std::array<std::vector<Ref<Component>>, 3> _passes;
    std::vector<DoomedObject> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Entity>> _buried;
};

}  // namespace Engine

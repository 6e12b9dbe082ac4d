/*
 * Keeps the scenes, runs the component callbacks and destroys in two stages. Running components
 * are enlisted once for each pass they use, and Run starts the waiting ones before it calls the
 * pass. Doom only notes what is to go; DestroyDoomed later destroys it and then frees the buried
 * memory. Callbacks may create, enable or destroy things at any point, so the lists are swapped
 * out or walked by index.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace Engine {

World::World() : _kept(new Object("kept")), _templates(new Object("templates")) {
    // The templates root is not refreshed, so it stays inactive, like a scene still being filled.
    _kept->RefreshActive();
}

std::vector<Object*> World::LoadedScenes() const {
    std::vector<Object*> scenes;
    scenes.reserve(_scenes.size());
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    return scenes;
}

Object* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find_if(_scenes, [&](const auto& scene) { return scene->Name() == name; });
    return found == _scenes.end() ? nullptr : found->get();
}

void World::AddScene(std::string name, const std::function<void()>& fill) {
    Object& scene = *_scenes.emplace_back(new Object(std::move(name)));
    if (!_activeScene) _activeScene = scene;
    // The outer scene is put back afterwards, so a fill that adds another scene goes on filling
    // its own.
    const Ref<Object> outer = std::exchange(_sceneBeingFilled, scene);
    Log::Guard(fill);
    _sceneBeingFilled = outer;
    scene.RefreshActive();
}

void World::RemoveScene(Object& scene) {
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Object>::get);
    if (place == _scenes.end()) return;
    // Burying takes over ownership, so the reference outlives the erase and DestroyNow can still
    // use it.
    Bury(std::move(*place));
    _scenes.erase(place);
    // What the dying components create must not land in the dying scene.
    if (_activeScene == &scene) _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
    scene.DestroyNow();
}

Object& World::HomeOfNewObjects() const {
    if (_sceneBeingFilled) return *_sceneBeingFilled;
    return _activeScene ? *_activeScene : *_kept;
}

void World::Enlist(Component& component) {
    auto& life = component._life;
    if (!life.started) _waitingToStart.emplace_back(component);
    for (std::size_t pass = 0; pass < _passes.size(); ++pass) {
        // The listed flag prevents a second entry, and with it a second call per pass, when a
        // component is switched off and on between two runs.
        if (!life.unused[pass] && !std::exchange(life.listed[pass], true)) _passes[pass].emplace_back(component);
    }
}

void World::StartWaiting() {
    while (!_waitingToStart.empty()) {
        // OnStart may enlist more components. They land in the emptied list and are started by the
        // next round. One that is not running drops out with its started flag unset, so enabling
        // it enlists it again.
        for (Component* component : std::exchange(_waitingToStart, {})) {
            if (!component || !component->IsRunning() || std::exchange(component->_life.started, true)) continue;
            Log::Guard([&] { component->OnStart(); });
        }
    }
}

void World::Run(Pass pass) {
    // In the order of Pass, whose value also indexes the lists and the flags in _life.
    static constexpr std::array kCallbacks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(pass);
    StartWaiting();

    auto& list = _passes[index];
    std::erase_if(list, [&](Component* component) {
        if (!component) return true;
        auto& life = component->_life;
        // Clearing the flag lets Enlist add the component again, at the end: if B of A, B, C is
        // dropped here and enabled later, the order becomes A, C, B.
        life.listed[index] = life.running && !life.unused[index];
        return !life.listed[index];
    });
    // What is enlisted during the pass waits for the next run. Growth may move the list's storage,
    // hence the index instead of an iterator.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->IsRunning() || !component->_life.started) continue;
        Log::Guard([&] { (component->*kCallbacks[index])(); });
    }
}

std::vector<Component*> World::ActiveComponents() const {
    return Scenes::FindAll<Component>();
}

void World::AnnounceFocus(bool focused) {
    for (Component* component : ActiveComponents()) {
        // An earlier callback may have destroyed this one; one that was merely disabled is still
        // told.
        if (!component->IsDestroyed()) Log::Guard([&] { component->OnFocusChanged(focused); });
    }
}

void World::AnnounceQuit() {
    for (Component* component : ActiveComponents()) {
        if (!component->IsDestroyed()) Log::Guard([&] { component->OnQuit(); });
    }
}

void World::Doom(Object& object, float delay) {
    // The delay runs in scaled time: 3 seconds asked for at 12 fall due at 15, and a pause holds
    // them off. A due time of 0 means the next DestroyDoomed.
    _doomedObjects.push_back({object, delay > 0 ? Time::Now() + delay : 0});
}

void World::DestroyDoomed() {
    // An entry whose object is already gone counts as due, so that it is dropped.
    const auto isDue = [](const DoomedObject& doomed) { return !doomed.object || doomed.due <= Time::Now(); };
    // Destruction may ask for more of it.
    while (!_doomedComponents.empty() || std::ranges::any_of(_doomedObjects, isDue)) {
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (component) component->DestroyComponentNow();
        }
        for (const DoomedObject& doomed : std::exchange(_doomedObjects, {})) {
            if (!isDue(doomed)) {
                // Goes into the fresh list, and being not yet due, does not keep the outer loop
                // going.
                _doomedObjects.push_back(doomed);
            } else if (doomed.object) {
                doomed.object->DestroyNow();
            }
        }
    }
    while (!_buried.empty()) std::exchange(_buried, {}).clear();
}

void World::DestroyEverything() {
    while (!_scenes.empty()) RemoveScene(*_scenes.back());
    for (Object* root : {_kept.get(), _templates.get()}) {
        while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1).DestroyNow();
    }
    // Comes last, to carry out what the destruction above has doomed and to free what it has
    // buried.
    DestroyDoomed();
}

}  // namespace Engine

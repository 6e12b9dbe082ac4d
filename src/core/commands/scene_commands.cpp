/*
 * Wraps operations on scenes and objects as commands, so that a queue can order them. Loading, and
 * unloading a scene that is there, wait in a routine that looks at the engine's operation once a
 * frame; the rest act and complete inside `Execute`.
 */
#include "core/commands/scene_commands.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/scene/scenes.h"

namespace CoreToolkit::Command {

using namespace Engine;

namespace {

constexpr std::array<std::string_view, 3> kLoadableScenes = {"uber", "loading", "_root"};

}  // namespace

void AsyncLoadSceneCommand::ExecInternal() {
    if (std::ranges::count(kLoadableScenes, _sceneName) == 0) {
        throw std::out_of_range("AsyncLoadSceneCommand: unknown scene \"" + _sceneName + "\"");
    }
    StartRoutine(Load());
}

Routine AsyncLoadSceneCommand::Load() {
    const Operation load = Scenes::LoadAsync(_sceneName, Scenes::LoadMode::Additive);
    while (!load.IsDone()) {
        // Raised only while the load is unfinished, so a listener may never hear 1 and has to take
        // the end from the completion.
        OnProgressChange.Raise(load.Progress());
        co_await NextFrame();
    }
    NotifyComplete();
}

void UnloadSceneCommand::ExecInternal() {
    if (Scenes::IsLoaded(_sceneName)) {
        StartRoutine(Unload());
    } else {
        NotifyComplete();
    }
}

// `StartRoutine` holds the command while this runs, so `this` outlasts the frames spent waiting.
Routine UnloadSceneCommand::Unload() {
    const Operation unload = Scenes::UnloadAsync(_sceneName);
    while (!unload.IsDone()) co_await NextFrame();
    NotifyComplete();
}

void SetActiveSceneCommand::ExecInternal() {
    Scenes::SetActive(_scene);
    NotifyComplete();
}

void MoveObjectToSceneCommand::ExecInternal() {
    Scenes::MoveObject(*_object, _sceneName);
    NotifyComplete();
}

void SetActiveCommand::ExecInternal() {
    _targetObject->SetActive(_targetStatus);
    NotifyComplete();
}

}  // namespace CoreToolkit::Command

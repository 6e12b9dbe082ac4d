#pragma once

#include <string>

#include "core/commands/command.h"
#include "engine/scene/object.h"
#include "engine/scene/operation.h"

namespace CoreToolkit::Command {

/// Loads "_root", "uber" or "loading" beside the scenes that are there. Any other name throws from `Execute`.
class AsyncLoadSceneCommand : public BaseCommand {
public:
    explicit AsyncLoadSceneCommand(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    /// The loaded fraction, once a frame until the load is done.
    Engine::Event<float> OnProgressChange;

protected:
    void ExecInternal() override;

private:
    Engine::Routine Load();

    std::string _sceneName;
};

/// Completes at once when the scene is not loaded.
class UnloadSceneCommand : public BaseCommand {
public:
    explicit UnloadSceneCommand(std::string sceneName) : _sceneName(std::move(sceneName)) {}

protected:
    void ExecInternal() override;

private:
    Engine::Routine Unload();

    std::string _sceneName;
};

/// Chooses the scene in which new objects are created.
class SetActiveSceneCommand : public BaseCommand {
public:
    explicit SetActiveSceneCommand(std::string scene) : _scene(std::move(scene)) {}

protected:
    void ExecInternal() override;

private:
    std::string _scene;
};

/// Moves an object to the top of a loaded scene.
class MoveObjectToSceneCommand : public BaseCommand {
public:
    MoveObjectToSceneCommand(Engine::Object& object, std::string sceneName)
        : _object(object), _sceneName(std::move(sceneName)) {}

protected:
    void ExecInternal() override;

private:
    Engine::Ref<Engine::Object> _object;
    std::string _sceneName;
};

/// Switches an object on or off.
class SetActiveCommand : public BaseCommand {
public:
    SetActiveCommand(Engine::Object& targetObject, bool targetStatus)
        : _targetObject(targetObject), _targetStatus(targetStatus) {}

protected:
    void ExecInternal() override;

private:
    Engine::Ref<Engine::Object> _targetObject;
    bool _targetStatus;
};

}  // namespace CoreToolkit::Command

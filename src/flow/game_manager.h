#pragma once

#include <memory>

#include "core/commands/command_groups.h"
#include "core/singletons/mb_singleton.h"

namespace Engine {
class Camera;
}
namespace Quarn::UI {
class FaderController;
}
class LoadingScreen;

/// The root of the application, in the scene "_root". It starts the game's flow, builds the queues that load the menu,
/// owns the time scale, and pauses a race when the window loses the focus.
class GameManager final : public CoreToolkit::MBSingletonDD<GameManager> {
public:
    /// Not started yet. When it completes, the game is in the main menu.
    static std::shared_ptr<CoreToolkit::Command::QueueCommand> LoadMenu(bool isFirstLoad);
    /// Takes everything down, and starts up again.
    static void ReloadGame();
    static void GDPR();
    static void Init();
    static bool IsFirstLaunch();

    /// The physics step follows the scale.
    static void SetTimeScale(float newTimeScale);
    static void SetPause(bool isPaused) { SetTimeScale(isPaused ? 0 : 1); }

    /// For windows that fill the screen.
    void CloseMainCameraRenderer() const;
    void OpenMainCameraRenderer() const;

    /// It comes and goes with the game's scene.
    Engine::Ref<Engine::Camera> MainCamera;
    Engine::Ref<Quarn::UI::FaderController> FaderController;
    Engine::Ref<::LoadingScreen> LoadingScreen;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;
};

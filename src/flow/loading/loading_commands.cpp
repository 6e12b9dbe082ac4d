/*
 * Swaps scenes through the loading scene and reports the progress to the loading screen. Each of
 * the two scene commands builds an inner queue and completes only when that queue does, so an
 * outer queue waits for the whole exchange. The fade and the parallax step are single actions that
 * signal their own completion.
 */
#include "flow/loading/loading_commands.h"

#include "core/commands/scene_commands.h"
#include "core/commands/wait_commands.h"
#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/game_mission_data_item.h"
#include "engine/scene/scenes.h"
#include "flow/game_manager.h"
#include "flow/loading/loading_screen.h"
#include "flow/loading/scene_names.h"
#include "world/camera/background_parallax.h"

namespace Quarn::SceneManagment {

using namespace CoreToolkit::Command;
using CameraManagment::Parallax::BackgroundParallax;

namespace {

constexpr float kSettleTime = 0.5f;
/// The part of a scene's load that fills the bar.
constexpr float kFullBarProgress = 0.9f;

void ShowSceneProgress(float progress) {
    // A progress of 0.45 gives half a bar and 0.9 a full one; the clamp keeps a final 1 from going
    // past the end.
    GameManager::Instance()->LoadingScreen->SetLoadingProgress(Engine::Clamp01(progress / kFullBarProgress));
    ShowLoadingText("加载游戏场景");
}

}  // namespace

void LoadLoadingCommand::ExecInternal() {
    const auto queue = std::make_shared<QueueCommand>();
    queue->Add<AsyncLoadSceneCommand>(SceneNames::kLoading);
    // The names are read now, while the queue is being built, so scenes loaded later are not
    // unloaded. The root scene must stay, as the game manager lives there.
    for (const std::string& scene : Engine::Scenes::LoadedNames()) {
        if (scene != SceneNames::kRoot && scene != SceneNames::kLoading && scene != SceneNames::kGame)
            queue->Add<UnloadSceneCommand>(scene);
    }
    queue->Add<DelayCommand>(kSettleTime);
    queue->AddCompleteHandler([this](ICommand&) { NotifyComplete(); });
    queue->Execute();
}

void LoadUberSceneCommand::ExecInternal() {
    const auto queue = std::make_shared<QueueCommand>();
    auto& load = queue->Add<AsyncLoadSceneCommand>(SceneNames::kUber);
    // Kept in a member because the load outlives this function. The handler at the end of the
    // queue ends it before reporting completion.
    _progress = load.OnProgressChange.Subscribe(ShowSceneProgress);
    // The scene arrives in one piece, with no report in between.
    load.AddCompleteHandler([](ICommand&) { ShowSceneProgress(1); });
    // The new scene becomes the active one before the loading scene is removed.
    queue->Add<SetActiveSceneCommand>(SceneNames::kUber);
    queue->Add<UnloadSceneCommand>(SceneNames::kLoading);
    queue->Add<DelayCommand>(kSettleTime);
    queue->AddCompleteHandler([this](ICommand&) {
        _progress.End();
        NotifyComplete();
    });
    queue->Execute();
}

void SceneFadeCommand::ExecInternal() {
    UI::FaderController& faders = *GameManager::Instance()->FaderController;
    const auto complete = [this] { NotifyComplete(); };
    _isFadeIn ? faders.FadeIn(complete, _faderType) : faders.FadeOut(complete, _faderType);
}

void InitParallaxParamsCommand::ExecInternal() {
    if (const auto* location = _config.GetLocationConfig()) {
        BackgroundParallax::Instance()->SetupProperties(location->LayersSpeedCoeff(), location->LayersAltitudeCoeff());
    }
    // Also reached without a location; otherwise the queue holding this command would wait
    // forever.
    NotifyComplete();
}

}  // namespace Quarn::SceneManagment

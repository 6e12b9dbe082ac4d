/*
 * Loads the current mission's track and background and hands them to the objects that use them.
 * Each command wraps a callback from `ResourcesManager` and reports completion inside it, so the
 * queues move on only once the resource has arrived.
 */
#include "flow/loading/resource_commands.h"

#include "core/commands/command_groups.h"
#include "data/catalogue/game_mission_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "flow/loading/loading_commands.h"
#include "flow/loading/resources_manager.h"
#include "world/camera/background_parallax.h"
#include "world/track/track_controller.h"

namespace Quarn::ResourcesManagment {

using namespace CoreToolkit::Command;
using CameraManagment::Parallax::BackgroundParallax;
using Engine::Object;

void LoadResourcesCommand::ExecInternal() {
    // A current mission must be set by now. The reference is also kept by the parallax command, so
    // the data item has to outlive the queue.
    const auto& mission = *Data::CoreData::BasicUserProgress().CurrentMission()->DataItem;
    const auto queue = std::make_shared<QueueCommand>();
    // Both loads run side by side, and the parallax step waits until the two have finished.
    auto& loads = queue->Add<ParallelCommand>();
    loads.Add<LoadTrackResourcesCommand>(mission.PrefabName());
    loads.Add<LoadBackgroundResourcesCommand>(mission.BackgroundPrefabName());
    queue->Add<SceneManagment::InitParallaxParamsCommand>(mission);
    queue->AddCompleteHandler([this](ICommand&) { NotifyComplete(); });
    queue->Execute();
}

void LoadTrackResourcesCommand::ExecInternal() {
    ResourcesManager::Instance()->LoadTrackAsync(_trackName, [this](Object* track) {
        Track::TrackController::Instance()->SetTrackPrefab(track);
        NotifyComplete();
    });
}

void LoadBackgroundResourcesCommand::ExecInternal() {
    ResourcesManager::Instance()->LoadBackgroundAsync(_backgroundName, [this](Object* background) {
        // A missing background is skipped, yet the command still completes, so that loading does
        // not stall.
        if (background) Engine::Instantiate(*background, &BackgroundParallax::Instance()->Owner());
        NotifyComplete();
    });
}

void UnloadUnusedCommand::ExecInternal() {
    ResourcesManager::Instance()->UnloadUnused([this] { NotifyComplete(); });
}

}  // namespace Quarn::ResourcesManagment

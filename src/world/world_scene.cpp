/*
 * Installs the sorting presets, then builds the camera object and, after it, the track object,
 * each filled by its callback.
 */
#include "world/world_scene.h"

#include "core/presets/sorting_presets.h"
#include "world/camera/background_parallax.h"
#include "world/camera/camera_manager.h"
#include "world/track/track_controller.h"

using namespace Engine;

namespace Quarn {

void BuildWorldScene() {
    Presets::SortingPresets::Install();
    Object::Build("CameraManager", nullptr, [](Object& rig) {
        const auto& cameras = rig.Add<CameraManagment::CameraManager>();
        // The parallax is given the manager's main camera, so the manager must be added first.
        CameraManagment::Parallax::BackgroundParallax::Create(cameras.MainCamera());
    });
    Object::Build("TrackController", nullptr, [](Object& track) { track.Add<Track::TrackController>(); });
}

}  // namespace Quarn

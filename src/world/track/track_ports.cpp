/*
 * Two adapters without state of their own carry the rover's questions to the track and light
 * controllers and its camera requests to the camera manager. Each call looks its target up anew.
 */
#include "world/track/track_ports.h"

#include "rover/ports.h"
#include "world/camera/camera_manager.h"
#include "world/light/light_controller.h"
#include "world/track/track_controller.h"

using namespace Engine;

namespace Quarn::Track {
namespace {

using CameraManagment::CameraManager;

class RoverTrack : public IRoverTrack {
public:
    // Null means either no track or no active checkpoint. Otherwise the pointer leads to the
    // controller's data, not to a copy made here.
    const CheckpointSaveData* ActiveCheckpoint() const override {
        const auto track = TrackController::Find();
        return track && track->HasActiveCheckpoint() ? &track->CPSaveData() : nullptr;
    }
    Vec2 StartTrackPosition() const override { return TrackController::Instance()->StartTrackPosition(); }
    // Without a track the answer is false, the same as for another mode.
    bool IsLevelMode() const override {
        const auto track = TrackController::Find();
        return track && track->CurrentTrackMode() == TrackMode::Level;
    }
    bool IsDay() const override { return LightController::IsDay(); }
};

class RoverCamera : public IRoverCamera {
public:
    void ExplosionCamera() override { CameraManager::Instance()->ExplosionCamera(); }
    void FollowPilot(Object& body) override {
        CameraManager::Instance()->SetCameraTarget(CameraManagment::GameCameras::Pilot, &body);
    }
};

}  // namespace

void WireTrackPorts() {
    RoverTrackPort.Wire<RoverTrack>();
    RoverCameraPort.Wire<RoverCamera>();
}

}  // namespace Quarn::Track

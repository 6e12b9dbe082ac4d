#pragma once

#include <memory>
#include <optional>

#include "core/singletons/mb_singleton.h"
#include "engine/base/curve.h"
#include "engine/reactive/event.h"

namespace Engine {
class Camera;
class CameraBlender;
class UiRect;
class VirtualCamera;
}  // namespace Engine

namespace CoreToolkit {
class CoreToolkitLerp;
}

namespace Quarn::CameraManagment {

enum class GameCameras { None, RoverConstructor, RoverInventory, Race, RaceFinish, Pilot, Repair };

/// Owns the main camera, and chooses which of five virtual cameras steers it. Their framing is in content/camera.json.
class CameraManager : public CoreToolkit::MBSingleton<CameraManager> {
public:
    /// Raised when an explosion starts to shake the picture, for the race screen to flash. It lasts the whole run.
    /// Reads the shipped camera.json as the cameras will, and throws `Log::Fatal`, naming the file and the entry, for
    /// one that lacks what they read.
    static void CheckDocument();
    static Engine::Event<>& ExplosionFlash();
    static bool IsDisableExplosionEffect();
    static void SetIsDisableExplosionEffect(bool disabled);

    Engine::Camera& MainCamera() const;
    bool IsCameraMovingByBlending() const;
    GameCameras CurrentCamera() const { return _currentCamera; }

    /// Throws `std::out_of_range` for `None`.
    void SelectCamera(GameCameras id);
    /// Only for `RoverConstructor`, `Race`, `RaceFinish` and `Pilot`. The inventory's camera goes with the garage's.
    void SetCameraTarget(GameCameras id, Engine::Object* target);
    /// Ends the race camera's way a little past the chosen mission's finish.
    void SetCameraBounds();
    /// Flashes and shakes the race's picture, unless it is shaking already.
    void ExplosionCamera();
    /// Frames the garage so that its grid covers `fakeUiGrid`, scaled, and lays `realGrid` over it.
    void ResizeConstructorCameraByUI(const Engine::UiRect& fakeUiGrid, Engine::UiRect& realGrid, float realGridScale);
    /// Blinds all cameras, or lets them see again.
    void ToggleMainCamera();

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Activate(Engine::VirtualCamera& camera, float blendTime);

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::CameraBlender> _brain;
    Engine::Ref<Engine::VirtualCamera> _raceCamera;
    Engine::Ref<Engine::VirtualCamera> _finishRaceCamera;
    Engine::Ref<Engine::VirtualCamera> _pilotCamera;
    Engine::Ref<Engine::VirtualCamera> _roverConstructorCamera;
    Engine::Ref<Engine::VirtualCamera> _roverInventoryCamera;
    float _rightTrackCameraOffset = 25;
    /// The race camera's size by the smoothed fraction of `_maxRoverSpeed`, which is in km/h.
    Engine::Curve _cameraFovCurve;
    float _maxRoverSpeed = 1;
    /// Metres of shake for each unit of gain.
    float _shakeReach = 0;

    GameCameras _currentCamera = GameCameras::None;
    std::shared_ptr<CoreToolkit::CoreToolkitLerp> _shakeLerp;
    Engine::Subscriptions _shakeHandlers;
    std::optional<float> _cachedSpeedFactor;
    std::optional<float> _cachedCameraFov;
    std::vector<std::pair<Engine::Ref<Engine::Camera>, std::uint32_t>> _cullingMasks;
};

}  // namespace Quarn::CameraManagment

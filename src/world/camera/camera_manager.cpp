/*
 * Builds five virtual cameras from the camera document and keeps one of them active, while the
 * blender on the main camera moves between their views. OnAttach must come first, since OnCreate
 * selects the race camera and OnStart records the layer masks of the cameras found under the main
 * one. In a race, each update turns the rover's speed into the race camera's size, and an
 * explosion drives that camera's noise through a lerp.
 */
#include "world/camera/camera_manager.h"

#include "core/time/lerp.h"
#include "data/catalogue/game_mission_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/json_reader.h"
#include "engine/draw/camera.h"
#include "engine/draw/camera_blender.h"
#include "engine/draw/display.h"
#include "engine/draw/virtual_camera.h"
#include "engine/storage/content.h"
#include "engine/ui/canvas.h"
#include "rover/garage/rover_constructor.h"
#include "rover/race/rover_black_box.h"
#include "world/track/track_controller.h"

using namespace Engine;
using CoreToolkit::CoreToolkitLerp;

namespace Quarn::CameraManagment {
namespace {

constexpr char kDocument[] = "camera";
constexpr float kCut = 0;
constexpr float kBlendTime = 0.5f;
constexpr float kFinishBlendTime = 1.75f;
constexpr float kFinishSize = 10;
constexpr Vec2 kRepairScreenPosition{0.5f, 0.6f};
/// Stands in for a size of 0.
constexpr float kFallbackSize = 5;
// The share of the gap closed in an update is this times the gap, so the step is an eighth of the
// gap squared.
constexpr float kZoomEagerness = 0.125f;
constexpr float kShakeGain = 2;
constexpr float kShakeTime = 0.7f;

// Kept for the run and not in the manager, so the static functions need no camera manager to work.
struct Explosions {
    Event<> flash;
    bool disabled = false;
};

VirtualCamera& AddVirtualCamera(Object& parent, const char* name, const JsonReader& framing) {
    VirtualCameraSettings settings;
    framing["size"].Into(settings.size);
    settings.screenPosition = framing["screenPosition"].Vector(settings.screenPosition);
    settings.damping = framing["damping"].Vector();
    Object& object = parent.AddChild(name);
    // Inactive from the beginning, so that no camera steers until SelectCamera picks it.
    object.SetActive(false);
    return object.Add<VirtualCamera>(settings);
}

}  // namespace

Event<>& CameraManager::ExplosionFlash() {
    return PerRun<Explosions>().flash;
}

bool CameraManager::IsDisableExplosionEffect() {
    return PerRun<Explosions>().disabled;
}

void CameraManager::SetIsDisableExplosionEffect(bool disabled) {
    PerRun<Explosions>().disabled = disabled;
}

Camera& CameraManager::MainCamera() const {
    return *_mainCamera;
}

bool CameraManager::IsCameraMovingByBlending() const {
    return _brain->IsBlending();
}

void CameraManager::SelectCamera(GameCameras id) {
    // All are switched off first, so the activation below leaves exactly one on, whichever was on
    // before.
    for (const auto& camera :
         {_raceCamera, _finishRaceCamera, _pilotCamera, _roverConstructorCamera, _roverInventoryCamera}) {
        camera->Owner().SetActive(false);
    }
    switch (id) {
        case GameCameras::RoverConstructor: Activate(*_roverConstructorCamera, kCut); break;
        case GameCameras::RoverInventory: Activate(*_roverInventoryCamera, kBlendTime); break;
        case GameCameras::Race: Activate(*_raceCamera, kBlendTime); break;
        case GameCameras::Pilot: Activate(*_pilotCamera, kBlendTime); break;
        case GameCameras::RaceFinish:
            // Without a rover the camera keeps the target it had.
            if (const auto rover = Physics::RoverBlackBox::Instance()) _finishRaceCamera->Follow(&rover->Owner());
            // Replaces the size that the document gives for the finish.
            _finishRaceCamera->settings.size = kFinishSize;
            Activate(*_finishRaceCamera, kFinishBlendTime);
            break;
        case GameCameras::Repair:
            // Repair borrows the garage's camera. The new position stays in its settings until
            // ResizeConstructorCameraByUI writes another.
            _roverConstructorCamera->settings.screenPosition = kRepairScreenPosition;
            Activate(*_roverConstructorCamera, kBlendTime);
            break;
        default: throw std::out_of_range("CameraManager.SelectCamera: no such camera");
    }
    _currentCamera = id;
}

void CameraManager::SetCameraTarget(GameCameras id, Object* target) {
    if (id == GameCameras::Race) _raceCamera->Follow(target);
    if (id == GameCameras::RaceFinish) _finishRaceCamera->Follow(target);
    if (id == GameCameras::Pilot) _pilotCamera->Follow(target);
    if (id == GameCameras::RoverConstructor) {
        _roverConstructorCamera->Follow(target);
        _roverInventoryCamera->Follow(target);
    }
}

void CameraManager::SetCameraBounds() {
    const auto* mission = Data::CoreData::BasicUserProgress().CurrentMission();
    if (!mission) return;
    // Corners 0 and 3 are the right-hand ones, in the order that OnAttach lays down. With a
    // mission of 1000 and an offset of 25, the right edge moves to 1025. Without a mission the
    // confines stay as they were.
    std::vector<Vec2>& bounds = _raceCamera->settings.confines;
    bounds[0].x = bounds[3].x = mission->DataItem->Length() + _rightTrackCameraOffset;
}

void CameraManager::ExplosionCamera() {
    // The lerp doubles as the sign that a shake is running: it is set below and reset when it
    // ends, so explosions in between neither flash nor restart the shake.
    if (IsDisableExplosionEffect() || _currentCamera != GameCameras::Race || _shakeLerp) return;
    ExplosionFlash().Raise();
    // The gain falls from 2 to 0 in 0.7 seconds. With a reach of 0.3 the noise starts at 0.6.
    _shakeLerp = CoreToolkitLerp::Start(kShakeGain, 0, kShakeTime);
    _shakeHandlers.Clear();
    _shakeHandlers += _shakeLerp->OnLerpUpdate.Subscribe(
        [this](const CoreToolkitLerp& gain) { _raceCamera->settings.noiseAmplitude = gain.Value() * _shakeReach; });
    _shakeHandlers += _shakeLerp->OnLerpEnd.Subscribe([this](const CoreToolkitLerp&) {
        _raceCamera->settings.noiseAmplitude = 0;
        _shakeLerp.reset();
    });
}

void CameraManager::ResizeConstructorCameraByUI(const UiRect& fakeUiGrid, UiRect& realGrid, float realGridScale) {
    const Canvas* canvas = fakeUiGrid.Owner().GetInParents<Canvas>();
    const float canvasHeight = Display::Size().y / (canvas ? canvas->ScaleFactor() : 1);
    // The share of the screen's height that the grid should fill. On a display 1080 high with a
    // canvas scale of 2, the canvas is 540 high, and a grid of 270 at scale 1 takes 0.5.
    const float share = fakeUiGrid.Height() * realGridScale / canvasHeight;
    // A grid without height would make the division below fail.
    if (share <= 0) return;

    const Vec2 onScreen = Vec2(fakeUiGrid.Owner().Position()) / Display::Size();
    for (const auto& camera : {_roverConstructorCamera, _roverInventoryCamera}) {
        // A camera's size is half the height it sees. A garage grid 6 high that should fill 0.5 of
        // the screen needs a view 12 high, so the size is 6. Both cameras get the same framing, so
        // that switching between them does not shift the grid.
        camera->settings.size = RoverConstructor::Instance()->GridBounds().Height() / share / 2;
        // The camera measures height in the opposite direction to the UI: 0.3 there is 0.7 here.
        // The anchors below take the UI's value unchanged.
        camera->settings.screenPosition = {onScreen.x, 1 - onScreen.y};
    }
    realGrid.SetSizeDelta(fakeUiGrid.Size());
    realGrid.SetAnchors(onScreen, onScreen);
    realGrid.Owner().SetLocalScale(Vec3(realGridScale, realGridScale, 0));
}

void CameraManager::ToggleMainCamera() {
    for (const auto& [camera, mask] : _cullingMasks) {
        // Each camera is judged by its own mask: a mask of 0 means blinded, and the one recorded
        // at the start comes back. A mask changed after the start is lost after two toggles.
        if (camera) camera->SetLayerMask(camera->LayerMask() != 0 ? 0 : mask);
    }
}

// The values are read and dropped, since only a failure to read them matters. The entries mirror
// those in OnAttach, so one that is added there belongs here too.
void CameraManager::CheckDocument() {
    const std::string text = Content::ReadText(kDocument);
    Content::Reading(Content::PathOf(kDocument), [&] {
        const auto document = JsonReader::Parse(text, kDocument);
        for (const char* framing : {"race", "finish", "pilot", "garage"}) {
            const JsonReader entry = document[framing].Required();
            entry["size"].Float();
            entry["screenPosition"].Vector();
            entry["damping"].Vector();
        }
        document["maxRoverSpeed"].Required().Float();
        document["shakeReach"].Float();
        for (const JsonReader& point : document["sizeBySpeed"].Required().Items()) point.Vector();
        for (const char* side : {"pastFinish", "left", "bottom", "top"}) document["bounds"].Required()[side].Float();
    });
}

void CameraManager::OnAttach() {
    _brain = Owner().AddChild("MainCamera").Add<CameraBlender>();
    // Only the blender is added, and the camera is fetched from the same object, so the blender
    // has to bring it along.
    _mainCamera = _brain->Owner().Get<Camera>();

    const std::string text = Content::ReadText(kDocument);
    Content::Reading(Content::PathOf(kDocument), [&] {
        const auto document = JsonReader::Parse(text, kDocument);
        _raceCamera = AddVirtualCamera(Owner(), "RaceCamera", document["race"]);
        _finishRaceCamera = AddVirtualCamera(Owner(), "FinishCamera", document["finish"]);
        _pilotCamera = AddVirtualCamera(Owner(), "PilotCamera", document["pilot"]);
        _roverConstructorCamera = AddVirtualCamera(Owner(), "GarageCamera", document["garage"]);
        // The inventory shares the garage's framing but is a camera of its own, which lets the
        // blender travel between the two.
        _roverInventoryCamera = AddVirtualCamera(Owner(), "InventoryCamera", document["garage"]);

        _maxRoverSpeed = document["maxRoverSpeed"].Required().Float();
        _shakeReach = document["shakeReach"].Float();
        std::vector<Vec2> sizes;
        for (const JsonReader& point : document["sizeBySpeed"].Required().Items()) sizes.push_back(point.Vector());
        _cameraFovCurve = Curve::Smooth(sizes);

        const JsonReader bounds = document["bounds"].Required();
        bounds["pastFinish"].Into(_rightTrackCameraOffset);
        // Until SetCameraBounds adds the mission's length, the offset alone is the right edge.
        const Rect box{{bounds["left"].Float(), bounds["bottom"].Float()},
                       {_rightTrackCameraOffset, bounds["top"].Float()}};
        // Right top, left top, left bottom, right bottom. SetCameraBounds relies on this order.
        _raceCamera->settings.confines = {box.max, {box.min.x, box.max.y}, box.min, {box.max.x, box.min.y}};
    });
}

void CameraManager::OnCreate() {
    SelectCamera(GameCameras::Race);
}

void CameraManager::OnStart() {
    // Inactive cameras count too, so one that is switched on later can still be toggled.
    for (Camera* camera : _mainCamera->Owner().GetAllInChildren<Camera>(Inactive::Include)) {
        _cullingMasks.emplace_back(camera, camera->LayerMask());
    }
}

void CameraManager::OnUpdate() {
    const auto rover = Physics::RoverBlackBox::Instance();
    if (_currentCamera != GameCameras::Race || !rover) return;

    // Driving backwards widens or narrows the view just as driving forwards does.
    const float wanted = std::abs(rover->RealSpeedGlobal.Value() / _maxRoverSpeed);
    // On the first update there is no earlier factor, so the wanted one is taken at once. Later,
    // going from 0.2 towards 1.0 gives a gap of 0.8, a share of 0.1 and a new factor of 0.28,
    // while a gap of 0.08 closes by only 0.0008.
    const float last = _cachedSpeedFactor.value_or(wanted);
    const float lastSize = _cachedCameraFov.value_or(_raceCamera->settings.size);
    // A large change of speed is followed quickly, and a small one slowly.
    _cachedSpeedFactor = Lerp(last, wanted, std::abs(last - wanted) * kZoomEagerness);
    _cachedCameraFov = _raceCamera->settings.size = _cameraFovCurve.Evaluate(*_cachedSpeedFactor);
    // The track gets the change and not the size: from 5 to 5.2 it receives -0.2, and a positive
    // number means that the view shrank.
    Track::TrackController::Instance()->ScaleObjectsByFov((lastSize == 0 ? kFallbackSize : lastSize) -
                                                          *_cachedCameraFov);
}

void CameraManager::Activate(VirtualCamera& camera, float blendTime) {
    // Set before the camera is switched on, so that the change it causes already uses this time.
    _brain->SetBlendTime(blendTime);
    camera.Owner().SetActive(true);
}

}  // namespace Quarn::CameraManagment

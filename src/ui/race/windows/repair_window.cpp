#include "ui/race/windows/repair_window.h"

#include <algorithm>

#include "core/presets/layer_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui_rect.h"
#include "rover/race/rover_black_box.h"
#include "ui/race/race/race_screen.h"
#include "ui/race/race/race_screen_animation.h"
#include "ui/race/race/rover_control_button.h"
#include "ui/race/race/rpe_health_ui.h"
#include "ui/race/race/touch_input.h"
#include "ui/race/windows/rpe_repair_request_ui.h"
#include "ui/widgets/custom_slider_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/camera/camera_manager.h"

namespace Quarn::UI {

using namespace Engine;

using CameraManagment::CameraManager;
using Corvane::Event::EventID;
using GameModes::GameModeManager;
using GameModes::GameModeState;
using Physics::RoverBlackBox;
using Physics::RoverPhysicsElement;

namespace {

/// Between two bars that stand one above the other, as a share of a bar's height.
constexpr float kBarGap = 0.15f;

/// Where a bar of that size, in screen pixels, goes for a part at `point`: on it, or the nearest step up or down that
/// covers none of the bars placed already, so that the numbers of small parts side by side stand apart.
Vec2 ClearSpotNear(Vec2 point, Vec2 size, const std::vector<Rect>& taken) {
    // A step of one bar's height clears the bar of a neighbour's at the same height, and leaves it on its own part,
    // which stands more than two bars tall.
    const float step = size.y * (1 + kBarGap);
    for (const float offset : {0.0f, step, -step, 2 * step, -2 * step}) {
        const Vec2 at = point + Vec2(0, offset);
        const Rect box = Rect::Around(at, size);
        if (std::ranges::none_of(taken, [&box](const Rect& other) { return other.Overlaps(box); })) return at;
    }
    return point;
}

}  // namespace

LayerMask RepairWindow::RepairableLayers() {
    using namespace Presets::LayerPresets;
    return (LayerMask{1} << RoverPhysicTracks) | (LayerMask{1} << RoverPhysicParts) |
           (LayerMask{1} << RoverPhysicWheels);
}

void RepairWindow::OnCreate() {
    WindowUI::OnCreate();
    _listener.emplace(*this, true);
    _listener->DisableAll();
    _layerMask = RepairableLayers();
    _repairRequest->Initialize(*CancelView, *BtnCancel);
}

void RepairWindow::OnDestroy() {
    if (_listener.has_value()) _listener->Dispose();
    WindowUI::OnDestroy();
}

void RepairWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    _listener->EnableAll();
    _repairRequest->Owner().SetActive(false);
    if (const auto rover = RoverBlackBox::Instance()) {
        for (const auto& part : rover->GetRoverPhysicsModel()) {
            if (!part) continue;
            Object& copy = Instantiate(_healthUIPrototype->Owner(), &_healthsContainer->Owner());
            copy.SetActive(false);
            RPEHealthUI& bar = *copy.Get<RPEHealthUI>();
            bar.SetRoverPhysicsElement(*part);
            _pairs[part.Get()] = {part, bar};
        }
    }
    _blend = BlendWatch::WaitingForStart;
    SetPedalsPulsing(true);
    WatchPedals();
    _freePress.reset();
}

void RepairWindow::FollowCameraBlend() {
    // The blend to the repair view may begin in the frame after the opening; the bars go up where it ends.
    const auto cameras = CameraManager::Find();
    const bool isBlending = cameras && cameras->IsCameraMovingByBlending();
    if (_blend == BlendWatch::WaitingForStart && (isBlending || !cameras)) _blend = BlendWatch::WaitingForEnd;
    if (_blend == BlendWatch::WaitingForEnd && !isBlending) {
        _blend = BlendWatch::Ended;
        PlaceBars();
    }
}

void RepairWindow::PlaceBars() {
    const auto cameras = CameraManager::Find();
    if (!cameras) return;
    const Camera& camera = cameras->MainCamera();
    struct Placing {
        Object* bar;
        Vec2 part;
    };
    std::vector<Placing> placing;
    for (const auto& [key, pair] : _pairs) {
        if (pair.part && pair.bar) {
            placing.push_back({&pair.bar->Owner(), camera.WorldToScreen(Vec2(pair.part->Owner().Position()))});
        }
    }
    // From the left, so that along a row of small parts every other number steps up.
    std::ranges::sort(placing, [](const Placing& a, const Placing& b) {
        return a.part.x != b.part.x ? a.part.x < b.part.x : a.part.y > b.part.y;
    });
    std::vector<Rect> taken;
    for (const Placing& each : placing) {
        const Vec2 size = RectOf(*each.bar).WorldBounds().Size();
        const Vec2 at = ClearSpotNear(each.part, size, taken);
        taken.push_back(Rect::Around(at, size));
        each.bar->SetPosition(Vec3(at, 0));
        each.bar->SetActive(true);
    }
}

void RepairWindow::Close() {
    _listener->DisableAll();
    _repairRequest->Owner().SetActive(false);
    SetPedalsPulsing(false);
    for (const auto& [key, pair] : _pairs) {
        if (pair.bar) pair.bar->Owner().Destroy();
    }
    _pairs.clear();
    WindowUI::Close();
}

void RepairWindow::OnUpdate() {
    if (!IsActive()) return;
    FollowCameraBlend();
    // A pause over repair mode has the taps to itself.
    if (UIManager::Instance()->CurrentWindow() != this) {
        _freePress.reset();
        return;
    }

    // Controls take their own taps, the pedals and the bubble among them; the rest go to the rover.
    const Vec2 point = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        _freePress.reset();
        if (!Pointers::TopAt(point)) _freePress = point;
    }
    if (Input::WasPointerReleased() && _freePress) {
        const Vec2 pressed = *std::exchange(_freePress, std::nullopt);
        if (glm::distance(pressed, point) < Pointers::kDragThreshold) OnPointerClick(point);
    }
}

void RepairWindow::OnPointerClick(Vec2 screenPoint) {
    const auto rover = RoverBlackBox::Instance();
    const auto cameras = CameraManager::Find();
    if (!rover || rover->RepairPoints.Value() <= 0 || !cameras) return;
    const Vec2 world = cameras->MainCamera().ScreenToWorld(screenPoint);
    const std::vector<Collider*> hits = Engine::Physics::OverlapPoint(world, _layerMask);
    if (hits.empty()) return;
    auto* part = hits.front()->Owner().GetInParents<RoverPhysicsElement>();
    if (!part || part->Health().Value() == part->MaxHealth()) return;
    const PartBar* pair = _pairs.Find(part);
    if (!pair || !pair->bar) return;
    _repairRequest->Request(*part, *pair->bar->Owner().Get<UiRect>());
}

void RepairWindow::HandleEvent(EventID eventId, const std::any& data) {
    if (eventId != EventID::Repair) return;
    const auto* message = std::any_cast<RepairMessage>(&data);
    if (!message || message->Cancel || !message->Rpe) return;
    if (const auto rover = RoverBlackBox::Instance()) rover->Repair(*message->Rpe);
}

void RepairWindow::RequestRepaired() {
    GameModeManager::Instance()->SetGameState(GameModeState::REPAIRED);
}

void RepairWindow::WatchPedals() {
    const auto touch = TouchInput::Find();
    if (!touch) return;
    for (const Ref<RoverControlButton>& pedal : {touch->UiButtonThrottle, touch->UiButtonBrake}) {
        if (pedal)
            WindowActiveSubscriber += pedal->OnDownDelegate.Subscribe([](const PointerEvent&) { RequestRepaired(); });
    }
}

void RepairWindow::SetPedalsPulsing(bool isPulsing) {
    auto* screen = UIManager::Instance()->RaceScreenController<RaceScreen>();
    if (!screen) return;
    isPulsing ? screen->Animation().StartIdleAnimation() : screen->Animation().StopIdleAnimation();
}

}  // namespace Quarn::UI

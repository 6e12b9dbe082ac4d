/*
 * Detects the rover in a tall trigger, reports the checkpoint to the TrackController and loops a
 * lamp animation. IsActive guards the trigger, so a checkpoint counts once until SetDefaultState
 * arms it again. The lamps share _currentLamp, which LightNextLamp advances and SwitchLampsOff
 * sets back to -1.
 */
#include "world/platforms/checkpoint_obst.h"

#include "data/game_state/game_mode_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "rover/layer_helper.h"
#include "rover/race/rover_black_box.h"
#include "world/platforms/checkpoint_lamp.h"
#include "world/track/track_controller.h"

using namespace Engine;
using Quarn::GameModes::GameModeManager;

namespace Quarn::GameObstacles {
namespace {

/// So tall that no jump clears it.
constexpr Vec2 kTriggerSize{8, 60};
constexpr float kEdgeX = 4.6f;
constexpr Vec2 kLampPlaces[] = {{-3, 2.9f}, {-1, 2.9f}, {1, 2.9f}, {3, 2.9f}};

struct FirstTrigger {
    Vec2 offset{0};
};

}  // namespace

Vec2 CheckpointObst::TriggerOffset() {
    return PerRun<FirstTrigger>().offset;
}

bool CheckpointObst::IsSaveAllowed() {
    const auto state = GameModeManager::Instance()->State();
    const auto rover = Physics::RoverBlackBox::Instance();
    return state != GameModeManager::FAIL && state != GameModeManager::WAITING_CHECKPOINT && rover &&
           rover->RealEnergy.Value() != 0;
}

void CheckpointObst::PlayActivateAnimation() {
    _activeAnimSequence.Kill();
    _currentLamp = -1;
    LightNextLamp();

    const auto lastLamp = static_cast<float>(_lamps.size() - 1);
    // Lamp 0 is already lit when the run starts. The value climbs from 0 to 3 in 1.5 seconds, so
    // lamp 1 follows just after 0.5 and lamp 2 just after 1.0.
    const Tween run = Tweens::Value(*this, 0.0f, lastLamp, LampEnableCycleTime, [this](float position) {
        // The comparison is strict: at the end 3 - 2 is not above 1, so the last lamp is left to
        // the callback after the run.
        if (position - static_cast<float>(_currentLamp) > 1) LightNextLamp();
    });
    // One round takes 3 seconds: 1.5 to light up, 0.75 lit and 0.75 dark. Later rounds begin at
    // -1, so their first lamp comes on as soon as the value leaves 0.
    _activeAnimSequence = Tween::Sequence(*this)
                              .Append(run.SetEase(Ease::Linear))
                              .AppendCallback([this] { LightNextLamp(); })
                              .AppendInterval(AllLampEnableTime)
                              .AppendCallback([this] { SwitchLampsOff(); })
                              .AppendInterval(AllLampDisableTime)
                              .SetLoops(Tween::kEndless);
}

void CheckpointObst::SetDefaultState() {
    // A checkpoint already reached stays inactive with its lamps running when the race continues
    // from one.
    if (Track::TrackController::Instance()->HasActiveCheckpoint()) return;
    SetIsActive(true);
    _activeAnimSequence.Kill();
    SwitchLampsOff();
}

std::vector<BasePlatformObstacle::SchemeItem> CheckpointObst::ColorScheme() const {
    return {{_fence, &View::FenceColor, false},
            {_plaform, &View::PlatformColor, true},
            {_platformEdges, &View::EdgeColor, true}};
}

void CheckpointObst::OnAttach() {
    // Raising the box by half its height rests its bottom on the ground, from 0 to 60.
    _checkpointTrigger = Owner().Add<BoxCollider>(kTriggerSize, Vec2(0, kTriggerSize.y / 2));
    _checkpointTrigger->SetTrigger(true);

    _fence = {AddProp("track/checkpoint_fence", {0, 0})};
    AddProp("track/checkpoint_flag", {kEdgeX + 0.4f, 0}, 1);
    _plaform = {AddDeck("track/checkpoint_deck", {0, 0})};
    _platformEdges = {AddDeck("track/checkpoint_edge", {-kEdgeX, 0}, 1),
                      AddDeck("track/checkpoint_edge", {kEdgeX, 0}, 1)};
    _platformEdges.front()->SetFlipX(true);
    for (const Vec2& place : kLampPlaces) {
        Object& lamp = Owner().AddChild("Lamp");
        lamp.SetLocalPosition(place);
        _lamps.emplace_back(lamp.Add<CheckpointLamp>());
    }
    _biomeDecals = AddDecals({{-kEdgeX, 0}});
}

void CheckpointObst::OnCreate() {
    BasePlatformObstacle::OnCreate();
    // The first checkpoint of a run stores half its trigger's width, 4 for a width of 8; later
    // ones find a value and leave it.
    if (TriggerOffset() == Vec2(0)) PerRun<FirstTrigger>().offset = {_checkpointTrigger->Size().x / 2, 0};
}

void CheckpointObst::OnTriggerEnter(Collider& other) {
    // A refused entry leaves the checkpoint active, so a later one can still count.
    if (!IsActive() || !LayerHelper::IsPhysicPart(other.Owner()) || !IsSaveAllowed()) return;
    // Cleared before the report, so that further rover parts entering the trigger do not report it
    // again.
    SetIsActive(false);
    Track::TrackController::Instance()->CheckpointReached(*this);
    PlayActivateAnimation();
}

void CheckpointObst::LightNextLamp() {
    // Does nothing once the last lamp is lit. The signed size matters, as _currentLamp may be -1.
    if (_currentLamp + 1 < std::ssize(_lamps)) _lamps[static_cast<std::size_t>(++_currentLamp)]->Enable();
}

void CheckpointObst::SwitchLampsOff() {
    for (const auto& lamp : _lamps) lamp->Disable();
    _currentLamp = -1;
}

}  // namespace Quarn::GameObstacles

/*
 * Runs the race screen: it ties the rover, track and game state to the pedals, special buttons,
 * pointers, offers and readouts. Open makes the subscriptions of a race and puts them into
 * WindowActiveSubscriber, which Close clears, while the watch for the first input has a subscriber
 * of its own because minimizing drops it too. Buttons mostly ask the game state manager for a new
 * state, and OnGameStateChanged moves the panels in answer. The wheel speed, the pilot's jolts,
 * the pointers and the pause button are checked every frame.
 */
#include "ui/race/race/race_screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "data/catalogue/catalogue_kinds.h"
#include "data/game_state/game_mode_manager.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "flow/tutorial/tutorial_manager.h"
#include "rover/input/input_controller.h"
#include "rover/parts/nitro.h"
#include "rover/pilot/pilot_controller.h"
#include "rover/race/rover_black_box.h"
#include "rover/wheels/wheel_component.h"
#include "rover/wheels/wheel_part.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/kit/kit.h"
#include "ui/layout/rect_helpers.h"
#include "ui/motion/rover_tween_extensions.h"
#include "ui/race/race/distance_pointer_ui.h"
#include "ui/race/race/race_screen_animation.h"
#include "ui/race/race/rover_control_button.h"
#include "ui/race/race/speedometer_ui.h"
#include "ui/race/race/ui_race_tooltip.h"
#include "ui/race/windows/restart_proposal_ui.h"
#include "ui/widgets/custom_slider_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/orvik_audio.h"
#include "world/camera/camera_manager.h"
#include "world/loot/energy_loot_obst.h"
#include "world/platforms/checkpoint_obst.h"
#include "world/track/track_controller.h"
#include "world/track/track_objects_controller.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Lumo;
using GameModes::GameModeManager;
using Physics::RoverBlackBox;
using enum GameModes::GameModeState;

namespace {

/// Not within rounding of zero.
bool IsMoved(float value) {
    // The relative part stays below the value itself, so in practice any ordinary input other than
    // zero passes: for 0.01 the limit is 1e-8. For zero the second term is the limit, and the test
    // fails.
    return std::abs(value) > std::max(1e-6f * std::abs(value), 8 * std::numeric_limits<float>::min());
}

GameModeManager& Game() {
    // Dereferenced unchecked, so the manager must exist before this screen calls it.
    return *GameModeManager::Instance();
}

/// While repairing, and in the race when the rover has points left and is nearly still.
bool CanRepairNow(const RoverBlackBox& rover) {
    const GameModes::GameModeState state = Game().State();
    // While repairing, neither the points nor the speed are asked, so the button stays live even
    // when the points have run out.
    return state == REPAIRING || (state == GAME_RUNING && rover.RepairPoints.Value() > 0 &&
                                  std::abs(rover.RealSpeedGlobal.Value()) < RaceScreen::kRepairMaxSpeed);
}

Track::TrackObjectsController* TrackObjects() {
    const auto track = Track::TrackController::Find();
    return track ? track->TrackObjectsController() : nullptr;
}

/// Of the objects still to be used, the nearest one ahead of the rover; the first of equals.
template <class List>
const Object* NearestAhead(const List& objects, float roverX) {
    const Object* nearest = nullptr;
    for (const auto& each : objects) {
        // Empty references and objects no longer active are passed over.
        if (!each || !each->IsActive()) continue;
        const float x = each->Owner().Position().x;
        // Both comparisons are strict: an object level with the rover is no longer ahead, and of
        // two at the same x the earlier one stays. With the rover at 50 and objects at 40, 90 and
        // 70, the one at 70 wins.
        if (x > roverX && (!nearest || x < nearest->Position().x)) nearest = &each->Owner();
    }
    return nearest;
}

void Aim(DistancePointerUI& pointer, const Object* target, Vec2 offset) {
    if (target) {
        // Called every frame for loot and checkpoints, so enabling is limited to inactive
        // pointers: EnablePointer clears the visibility flag, and repeating it would start the
        // fade over and over.
        if (!pointer.IsActive()) pointer.EnablePointer();
        pointer.SetTarget(Vec2(target->Position()) - offset);
    } else if (pointer.IsActive()) {
        // Resets the pointer once, when its last target is gone.
        pointer.DisablePointer();
    }
}

}  // namespace

GameModes::GameModeState RaceScreen::StateBeforePause() {
    return Game().StateBeforePause();
}

RaceScreenAnimation& RaceScreen::Animation() const {
    return *_animation;
}

SpeedometerUI& RaceScreen::Speedometer() const {
    return *_speedometer;
}

void RaceScreen::OnCreate() {
    _topPanelState.ShowBackground = false;
    // Shifted, so that the counters stay clear of the pause button in the corner.
    _topPanelState.ShiftCurrencies = true;
    _topPanelState.CurrenciesToShow = std::vector{CurrencyTypes::COINS};
    // Subscribed once at creation and not among the subscriptions that Close clears.
    Keep(CameraManagment::CameraManager::ExplosionFlash().Subscribe([this] { FlashExplosion(); }));
}

void RaceScreen::Open(bool isForce) {
    // A flash left from the last race is ended, and its overlay is hidden by hand instead of
    // relying on the tween's completion.
    _flashExplosionLerp.Kill();
    _explosionFlashOverlay->Owner().SetActive(false);
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    Subscriptions& whileOpen = WindowActiveSubscriber;
    if (rover) {
        whileOpen += rover->RealAccelerate.Subscribe([this](float value) { _speedometer->SetAcceleration(value); });
    }
    SubscribeToRoverStart();
    InitSpecialControlledButtons();
    AimFinishPointer();
    SubscribeProposals();
    if (const auto track = Track::TrackController::Find()) {
        whileOpen += track->OnCheckpointReached.Subscribe([this] {
            OrvikAudio::Instance().PlayAudioEffect(Audio::AudioClipTypes::Interface,
                                                   Audio::AudioClipsEnum::CheckpointCollect);
            _uiTooltipCheckpoint->Show(true);
        });
    }
    WatchPilotAngle();
    // The first race's lesson lays a clear shadow over the screen, which lets only the pedals through: the pause
    // button shows that it waits.
    _isUnderLesson = false;
    // Left empty, so that the next RefreshPause sets the button whatever state it was in.
    _isPauseRefused.reset();
    if (const auto lesson = Tutorial::TutorialManager::Instance()) {
        whileOpen += lesson->CoversScreen().Subscribe([this](bool isCovered) {
            _isUnderLesson = isCovered;
            RefreshPause();
        });
    }
    // Needed also when there is no lesson to report, so that the button starts out right.
    RefreshPause();
    whileOpen +=
        Game().OnGameStateChangeAction.Subscribe([this](GameModeState state, auto) { OnGameStateChanged(state); });
    ShowCustomAd();
    LumoSdkExtension::DotEvent(LumoSdk::Instance(), ShushuEventName::ui_show, ShushuFieldName::game_ui, "");
    ViewUI::Open(isForce);
}

void RaceScreen::InitTextFields() {
    _uiTooltipCheckpoint->Instance();
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (!rover || !rover->IsRepairAvailable()) return;
    // Written before the watch starts, because WatchRepairPoints takes its starting number from
    // the first label's text. Otherwise it would count up or down from whatever the label said
    // before.
    for (Text* power : _repairKitPower) power->SetText(std::to_string(rover->RepairPoints.Value()));
    WatchRepairPoints();
}

void RaceScreen::InitButtons() {
    BindClick(_uiButtonPause, [this] { PauseRace(); });
    BindClick(_repairKitButton, [this] { OnRepairClick(); });
    BindClick(_uiButtonNitro, [this] { OnNitroClick(); });
}

void RaceScreen::Close() {
    WindowActiveSubscriber.Clear();
    // Cleared apart from the rest, as these subscriptions are not in WindowActiveSubscriber.
    _startMovingSubscriber.Clear();
    // Ending a shake also puts the readouts back, through the OnKill handler set in ShakeReadouts.
    RoverTweenExtensions::KillAndNull(_shapeSequence);
    // Stops OnUpdate from starting new shakes until WatchPilotAngle runs at the next Open.
    _watchPilot = false;
    for (DistancePointerUI* pointer :
         {_refuelDistancePointer.Get(), _checkpointDistancePointer.Get(), _finishDistancePointer.Get()}) {
        pointer->DisablePointer();
    }
    HideCustomAd();
    ViewUI::Close();
}

void RaceScreen::Minimize(bool withAnimation) {
    // A minimized screen must not start the race on an input; Maximize sets up the watch again if
    // the race still waits.
    _startMovingSubscriber.Clear();
    ViewUI::Minimize(withAnimation);
}

void RaceScreen::Maximize(bool withAnimation) {
    // Read once, so that both steps below act on the same answer even if maximizing changes the
    // state.
    const bool isWaiting = Game().State() == WAITING_RUN;
    if (isWaiting) SubscribeToRoverStart();
    ViewUI::Maximize(withAnimation);
    // Without the motion nothing says that the screen is back, and the pedals would never start to listen.
    if (isWaiting && !withAnimation) _animation->RaiseOpenAnimation();
}

void RaceScreen::OnDisable() {
    ViewUI::OnDisable();
    // Covers the case where the screen is disabled without being closed.
    HideCustomAd();
}

void RaceScreen::OnDestroy() {
    WindowActiveSubscriber.Clear();
    _startMovingSubscriber.Clear();
}

// The first input

void RaceScreen::SubscribeToRoverStart() {
    // Open and Maximize both come here; clearing first keeps a single watch.
    _startMovingSubscriber.Clear();
    // The inputs are subscribed in the callback and not at once, so an input before the animation
    // calls back does not start the race.
    _animation->AwakeIdleAnimation([this] {
        const auto input = InputController::Instance();
        _startMovingSubscriber += input->HorizontalForce.SubscribeToChanges([this](float force) {
            if (IsMoved(force)) DisableWaitingRoom();
        });
        // Boost counts as a first input only when its button is active at this moment.
        if (_uiButtonBoost->Owner().IsActive()) {
            _startMovingSubscriber += input->BoostForce.SubscribeToChanges([this](float force) {
                if (IsMoved(force)) DisableWaitingRoom();
            });
        }
    });
}

void RaceScreen::DisableWaitingRoom() {
    // The watch goes on while the race runs, so that a start after a refuel is heard too; only the first input counts.
    if (Game().State() != WAITING_RUN) return;
    // Ended before the state changes, so the idle motion is already over for whoever hears of the
    // start.
    _animation->StopIdleAnimation();
    Game().SetGameState(RUN_GAME);
}

// The special controls

void RaceScreen::InitSpecialControlledButtons() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    // Nitro can be fired once for each opening of the screen, and this gives the shot back.
    _isNitroFired = false;
    _uiButtonNitro->SwitchButtonToMain(false);
    // Hidden by default; WatchNitro brings it back when a nitro can be used.
    _uiButtonNitro->Owner().SetActive(false);
    if (rover && !rover->AvailablesNitro().empty()) WatchNitro();

    const bool hasRepairKit = rover && rover->IsRepairAvailable();
    _repairKitContainer->SetActive(hasRepairKit);
    // Grey until one of the watches below finds that repair is possible.
    if (hasRepairKit) _repairKitButton->SetInteractableState(false);

    if (!rover) {
        _uiButtonBoost->Owner().SetActive(false);
        return;
    }
    WindowActiveSubscriber += rover->GuiRoverControllers.Subscribe([this](GUI_ROVER_CONTROLLERS controls) {
        // Follows the rover's set of controls, so the boost button comes and goes if that set
        // changes during the race.
        _uiButtonBoost->Owner().SetActive(HasFlag(controls, GUI_ROVER_CONTROLLERS::Boost));
    });
    if (!hasRepairKit) return;
    // Takes any arguments, so one lambda serves observables of different types. It holds a
    // reference to the rover and tests it at each call, as the rover may be gone by then.
    const auto refresh = [this, rover](auto&&...) {
        if (rover) _repairKitButton->SetInteractableState(CanRepairNow(*rover));
    };
    // The three watches match the three things CanRepairNow reads: points, speed and game state.
    // Without one of them the button could show an outdated answer.
    WindowActiveSubscriber += rover->RepairPoints.Subscribe([refresh](int) { refresh(); });
    WindowActiveSubscriber += rover->RealSpeedGlobal.SubscribeToChanges([refresh](float) { refresh(); });
    WindowActiveSubscriber += Game().OnGameStateChangeAction.Subscribe([refresh](auto, auto) { refresh(); });
}

void RaceScreen::WatchRepairPoints() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    WindowActiveSubscriber += rover->RepairPoints.Subscribe([this, rover](int points) {
        // The starting number is read back from the label, so a change during a running count goes
        // on from the number on screen. If the text is not a number, from_chars leaves the new
        // points in place and the count has nothing to do.
        int shown = points;
        // Uses the first label without a check, so _repairKitPower must not be empty.
        const std::string& text = _repairKitPower.front()->GetText();
        std::from_chars(text.data(), text.data() + text.size(), shown);
        // The maximum is set before the value, so that the value is measured against the right
        // scale.
        _repairKitSlider->SetMaxValue(static_cast<float>(rover->MaxRepairPoints()));
        // The old count is ended before anything is written, or two counts would write to the same
        // labels.
        RoverTweenExtensions::KillAndNull(_repairPointsCount);
        const auto write = [this](int value) {
            for (Text* power : _repairKitPower) power->SetText(std::to_string(value));
            _repairKitSlider->SetValue(static_cast<float>(value));
        };
        write(shown);
        // Each point takes 0.05 seconds: going from 10 to 4 lasts 6 * 0.05 = 0.3. The count runs
        // on unscaled time, so a slowed or stopped game clock does not hold it up.
        _repairPointsCount =
            Tweens::Value(*this, shown, points, static_cast<float>(std::abs(shown - points)) * 0.05f, write)
                .SetUnscaled();
    });
}

void RaceScreen::AimFinishPointer() {
    const auto* objects = TrackObjects();
    // A track without a finish leaves this pointer off, as Close disabled it.
    if (!objects || !objects->Finish) return;
    // The finish does not move, so it is aimed once here and not in RefreshPointers. This also
    // keeps the pointer's start mark at the place where the race was opened.
    _finishDistancePointer->SetTarget(Vec2(objects->Finish->Position()) -
                                      GameObstacles::CheckpointObst::TriggerOffset());
    _finishDistancePointer->EnablePointer();
}

void RaceScreen::SubscribeProposals() {
    // Offers left open from an earlier race are closed before the new watches can open them.
    for (RestartProposalUI* panel : {_uiViewRestartProposal.Get(), _uiViewfuelEmptyProposal.Get()}) {
        if (panel->IsActive()) panel->Close();
    }
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (!rover) return;
    // Held here until the screen closes, and in the rover's own keeping, so that they also end with the rover.
    Subscriptions& whileOpen = WindowActiveSubscriber;
    whileOpen += rover->OnRoverStuck.Subscribe([this](bool isStuck) {
        RestartProposalUI& restart = *_uiViewRestartProposal;
        if (!isStuck) {
            // Once the rover is free again, the offer has no reason to stay.
            if (restart.IsActive()) restart.Close();
        } else if (!_uiViewfuelEmptyProposal->IsActive() && !restart.IsActive()) {
            restart.SetProposalState(false);
            restart.Open(false);
        }
    });
    whileOpen += rover->OnFuelEmpty.Subscribe([this](bool isEmpty) {
        RestartProposalUI& fuel = *_uiViewfuelEmptyProposal;
        if (!isEmpty) {
            if (fuel.IsActive()) fuel.Close();
            return;
        }
        // An empty tank takes the place of the restart offer, so the two do not stand open
        // together.
        if (_uiViewRestartProposal->IsActive()) _uiViewRestartProposal->Close();
        // A repeated signal must not open the panel twice.
        if (fuel.IsActive()) return;
        fuel.SetProposalState(true);
        fuel.Open(false);
    });
}

// The buttons

void RaceScreen::PauseRace() {
    // The state manager records the interrupted state itself at each accepted pause, whoever asks for it.
    Game().SetGameState(PAUSE);
}

void RaceScreen::OnRepairClick() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (rover && rover->IsRepairAvailable()) {
        // The grey button refuses: too fast, or out of the drive.
        if (!CanRepairNow(*rover)) return;
        Game().SetGameState(REPAIRING);
    } else {
        Log::Info("RaceScreen._uiButtonRepair: RoverBlackBox hasn't repair kit part");
    }
}

void RaceScreen::WatchNitro() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    const auto refresh = [this, rover](auto&&...) {
        if (!rover) return;
        const GameModeState state = Game().State();
        const bool isDriving = state == WAITING_RUN || state == GAME_RUNING;
        // Out of the drive, a pause or a repair leaves the button as it was.
        if (!isDriving) return;
        // Having a nitro is not enough; the rover must also allow its use at this moment.
        _uiButtonNitro->Owner().SetActive(!rover->AvailablesNitro().empty() && rover->CanUseNitro());
    };
    Subscriptions& whileOpen = WindowActiveSubscriber;
    whileOpen += Game().OnGameStateChangeAction.Subscribe([refresh](auto, auto) { refresh(); });
    // Goes over all the nitros and not just the available ones, so that a change in one that is
    // not available now is heard too.
    for (const auto& nitro : rover->Nitro()) {
        whileOpen += nitro->Timer().SubscribeToChanges([refresh](float) { refresh(); });
        whileOpen += nitro->RPE().Health().SubscribeToChanges([refresh](int) { refresh(); });
        whileOpen += nitro->RPE().PartWasDisabled.Subscribe([refresh](auto&) { refresh(); });
        whileOpen += nitro->RPE().PartWasBroken.Subscribe([refresh](auto&) { refresh(); });
    }
    // The watches above mostly report changes, and the button was hidden just before, so the
    // present state is applied by hand.
    refresh();
}

void RaceScreen::OnNitroClick() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (!rover || rover->Nitro().empty()) {
        Log::Info("RaceScreen._uiButtonNitro: RoverBlackBox hasn't nitro part");
        return;
    }
    // The button stays visible while the nitro burns, so further presses must be dropped here.
    if (_isNitroFired) return;
    _isNitroFired = true;
    for (const auto& nitro : rover->Nitro()) {
        if (nitro) nitro->ActivateNitro();
    }
    _uiButtonNitro->SwitchButtonToMain(true);
    ShowNitroBurn();
}

void RaceScreen::ShowNitroBurn() {
    // The list is taken once, at the moment of firing. A nitro that later drops out of the
    // available ones still counts towards the gauge.
    const RoverBlackBox::List<Physics::RoverPartNitroSpecialPhysics> burning =
        RoverBlackBox::Instance()->AvailablesNitro();
    const auto show = [this, burning](auto&&...) {
        // The gauge follows the nitro with the least time left: with one at half the burn time and
        // one at a quarter, it shows 0.25. If the list is empty, it stays full.
        float least = kNitroBurnTime;
        for (const auto& nitro : burning) {
            if (nitro) least = std::min(least, nitro->Timer().Value());
        }
        _uiButtonNitroFilledImage->SetFillAmount(std::clamp(least / kNitroBurnTime, 0.0f, 1.0f));
        // The button goes as soon as the first of the nitros has run out.
        if (least <= 0) _uiButtonNitro->Owner().SetActive(false);
    };
    for (const auto& nitro : burning) WindowActiveSubscriber += nitro->Timer().SubscribeToChanges(show);
    // Sets the gauge at once, without waiting for the first timer change.
    show();
}

// While it is shown

float RaceScreen::MedianWheelSpeed() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (!rover) return 0;
    std::vector<float> speeds;
    for (const auto& wheel : rover->Wheels()) {
        // Broken wheels are left out, and below also those that stand still or turn backwards, so
        // they do not pull the reading down.
        if (!wheel || !wheel->RPE().IsIntact()) continue;
        const auto& component = wheel->MainWheel().WheelComponent;
        if (!component || component->RealRPM() <= 0) continue;
        // The circumference times the turns per minute, which is the distance rolled in a minute.
        // A radius of 0.5 at 10 turns gives 2 * 10 * 0.5 * pi, about 31.4.
        speeds.push_back(2 * component->RealRPM() * component->WheelCollider->Radius() * std::numbers::pi_v<float>);
    }
    // With no wheel turning forwards there is no middle element to take.
    if (speeds.empty()) return 0;
    std::ranges::sort(speeds);
    // The median keeps a single spinning wheel from ruling the readout. For an even count the
    // upper of the two middle values is taken: of 10, 20, 30 and 40 it is 30.
    return speeds[speeds.size() / 2];
}

void RaceScreen::OnUpdate() {
    // A minimized screen goes on updating; a closed one does not.
    if (!IsActive() && !IsMinimize()) return;
    _speedometer->SetSpeed(MedianWheelSpeed());
    if (!_watchPilot) return;
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    const ::PilotController* pilot = rover ? rover->PilotController() : nullptr;
    if (!pilot) return;
    // Taken even while a shake is running, so that the list of angles stays current and the next
    // jolt is not measured against old ones.
    const std::optional<float> jolt = TakePilotAngle(_pilotAngles, pilot->Angle());
    if (!jolt || _shapeSequence.IsAlive()) return;
    ShakeReadouts(*jolt);
}

void RaceScreen::ShakeReadouts(float delta) {
    if (_shapeSequence.IsAlive()) return;
    Tween shake = Tween::Sequence(*this);
    // A shake cut short (the race ends on the jolt that started it, and the screen closes) would leave the readouts
    // where it stopped, off their places and over the screen's edge for every race after; whatever ends it puts them
    // back.
    std::vector<std::pair<Ref<Object>, Vec3>> rest;
    for (Object* target : _transformsToShape) {
        // The place is noted before the shake moves the object, since this is where OnKill puts it
        // back.
        rest.emplace_back(*target, target->LocalPosition());
        shake.Join(Tweens::ShakePosition(
            *target, kShakeTime, {.strength = Vec2(delta * 4), .vibrato = 50, .randomness = 90, .fadeOut = true}));
    }
    _shapeSequence = shake.OnKill([this, rest = std::move(rest)] {
        for (const auto& [target, at] : rest) {
            // The object may be gone by the time the shake ends.
            if (target) target->SetLocalPosition(at);
        }
        // The handle is emptied so that the next jolt can start a new shake.
        _shapeSequence = {};
    });
}

std::optional<float> RaceScreen::TakePilotAngle(std::deque<float>& lastAngles, float angle) {
    // An unchanged angle is not stored, so still frames do not push older angles out of the list.
    if (!lastAngles.empty() && lastAngles.back() == angle) return std::nullopt;
    lastAngles.push_back(angle);
    if (lastAngles.size() > 4) lastAngles.pop_front();
    // The oldest of up to four angles minus the newest, with its sign. After 0, 2, 5 and 9 it is
    // -9; a next angle of 10 drops the 0 and gives 2 - 10 = -8. A list with a single angle gives
    // 0.
    const float delta = lastAngles.front() - lastAngles.back();
    if (std::abs(delta) < kShakeAngle) return std::nullopt;
    return delta;
}

void RaceScreen::WatchPilotAngle() {
    // Angles from the last race would otherwise be compared with the first ones of this race and
    // could set off a shake.
    _pilotAngles.clear();
    _watchPilot = true;
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (const ::PilotController* pilot = rover ? rover->PilotController() : nullptr) {
        // The present angle is the first point of comparison.
        _pilotAngles.push_back(pilot->Angle());
    }
}

void RaceScreen::OnLateUpdate() {
    if (!IsActive() && !IsMinimize()) return;
    RefreshPointers();
    // Asked every frame, because nothing here subscribes to the offer window opening or closing.
    RefreshPause();
}

void RaceScreen::RefreshPause() {
    // The recharge offer lies over the race, which goes on below it, and its dim takes every tap: the pause button
    // shows that it waits, as under the lesson, instead of reading as live beside the offer's bright crystals.
    const WindowUI* offer = UIManager::Instance()->GetWindowByType(UiWindows::PopRefuelEnergy);
    const bool isRefused = _isUnderLesson || (offer && offer->IsActive());
    // The last answer is an optional: when empty it equals neither true nor false, so the first
    // call after Open gets through. After that the button is touched only on a change.
    if (_isPauseRefused == isRefused) return;
    _isPauseRefused = isRefused;
    _uiButtonPause->SetInteractable(!isRefused);
}

void RaceScreen::RefreshPointers() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    const auto* objects = TrackObjects();
    if (!rover || !objects) return;
    const float roverX = rover->Owner().Position().x;
    // An empty list leaves the pointer as it is. A list in which nothing is left ahead gives no
    // target, and Aim then switches the pointer off.
    if (!objects->LootEnergyList.empty()) {
        Aim(*_refuelDistancePointer, NearestAhead(objects->LootEnergyList, roverX), Vec2(0));
    }
    if (!objects->CheckpointsList.empty()) {
        // Checkpoints are aimed at with the same offset as the finish.
        Aim(*_checkpointDistancePointer, NearestAhead(objects->CheckpointsList, roverX),
            GameObstacles::CheckpointObst::TriggerOffset());
    }
}

void RaceScreen::OnGameStateChanged(GameModeState state) {
    UiRect& hide = *_hideOnRepairKitGroup;
    UiRect& show = *_showOnRepairKitGroup;
    const bool isRepairing = state == REPAIRING;
    // One group slides out by its own height before the other slides in. In every state except
    // repairing, the repair group is the one sent away, even if it is already out.
    UiRect& away = isRepairing ? hide : show;
    UiRect& back = isRepairing ? show : hide;
    // A new state may come in the middle of a slide; two sequences would pull the same groups in
    // different directions.
    RoverTweenExtensions::KillAndNull(_repairGroupsSequence);
    // Runs on unscaled time, so the groups also move while the game clock is stopped. The second
    // slide is inserted at the end of the first.
    _repairGroupsSequence = Tween::Sequence(*this)
                                .SetUnscaled()
                                .Insert(0, Tweens::AnchoredMoveY(away, -away.Height(), kRepairSlideTime))
                                .Insert(kRepairSlideTime, Tweens::AnchoredMoveY(back, 0, kRepairSlideTime));
    // The repair labels stand over the lower parts of the rover, where these offers sit; they come back after it.
    for (RestartProposalUI* proposal : {_uiViewRestartProposal.Get(), _uiViewfuelEmptyProposal.Get()}) {
        // Called on every state change, so leaving the repair releases the offers whichever state
        // follows.
        proposal->SetHeldBack(isRepairing);
    }
    Log::Info(Format("游戏状态变化：{0}", state));
    // The ad shows in the driving states and goes in all others, among them the pause and the
    // repair. Open shows it by itself, without waiting for a state change.
    switch (state) {
        case RUN_GAME:
        case GAME_RUNING:
        case REPAIRED:
        case CONTINUE_GAME:
        case CONTINUE_WITH_REFUEL: ShowCustomAd(); break;
        default: HideCustomAd(); break;
    }
}

void RaceScreen::ShowCustomAd() {
    // Worked out at each call, so the ad follows its seat if the layout has changed since.
    const Vec2 seat = RectTransformUtil::CalculateRelativePercentPosition(RectOf(*this), *CustomAdSeat);
    LumoSdkExtension::ShowCustomAdPos(LumoSdk::Instance(), CustomAdID::game_playing, PivotType::MiddleCenter, seat.x,
                                      seat.y);
}

void RaceScreen::HideCustomAd() {
    LumoSdkExtension::HideCustomAdPos(LumoSdk::Instance(), CustomAdID::game_playing);
}

void RaceScreen::FlashExplosion() {
    // A second explosion during a flash is ignored and does not start it again.
    if (_flashExplosionLerp.IsAlive()) return;
    Image& overlay = *_explosionFlashOverlay;
    overlay.Owner().SetActive(true);
    // The overlay is held by reference and tested at each step, as the tween could outlast it.
    _flashExplosionLerp = Tweens::Value(*this, 1.0f, 0.0f, kFlashTime, [overlay = Ref(overlay)](float alpha) {
                              if (overlay) overlay->SetAlpha(alpha);
                          }).OnComplete([this] {
        // Switched off at the end, so that no fully transparent image stays over the screen.
        _explosionFlashOverlay->Owner().SetActive(false);
        _flashExplosionLerp = {};
    });
}

}  // namespace Quarn::UI

/*
 * Drives an arrow that slides along a vertical band and shows the metres to a target. Callers aim
 * it with SetTarget and switch it with EnablePointer and DisablePointer. Each late update then
 * tests visibility and calls Show or Hide on a change, while the Place routine sets the arrow's
 * height every frame for as long as it is shown. _isTargetNear holds the last visibility decision,
 * and other pointers read it too, in order to step aside.
 */
#include "ui/race/race/distance_pointer_ui.h"

#include <algorithm>
#include <cmath>

#include "core/texts/text_presets.h"
#include "data/catalogue/game_mission_data_item.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_mission.h"
#include "data/progress/user_progress.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "rover/race/rover_black_box.h"
#include "world/camera/camera_manager.h"

namespace Quarn::UI {

using namespace Engine;
using GameModes::GameModeManager;
using GameModes::GameModeState;
using Physics::RoverBlackBox;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

// No real distance equals this, so the next update after a Show writes the text even if the
// distance is the same as before.
constexpr int kNotShown = std::numeric_limits<int>::min();
/// A track at least this long keeps the arrow that shows near the start at the top of its band.
constexpr float kLongTrack = 200;
/// Between two pointers that would lie over each other, in the layout's units.
constexpr float kGapBetweenPointers = 12;

float RoverX(const RoverBlackBox& rover) {
    return rover.Owner().Position().x;
}

}  // namespace

DistancePointerUI::DistancePointerUI(UiRect& pointerMovingZone, Text& distance, CanvasGroup& pointer)
    : _pointerMovingZone(pointerMovingZone), _uiTextDistance(distance), _uiCanvasRefuelPointer(pointer) {}

void DistancePointerUI::OnCreate() {
    _uiRectPointer = _uiCanvasRefuelPointer->Owner().Get<UiRect>();
    SetDefaultState();
}

void DistancePointerUI::OnEnable() {
    _gameState += GameModeManager::Instance()->OnGameStateChangeAction.Subscribe([this](GameModeState state, auto) {
        const auto rover = RoverBlackBox::Instance();
        // The start is taken anew whenever the game goes back to waiting for the run.
        if (state == GameModeState::WAITING_RUN && rover) startRoverOffset = RoverX(*rover);
    });
}

void DistancePointerUI::EnablePointer() {
    _isActive = true;
    // Counts as hidden again, so the next late update calls Show if the target qualifies.
    _isTargetNear = false;
}

void DistancePointerUI::DisablePointer() {
    _isActive = false;
    _currentTarget = Vec2(0);
    // Hides the arrow at once, without the fade that Hide plays.
    SetDefaultState();
}

void DistancePointerUI::SetDefaultState() {
    _isTargetNear = false;
    _startDisable = false;
    // The routine and the fade are stopped before the alpha is set, so that neither goes on
    // working on an arrow that has been reset.
    _pointerCoroutine.Stop();
    _fadeAnimTween.Kill();
    _uiCanvasRefuelPointer->SetAlpha(0);
    _uiCanvasRefuelPointer->Owner().SetActive(false);
}

void DistancePointerUI::SetTarget(Vec2 target) {
    // Aiming also moves the start mark to where the rover is now. The near-start stretch is
    // therefore measured from the last aim, and a pointer aimed anew every frame would not leave
    // it.
    if (const auto rover = RoverBlackBox::Instance()) startRoverOffset = RoverX(*rover);
    if (target != _currentTarget) _currentTarget = target;
}

bool DistancePointerUI::NeedVisiblePointer(float x, float /*y*/, float maxDistance) const {
    const auto rover = RoverBlackBox::Instance();
    if (!rover) return false;
    const auto cameras = CameraManagment::CameraManager::Find();
    // Without a camera the target counts as off screen, which leaves the decision to the distance.
    bool isOffScreen = true;
    if (cameras) {
        // The horizontal place as a fraction of the screen width, hence the zero height. On a
        // screen 1920 wide, a point at 2112 gives 1.1 and is off screen.
        const float viewportX = cameras->MainCamera().WorldToScreen(Vec2(x, 0)).x / Display::Size().x;
        isOffScreen = viewportX < 0 || viewportX > 1;
    }
    // Being ahead is judged from the rover's own position, the distance from its cockpit. With a
    // limit of 31 and the cockpit at 100, a target at 130 passes and one at 132 does not.
    const bool isAheadAndHidden =
        x > RoverX(*rover) && x - rover->CockpitPosition.Value().x <= maxDistance && isOffScreen;
    if (!showNearStart) return isAheadAndHidden;
    // Near the start, neither the distance nor the camera matters. With a start at 5 and a stretch
    // of 10, the arrow shows until the rover passes 15.
    return isAheadAndHidden || RoverX(*rover) <= startRoverOffset + showNearStartMaxDistance;
}

void DistancePointerUI::OnLateUpdate() {
    // A pointer switched off through SetIsActive is still updated while its fade-out runs.
    if (!_isActive && !_startDisable) return;
    const bool isVisible = NeedVisiblePointer(_currentTarget.x, _currentTarget.y, static_cast<float>(MaxDistance));
    // Show and Hide run on a change of visibility, not every frame, so a running fade is not
    // restarted.
    if (!_isTargetNear && isVisible) {
        Show();
        _isTargetNear = true;
    } else if (_isTargetNear && !isVisible) {
        Hide();
        _isTargetNear = false;
    }
    const auto rover = RoverBlackBox::Instance();
    if (!_isTargetNear || !rover) return;
    // Fractions are dropped: 30.9 shows as 30, and the text is set again when the whole number
    // changes.
    const int distance = static_cast<int>(std::trunc(_currentTarget.x - RoverX(*rover)));
    if (distance != _showedDistance) {
        _uiTextDistance->SetText(GetLocalization(InGameText::MILEAGE_FORMAT, distance));
        _showedDistance = distance;
    }
}

void DistancePointerUI::Show() {
    _startDisable = false;
    _showedDistance = kNotShown;
    _pointerCoroutine.Stop();
    _uiCanvasRefuelPointer->Owner().SetActive(true);
    _pointerCoroutine = StartRoutine(Place());
    _fadeAnimTween.Kill();
    _fadeAnimTween = Tweens::Fade(*_uiCanvasRefuelPointer, 1, PointerFadeTime);
}

void DistancePointerUI::Hide() {
    _startDisable = true;
    _showedDistance = kNotShown;
    // The arrow stops following its target and fades out where it stands.
    _pointerCoroutine.Stop();
    _fadeAnimTween.Kill();
    // The object stays active until the fade ends, or the fade would not be seen.
    _fadeAnimTween = Tweens::Fade(*_uiCanvasRefuelPointer, 0, PointerFadeTime).OnComplete([this] {
        _startDisable = false;
        _uiCanvasRefuelPointer->Owner().SetActive(false);
    });
}

Routine DistancePointerUI::Place() {
    // Has no end of its own: SetDefaultState, Show and Hide stop it through _pointerCoroutine.
    for (;;) {
        Object& arrow = _uiRectPointer->Owner();
        arrow.SetPosition(Vec2(arrow.Position().x, PlacedY()));
        co_await NextFrame();
    }
}

float DistancePointerUI::PlacedY() const {
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const float zoneY = _pointerMovingZone->Owner().Position().y;
    // How far the arrow's centre may go from the middle of the band, turned from layout units into
    // screen units. A zone 300 high, an arrow 100 high and a scale of 2 give (300 - 100) / 2 * 2 =
    // 200 each way.
    const float room = (_pointerMovingZone->Height() - _uiRectPointer->Height()) / 2 * scale;
    const float maxY = zoneY + room;
    const float minY = zoneY - room;
    const auto* mission = Data::CoreData::BasicUserProgress().CurrentMission();
    // The top of the band is returned as it is, without the camera and without giving way to other
    // pointers.
    if (showNearStart && mission && mission->DataItem && mission->DataItem->Length() >= kLongTrack) return maxY;
    const auto cameras = CameraManagment::CameraManager::Find();
    // Without a camera the arrow rests in the middle of the band.
    const float y = cameras ? cameras->MainCamera().WorldToScreen(_currentTarget).y : zoneY;
    // An arrow taller than its zone makes the room negative and swaps the two ends. They are put
    // in order here because std::clamp is undefined when its lower bound is above the upper one.
    return GiveWay(std::clamp(y, std::min(minY, maxY), std::max(minY, maxY)), std::min(minY, maxY), scale);
}

float DistancePointerUI::GiveWay(float y, float lowest, float scale) const {
    // The least distance between two centres. An arrow 100 high with the gap of 12 at scale 2
    // needs 224.
    const float step = (_uiRectPointer->Height() + kGapBetweenPointers) * scale;
    for (const Ref<DistancePointerUI>& other : GivesWayTo) {
        // A pointer that is fading out no longer counts, as Hide goes with clearing _isTargetNear.
        if (!other || !other->_isTargetNear || !other->_uiRectPointer->Owner().IsActive()) continue;
        const float theirs = other->_uiRectPointer->Owner().Position().y;
        if (std::abs(y - theirs) >= step) continue;
        // With the other arrow at 500 and a step of 224, this one goes to 276 if the band reaches
        // down to 200, but up to 724 if it ends at 300. Later pointers in the list are compared
        // with the height already moved.
        y = theirs - step >= lowest ? theirs - step : theirs + step;
    }
    return y;
}

}  // namespace Quarn::UI

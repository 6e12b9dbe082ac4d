/*
 * Shows one mission as a numbered stop whose look follows the player's progress. Initialize may be
 * called again on the same stop: it first ends the old pulse, then sets the locked, done or
 * current look, and only the current one starts a new pulse.
 */
#include "ui/menus/missions/mission_button_ui.h"

#include "data/catalogue/game_mission_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/tween/tweens.h"
#include "ui/motion/rover_tween_extensions.h"

namespace Quarn::UI {

using namespace Engine;

using RoverTweenExtensions::KillAndNull;

namespace {

constexpr float kPulseScale = 1.075f;
constexpr float kPulseTime = 0.35f;

}  // namespace

void MissionButtonUI::OnCreate() {
    _click += _button->Clicked.Subscribe([this] {
        // The first click on the current stop opens this gate, and Initialize does not close it
        // again.
        if (!_hasPassed && !_isCurrent) return;
        _hasPassed = true;
        OnMissionClick.Raise();
    });
}

void MissionButtonUI::OnDisable() {
    KillAndNull(_pulse);
}

void MissionButtonUI::SetColors(Color color) {
    _numberText->SetColor(color);
    _defaultBackground->SetColor(color);
}

void MissionButtonUI::Initialize(int num, const Data::DataItem::GameMissionDataItem& mission, bool isLast) {
    KillAndNull(_pulse);
    // The pulse may have been ended halfway, so the scale has to be put back by hand.
    _circle->SetLocalScale(Vec3(1));
    _numberText->SetText(std::to_string(num + 1));
    _routeToNext->SetActive(!isLast);

    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    if (!progress.IsMissionUnlocked(mission)) {
        _isCompleted = false;
        _isCurrent = false;
        _defaultBackground->Owner().SetActive(true);
        _currentBackground->SetActive(false);
        _numberText->Owner().SetActive(false);
        _lock->SetActive(true);
        _doneMark->SetActive(false);
        SetColors(_availableColor);
        return;
    }
    // Read only after the unlock check, because it expects the mission to have an entry in the
    // progress.
    _isCompleted = progress.CompanyMissions().Value().at(mission.ID())->IsCompleted;
    _numberText->Owner().SetActive(true);
    _lock->SetActive(false);
    _defaultBackground->SetSprite(_isCompleted ? _doneSprite : _defaultSprite);
    _doneMark->SetActive(_isCompleted);
    _isCurrent = !_isCompleted;
    _defaultBackground->Owner().SetActive(_isCompleted);
    _currentBackground->SetActive(!_isCompleted);
    if (_isCompleted) {
        SetColors(_doneColor);
        return;
    }
    SetColors(_availableColor);
    // Swings between 1 and 1.075, 0.35 seconds each way. It has no end of its own: OnDisable or
    // the next Initialize stops it.
    _pulse = Tweens::Scale(*_circle, kPulseScale, kPulseTime).SetLoops(Tween::kEndless, LoopType::Yoyo).Play();
}

}  // namespace Quarn::UI

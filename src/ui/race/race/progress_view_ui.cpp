/*
 * Fills the race's progress bar, its metres and the mission label each time the view is shown,
 * then follows the rover's mileage until it is disabled. The first fill waits for OnStart; later
 * ones come from OnEnable.
 */
#include "ui/race/race/progress_view_ui.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "rover/race/rover_black_box.h"
#include "world/track/track_controller.h"
#include "world/track/track_objects_controller.h"

namespace Quarn::UI {

using namespace Engine;
using Physics::RoverBlackBox;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

/// Whole metres, as the pointers count them too.
std::string Mileage(float metres) {
    // The cast drops the fraction, so 12.9 shows as 12.
    return GetLocalization(InGameText::MILEAGE_FORMAT, static_cast<int>(metres));
}

}  // namespace

void ProgressViewUI::OnStart() {
    _started = true;
    Show();
}

void ProgressViewUI::OnEnable() {
    // An enable that comes before OnStart is left to OnStart, which fills the view itself.
    if (_started) Show();
}

void ProgressViewUI::Show() {
    // Dropped first, so that a repeated Show does not leave two subscriptions.
    _mileage.Clear();
    const auto track = Track::TrackController::Find();
    const auto* objects = track ? track->TrackObjectsController() : nullptr;
    // Zero stands for no known finish and keeps the division below from running.
    _finishX = objects && objects->Finish ? objects->Finish->Position().x : 0;

    const std::string missionId = Data::CoreData::BasicUserProgress().ActiveCompanyMissionID().Value();
    const int place = Data::GameLocationsManager::Instance().GetPositionInLocation(missionId);
    _missionName->SetText(Format("{0} {1}", GetLocalization(InGameText::MISSION_LABEL), place));
    // The bar starts empty and stays so if there is no rover.
    _progressSlider->SetValue(0);

    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    if (!rover) return;
    _mileage += rover->RealMileage.Subscribe([this](float mileage) {
        // With the finish at 200, a mileage of 50 gives 0.25.
        if (_finishX > 0) _progressSlider->SetValue(mileage / _finishX);
        _progressMileage->SetText(Mileage(mileage));
    });
}

}  // namespace Quarn::UI

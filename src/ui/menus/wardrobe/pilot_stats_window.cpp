/*
 * Fills the player's card from the progress data and sends name edits back to it. The totals are
 * worked out once per opening, while the name is checked on each update. The edit subscription
 * lasts from `Open` to `Close`.
 */
#include "ui/menus/wardrobe/pilot_stats_window.h"

#include "core/presets/prefs_presets.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_mission.h"
#include "data/progress/user_progress.h"
#include "engine/storage/preferences.h"

namespace Quarn::UI {

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

}  // namespace

void PilotStatsWindow::OnCreate() {
    WindowUI::OnCreate();
    // From the first opening on, a name changed elsewhere shows in the field.
    _followsName = true;
    // Starts from the current name, so the first update writes the field only if the name has
    // changed since.
    _shownName = Progress().PlayerName().Value();
}

void PilotStatsWindow::OnUpdate() {
    if (!_followsName) return;
    const std::string& name = Progress().PlayerName().Value();
    // The comparison is with the last name written, not with the field's text, so an edit in
    // progress is not overwritten on every update.
    if (name == _shownName) return;
    _shownName = name;
    _nameInput->SetText(name);
}

void PilotStatsWindow::InitTextFields() {
    _header->SetText(GetLocalization(InGameText::PROFILE));
    _statisticsHeader->SetText(GetLocalization(InGameText::STATISTICS));
    _totalDistanceLabel->SetText(GetLocalization(InGameText::TOTAL_DISTANCE));
    _totalPartsLabel->SetText(GetLocalization(InGameText::TOTAL_PARTS_PROGRESS));
}

void PilotStatsWindow::InitButtons() {
    BindClick(_closeButton, [this] { Close(); });
    BindClick(_backgroundCloseButton, [this] { Close(); });
}

void PilotStatsWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    _nameInput->SetText(Engine::Preferences::GetString(Presets::PrefsPresets::ProfileName, "Player"));
    float mileage = 0;
    // The sum starts again at each opening: missions with 1.5 and 2.5 give 4, and no missions give
    // 0.
    for (const auto& [id, mission] : Progress().CompanyMissions().Value()) mileage += mission->TotalMileage;
    _totalDistanceValue->SetText(GetLocalization(InGameText::MILEAGE_FORMAT, mileage));
    _totalPartsValue->SetText(GetLocalization(InGameText::PROGRESS_FORMAT, Progress().RoverParts().Value().size(),
                                              Data::RoverPartsManager::Instance().GetAllPartsCount()));
    _nameEdited = _nameInput->EditEnded.Subscribe([](const std::string& name) { Progress().ChangeProfileName(name); });
}

void PilotStatsWindow::Close() {
    // Ends the subscription before the base closes the window, so an edit that ends later no
    // longer renames the profile.
    _nameEdited = {};
    WindowUI::Close();
}

}  // namespace Quarn::UI

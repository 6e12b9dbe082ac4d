/*
 * Copies the active mission's number and stars from the player's progress into the menu. Nothing
 * here follows later changes, so Init has to run again to show them.
 */
#include "ui/race/garage/main_menu_planet_select_ui.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "ui/kit/gauges.h"

namespace Quarn::UI {

MainMenuPlanetSelectUI::MainMenuPlanetSelectUI(Engine::Text& missionName, Kit::Stars& stars)
    : _missionName(missionName), _starsList(stars) {}

void MainMenuPlanetSelectUI::Init() {
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    // The number shown is the mission's position within its location, not its ID.
    const int number =
        Data::GameLocationsManager::Instance().GetPositionInLocation(progress.ActiveCompanyMissionID().Value());
    const std::string label = Presets::TextPresets::GetLocalization(Presets::InGameText::MISSION_LABEL);
    _missionName->SetText(Engine::Format("{0} {1}", label, number));
    // Without a current mission no stars are shown as earned.
    _starsList->SetEarned(progress.CurrentMission() ? progress.CurrentMission()->Stars : 0);
}

}  // namespace Quarn::UI

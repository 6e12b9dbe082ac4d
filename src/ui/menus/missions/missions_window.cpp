/*
 * Lets the player pick a planet and then one of its missions. Each Open and Maximize rebuilds the
 * planet tabs from the progress and selects a planet; SelectPlanet then builds that planet's
 * mission rows or explains why it is closed. A click on a row either closes the window or hands
 * the mission's id to the game mode manager. Tabs and rows appear through two separate tween
 * sequences, each ended before its list is rebuilt.
 */
#include "ui/menus/missions/missions_window.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "sdk/adverts/sdk_utlis.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/lists/collection_instantiator.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/missions/planet_mission_ui.h"
#include "ui/menus/star_road/planet_title_ui.h"
#include "ui/motion/animation_item_list_appear.h"
#include "ui/motion/rover_tween_extensions.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

using Data::DataItem::GameLocationDataItem;
using Data::DataItem::GameMissionDataItem;
using GameModes::GameModeManager;
using GameModes::GameModeState;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
using RoverTweenExtensions::KillAndNull;
using RoverTweenExtensions::ShiftAppend;

namespace {

/// Each item starts when the one before is two thirds through its appearance.
constexpr float kAppearOverlap = 1.5f;

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

// Gives null when there is no notifier for the id, and that null goes on to the tab or row as it
// is.
const INotifier* NotifierOf(const Data::UserProgress::ById<Data::UserProgress::Notifier>& notifiers,
                            const std::string& id) {
    const auto* found = notifiers.Find(id);
    return found ? found->get() : nullptr;
}

}  // namespace

void MissionsWindow::OnCreate() {
    WindowUI::OnCreate();
    _topPanelState.ShowBackButton = true;
    _topPanelState.OnBackButtonClicked = [this] { Close(); };
    _topPanelState.ShowStarRoadButton = true;
    _topPanelState.ShiftCurrencies = true;
    _topPanelState.ShowBackground = true;
}

void MissionsWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    UpdatePlanetsList();
    Lumo::SDKUtlis::ShowBanner(Lumo::BannerScene::SelectMission);
    Lumo::LumoSdkExtension::TryShowInters(Lumo::LumoSdk::Instance(), Lumo::IntersScene::mission);
}

// Takes down the banner that Open put up, under the same scene.
void MissionsWindow::Close() {
    WindowUI::Close();
    Lumo::SDKUtlis::HideBanner(Lumo::BannerScene::SelectMission);
}

// Rebuilding also selects the planet anew, so a planet picked by hand before gives way to the one
// of the current mission.
void MissionsWindow::Maximize(bool withAnimation) {
    WindowUI::Maximize(withAnimation);
    UpdatePlanetsList();
}

void MissionsWindow::UpdatePlanetsList() {
    std::vector<const GameLocationDataItem*> locations;
    for (const GameLocationDataItem* location : Data::GameLocationsManager::Instance().GetAllSortedLocations()) {
        if (location->Biome() != BiomeType::InDevelop) locations.push_back(location);
    }
    // The old sequence still animates the tabs of the previous build, so it ends before they are
    // set up again. The new one is paused while the tabs are added and plays only once it is
    // complete.
    KillAndNull(_planetAppearSequence);
    _planetAppearSequence = Tween::Sequence(*this).Pause();
    const auto& notifiers = Progress().BiomNotifiers();
    int index = 0;
    // The outer callback borrows local variables and so must run before this function returns. The
    // click handler inside it lives on with the tab, and therefore captures only the window.
    _bookmarks = CollectionInstantiator::Update<PlanetBookmarkUI>(
        _planetsScroll->Content()->Owner(), locations,
        [&](PlanetBookmarkUI& tab, const GameLocationDataItem* location) {
            tab.Owner().SetName(Format("Planet{0}", index++));
            tab.Init(
                *location, NotifierOf(notifiers, location->ID()),
                [this](const GameLocationDataItem& chosen, BookmarkStateType state) { SelectPlanet(chosen, state); });
            // With an overlap of 1.5, an appearance of 0.3 seconds lets the next tab start after
            // 0.2.
            _planetAppearSequence = ShiftAppend(_planetAppearSequence, tab.Appearance().Appear(), kAppearOverlap);
        });
    _planetAppearSequence.Play();

    // A player always has a current campaign mission; without one the first planet is shown.
    const auto* current = Progress().CurrentMission();
    const GameLocationDataItem* chosen = current ? current->Location : nullptr;
    // With no current mission and no planets to list, nothing is selected and the page keeps its
    // state.
    if (!chosen && !locations.empty()) chosen = locations.front();
    if (chosen) SelectPlanet(*chosen, BookmarkStateType::InProgress);
}

// Two sources decide the page: the progress says whether the missions are shown, while the state
// handed in by the caller sets the title's flag and picks the wording for a closed planet.
void MissionsWindow::SelectPlanet(const GameLocationDataItem& location, BookmarkStateType state) {
    UIManager::Instance()->CloseTooltip();
    for (PlanetBookmarkUI* tab : _bookmarks) tab->SetSelectedState(location.ID());
    const bool unlocked = Progress().IsLocationUnlocked(location);
    // The list and the explanation take turns, so exactly one of them is active.
    _missionsScroll->Owner().SetActive(unlocked);
    _locationNotAvailableText->Owner().SetActive(!unlocked);
    _planetTitle->Owner().SetActive(true);
    _planetTitle->Init(location, state == BookmarkStateType::InProgress || state == BookmarkStateType::Complete);

    if (unlocked) {
        KillAndNull(_missionAppearSequence);
        _missionAppearSequence = Tween::Sequence(*this).Pause();
        const auto& notifiers = Progress().MissionsNotifiers();
        int index = 0;
        _missions = CollectionInstantiator::Update<PlanetMissionUI>(
            _missionListContent->Owner(), location.CompanyMissions(),
            [&](PlanetMissionUI& row, const GameMissionDataItem* mission) {
                row.Owner().SetName(Format("Mission{0}", index++));
                row.Init(*mission, NotifierOf(notifiers, mission->ID()),
                         [this](const GameMissionDataItem& picked) { OnMissionButtonClicked(picked); });
                _missionAppearSequence = ShiftAppend(_missionAppearSequence, row.Appearance().Appear(), kAppearOverlap);
            });
        _missionAppearSequence.Play();
        // Comes after the rows are in, since a normalised position depends on the length of the
        // content. Each selection thus sets the scroll afresh instead of keeping that of the
        // previous planet.
        _missionsScroll->SetNormalizedPosition(1, kVertical);
        return;
    }
    // Only closed planets get this far.
    switch (state) {
        case BookmarkStateType::ComingSoon:
            _locationNotAvailableText->SetText(GetLocalization(InGameText::LOCATION_NAME_INDEVELOP));
            break;
        case BookmarkStateType::Locked:
            _locationNotAvailableText->SetText(
                GetLocalization(InGameText::NEED_STARS_AND_UNLOCK_IN_PROGRESS, location.StarsForOpen()));
            break;
        // Clears the text, or the message of the planet selected before would stay on show.
        default: _locationNotAvailableText->SetText(""); break;
    }
}

void MissionsWindow::OnMissionButtonClicked(const GameMissionDataItem& mission) {
    const auto* current = Progress().CurrentMission();
    // Picking the mission that is already current changes nothing, so the window just closes with
    // no change of game state.
    if (current && current->ID == mission.ID()) {
        Close();
        return;
    }
    // Rows are matched by the address of their catalogue item, so the border goes to the picked
    // row and leaves the others.
    for (PlanetMissionUI* row : _missions) row->SetActiveBorder(row->GameMissionData() == &mission);
    // The choice is not written to the progress here; the id travels in the context of the state
    // change.
    GameModeManager::Instance()->SetGameState(
        GameModeState::TO_MAIN_MENU_FROM_MISSION_SELECT,
        std::make_shared<GameModes::ToMainMenuFromMissionSelectContext>(mission.ID()));
}

}  // namespace Quarn::UI

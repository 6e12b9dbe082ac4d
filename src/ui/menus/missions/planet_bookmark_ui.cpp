/*
 * Fills a planet's tab from the catalogue and the player's progress, and passes its taps on. Init
 * stores the location and the handler, then derives the state from the unlock check and the earned
 * stars. That state picks the marks that show and goes to the handler with a tap. SetSelectedState
 * compares IDs, so it has to follow Init, and its result also decides whether a tap counts.
 */
#include "ui/menus/missions/planet_bookmark_ui.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/game_location_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "ui/motion/animation_item_list_appear.h"
#include "ui/widgets/notification_mark.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr int kStarsPerMission = 3;

}  // namespace

void PlanetBookmarkUI::OnCreate() {
    _click += _button->Clicked.Subscribe([this] { BtnClick(); });
}

void PlanetBookmarkUI::OnDestroy() {
    _click.Clear();
}

// Keeps a pointer to the location, not a copy, so the location must outlive the tab's use of it.
void PlanetBookmarkUI::Init(const Location& location, const INotifier* notifier, ClickHandler handler) {
    _location = &location;
    _handler = std::move(handler);
    _planetName->SetText(Presets::TextPresets::GetLocalization(location.LocalizationName()));
    _biome->SetSprite(SpriteHelperUI::GetBiomeIconImage(location.Biome()));
    // Has to run before the mark is refreshed: it sets the _state tested below, and
    // SetProgressState hides the mark on its way.
    UpdateStarsCount(location);
    // Only a planet in progress has missions that wait; a finished or closed one keeps its mark hidden.
    if (notifier && _state == BookmarkStateType::InProgress) {
        _missionNotificationMark->Refresh(*notifier);
    } else {
        _missionNotificationMark->Hide();
    }
}

void PlanetBookmarkUI::UpdateStarsCount(const Location& location) {
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    if (location.MissionsCount() > 0 && !progress.IsLocationUnlocked(location)) {
        SetProgressState(BookmarkStateType::Locked);
        // The count text keeps its old value here, which does not show because its parent is now
        // inactive.
        return;
    }
    const int missions = static_cast<int>(location.CompanyMissions().size());
    const int stars = progress.GetLocationEarnedStars(location);
    // Having no missions is tested first, since 0 stars out of 0 would otherwise pass for
    // Complete. With 4 missions, 12 stars give Complete and 11 give InProgress.
    SetProgressState(missions == 0                          ? BookmarkStateType::ComingSoon
                     : stars == kStarsPerMission * missions ? BookmarkStateType::Complete
                                                            : BookmarkStateType::InProgress);
    _starCount->SetText(Format("{0}/{1}", stars, kStarsPerMission * missions));
}

void PlanetBookmarkUI::SetProgressState(BookmarkStateType state) {
    // Clearing every mark first lets a tab be set up again without keeping one from its earlier
    // state.
    _lockedState->SetActive(false);
    _inProgressState->SetActive(false);
    _completeState->SetActive(false);
    _checkMark->SetActive(false);
    _missionNotificationMark->Hide();
    // Stars are counted only on a planet that is open.
    _starCount->Owner().Parent()->SetActive(state == BookmarkStateType::InProgress ||
                                            state == BookmarkStateType::Complete);
    switch (state) {
        case BookmarkStateType::InProgress: _inProgressState->SetActive(true); break;
        case BookmarkStateType::Complete:
            _completeState->SetActive(true);
            _checkMark->SetActive(true);
            break;
        case BookmarkStateType::Locked:
        case BookmarkStateType::ComingSoon: _lockedState->SetActive(true); break;
    }
    _state = state;
}

void PlanetBookmarkUI::SetSelectedState(const std::string& selectedLocationId) {
    _isSelected = _location && _location->ID() == selectedLocationId;
    _background->SetSprite(_isSelected ? _selectedBackground : _normalBackground);
    _outline->SetColor(_isSelected ? _selectedOutline : _normalOutline);
    _planetName->SetColor(_isSelected ? _selectedName : _normalName);
}

const std::string& PlanetBookmarkUI::GetLocationID() const {
    // The method returns a reference, so the empty result has to outlive the call.
    static const std::string none;
    return _location ? _location->ID() : none;
}

void PlanetBookmarkUI::BtnClick() {
    if (_isSelected || !_location || !_handler) return;
    // Locked and ComingSoon planets are passed on too; the handler gets the state to tell them
    // apart.
    _handler(*_location, _state);
}

}  // namespace Quarn::UI

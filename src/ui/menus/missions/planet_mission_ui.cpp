/*
 * Fills a mission's row from the catalogue and the player's progress, and turns a press into
 * either a pick or a tooltip. Init sets every visual part anew, so a row can be given another
 * mission, and it reopens the row for clicks. BtnClick asks the progress again whether the mission
 * is unlocked instead of relying on what Init drew.
 */
#include "ui/menus/missions/planet_mission_ui.h"

#include "core/presets/color_presets.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_mission_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "ui/kit/style.h"
#include "ui/motion/animation_item_list_appear.h"
#include "ui/widgets/notification_mark.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
namespace Colors = Presets::ColorPresets;

void PlanetMissionUI::OnCreate() {
    // The layout must have set _goButton by the time this runs; Create adds the component to an
    // inactive object and fills in its fields afterwards.
    _click += _goButton->Clicked.Subscribe([this] { BtnClick(); });
}

void PlanetMissionUI::OnDestroy() {
    _click.Clear();
}

void PlanetMissionUI::Init(const Mission& mission, const INotifier* notifier, ClickHandler handler) {
    _handler = std::move(handler);
    // The row holds only the address, so the mission must outlive the row's use of it.
    _mission = &mission;
    _isClickLocked = false;
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    const bool unlocked = progress.IsMissionUnlocked(mission);
    _lockedOverlay->SetActive(!unlocked);
    _lockedText->Owner().SetActive(!unlocked);
    _difficulty->Owner().SetActive(unlocked);
    // A locked mission's button is grey and does not move, though its press still says why it is locked.
    _goButton->SetInteractableState(unlocked);
    const auto* current = progress.CurrentMission();
    // There may be no current mission, in which case the border stays off.
    SetActiveBorder(current && current->ID == mission.ID());

    // The name of the enum value serves as the localization key, so renaming a value changes which
    // text is looked up.
    _difficulty->SetText(GetLocalization(EnumName(mission.Difficulty())));
    switch (mission.Difficulty()) {
        case Difficulty::Easy: _difficulty->SetColor(Colors::DIFFICULTY_EASY); break;
        case Difficulty::Normal: _difficulty->SetColor(Colors::DIFFICULTY_NORMAL); break;
        case Difficulty::Hard: _difficulty->SetColor(Colors::DIFFICULTY_HARD); break;
    }
    // The deep red of a hard mission runs into the kit's ink outline on a dark row; it reads ringed in white.
    TextStyle style = _difficulty->Style();
    style.outlineColor = mission.Difficulty() == Difficulty::Hard ? Kit::kWhite : Kit::kInk;
    _difficulty->SetStyle(style);
    _missionNumber->SetText(Format("{0}", Data::GameLocationsManager::Instance().GetPositionInLocation(mission.ID())));

    // Only an unlocked mission is looked up, by its ID; a locked one counts as 0 stars without
    // needing an entry in the progress.
    const int stars = unlocked ? progress.CompanyMissions().Value().at(mission.ID())->Stars : 0;
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        _stars[i]->Owner().SetActive(unlocked);
        // With 2 stars, indexes 0 and 1 get the full sprite and index 2 the empty one.
        _stars[i]->SetSprite(static_cast<int>(i) < stars ? _starSprite : _emptyStarSprite);
    }
    // An unlocked mission without stars gets the same dark colour as a locked one.
    _topBackground->SetColor(stars > 0 ? Colors::BG_MISSION_NORMAL : Colors::BG_MISSION_BLACK);
    if (notifier) {
        _notificationMark->Refresh(*notifier);
    } else {
        _notificationMark->Hide();
    }
}

void PlanetMissionUI::SetActiveBorder(bool isActive) {
    _lightBorder->Owner().SetActive(isActive);
}

void PlanetMissionUI::BtnClick() {
    if (!_mission) return;
    if (!Data::CoreData::BasicUserProgress().IsMissionUnlocked(*_mission)) {
        UIManager::Instance()->ShowTooltip(GetLocalization(InGameText::COMPLETE_PREV_MISSIONS_PLANET),
                                           _tooltipAnchor->Owner().Position());
        // Leaves before the click lock is set, so a locked row can explain itself again on the
        // next press.
        return;
    }
    // The first press picks; the window goes away before a second could pick again.
    if (_isClickLocked || !_handler) return;
    // Set before the handler is called, so that a press arriving while it runs is already turned
    // away.
    _isClickLocked = true;
    _handler(*_mission);
}

}  // namespace Quarn::UI

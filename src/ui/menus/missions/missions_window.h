#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/missions/planet_bookmark_ui.h"
#include "ui/menus/star_road/planet_title_ui.h"
#include "ui/windows/window_ui.h"

namespace Quarn::Data::DataItem {
class GameMissionDataItem;
}

namespace Quarn::UI {

class PlanetMissionUI;

/// Where the player picks the campaign mission to play: a column of planet tabs, and the chosen planet's title and
/// missions beside it. A locked planet says why in place of its missions. Picking another unlocked mission takes the
/// game back to the main menu with it; picking the current one only closes the window.
class MissionsWindow final : public WindowUI {
public:
    using BookmarkStateType = PlanetBookmarkUI::BookmarkStateType;

    static void Build(MissionsWindow& window);

    void Open(bool isForce) override;
    void Maximize(bool withAnimation) override;
    void Close() override;

    /// Rebuilds the tabs and chooses the current mission's planet.
    void UpdatePlanetsList();
    void SelectPlanet(const PlanetBookmarkUI::Location& location, BookmarkStateType state);
    void OnMissionButtonClicked(const Data::DataItem::GameMissionDataItem& mission);

    const std::vector<PlanetBookmarkUI*>& Bookmarks() const { return _bookmarks; }
    const std::vector<PlanetMissionUI*>& MissionRows() const { return _missions; }

private:
    void OnCreate() override;

    Engine::Ref<StrongScrollRect> _planetsScroll;
    Engine::Ref<StrongScrollRect> _missionsScroll;
    Engine::Ref<Engine::UiRect> _missionListContent;
    Engine::Ref<Engine::Text> _locationNotAvailableText;
    Engine::Ref<PlanetTitleUI> _planetTitle;
    std::vector<PlanetBookmarkUI*> _bookmarks;
    std::vector<PlanetMissionUI*> _missions;
    Engine::Tween _missionAppearSequence;
    Engine::Tween _planetAppearSequence;
};

}  // namespace Quarn::UI

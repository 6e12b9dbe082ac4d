#include "data/catalogue/game_locations_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "play/player.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/missions/missions_window.h"
#include "ui/menus/road_progress.h"
#include "ui/menus/star_road/star_road_window.h"
#include "ui/windows/ui_manager.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;

using StarRoadPlay = Player;

// A player who has taken every star of the first planet opens the second one on the star road, and finds its first
// mission ready in the missions window.
TEST_F(StarRoadPlay, TheStarRoadOpensTheSecondPlanetAndItsMissionsAreListed) {
    WaitForState(WAITING_RUN);
    EarnStarsOnFirstPlanet(24);
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");

    // The garage may greet the player with tips and an offer first.
    SettleInTheGarage();
    ScrollRoadTo(OpenTheStarRoad(), 24);
    RunFrames(2);
    Tap("StarRoad/Stage24/Free/Plate");
    RunFor(1);
    TapKey(Engine::Key::Escape);
    RunFor(1);
    const auto& second = *Data::GameLocationsManager::Instance().GetAllSortedLocations().at(1);
    EXPECT_TRUE(Progress().IsLocationUnlocked(second));
    while (UIManager::Instance()->OpenWindowsCount() > 0) {
        TapKey(Engine::Key::Escape);
        RunFor(0.6);
    }

    TapWhenReady("MissionsButton");
    TapWhenReady("Missions/Planets/Planet1/Plate");
    RunFor(1);
    const auto& window = *UIManager::Instance()->GetWindowByType<MissionsWindow>(UiWindows::Missions);
    ASSERT_EQ(window.MissionRows().size(), second.CompanyMissions().size());
    EXPECT_TRUE(CanTap("Missions/Mission0/Go"));
    Screenshot("missions_second_planet");
}

}  // namespace
}  // namespace Testing

#include "ui/menus/missions/missions_window.h"

#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "ui/menus/missions/planet_mission_ui.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

class MissionsWindowTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override { MissionsWindow::Register(manager); }

    MissionsWindow& OpenMissions() { return Open<MissionsWindow>(UiWindows::Missions); }
};

TEST_F(MissionsWindowTest, LooksRight) {
    WinMission("l1_m1");
    WinMission("l1_m2", 9000);
    ExpectLooksRight(UiWindows::Missions);
}

}  // namespace
}  // namespace Testing

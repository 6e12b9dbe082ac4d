#include "ui/menus/star_road/star_road_window.h"

#include "data/catalogue/reward_road_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/star_road/base_star_road_reward_ui.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

class StarRoadWindowTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override { StarRoadWindow::Register(manager); }

    StarRoadWindow& OpenRoad() { return Open<StarRoadWindow>(UiWindows::StarRoad); }
};

TEST_F(StarRoadWindowTest, LooksRight) {
    WinMission("l1_m1");
    WinMission("l1_m2");
    ExpectLooksRight(UiWindows::StarRoad);
}

}  // namespace
}  // namespace Testing

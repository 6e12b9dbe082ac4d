/*
 * Clones three mission buttons from one template, gives them a completed, a current and a locked
 * mission, and checks that their marks, pulse and clicks match.
 */
#include "ui/menus/missions/mission_button_ui.h"

#include "data/catalogue/game_missions_manager.h"
#include "engine/ui/canvas.h"
#include "ui/kit/kit.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

using MissionButtonTest = WindowTest;

TEST_F(MissionButtonTest, OnlyTheCurrentStopPassesClicksAndPulses) {
    WinMission("l1_m1");
    Progress().UnlockMissions({"l1_m2"});
    Engine::UiRect& route = Kit::AddRow(Manager().OverlayCanvas(), "Route", Kit::At::Centre(900, 200), 100);
    MissionButtonUI& original = MissionButtonUI::Create(route, "Stop", 160);
    struct Stop {
        const char* mission;
        bool completed;
        bool current;
    };
    // Winning the first mission completes it, unlocking the second makes it current, and the third
    // is neither.
    const Stop stops[] = {{"l1_m1", true, false}, {"l1_m2", false, true}, {"l1_m3", false, false}};
    std::vector<MissionButtonUI*> views;
    std::vector<int> clicks(3);
    Engine::Subscriptions counting;
    for (int i = 0; i < 3; ++i) {
        MissionButtonUI& view = Engine::Instantiate(original, &route.Owner());
        // The name forms the path tapped later, such as "Route/Stop0/Go".
        view.Owner().SetName("Stop" + std::to_string(i));
        view.Owner().SetActive(true);
        // The last argument is true for the third stop alone, which then has no route to a next
        // one.
        view.Initialize(i, Data::GameMissionsManager::Instance().GetGameItemByID(stops[i].mission), i == 2);
        counting += view.OnMissionClick.Subscribe([&clicks, i] { ++clicks[i]; });
        views.push_back(&view);
    }
    // Gives the pulse time to grow past the 1.001 threshold checked below.
    RunFor(0.2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(stops[i].mission);
        EXPECT_EQ(views[i]->IsCompleted(), stops[i].completed);
        EXPECT_EQ(views[i]->IsCurrent(), stops[i].current);
        EXPECT_EQ(views[i]->_lock->IsActiveSelf(), i == 2);
        EXPECT_EQ(views[i]->_doneMark->IsActiveSelf(), stops[i].completed);
        EXPECT_EQ(views[i]->_routeToNext->IsActiveSelf(), i != 2);
        // Only the current stop breathes.
        EXPECT_EQ(views[i]->_circle->LocalScale().x > 1.001f, stops[i].current);
        // Two taps on each stop, so the counts must end as 0, 2 and 0.
        Tap("Route/Stop" + std::to_string(i) + "/Go");
        Tap("Route/Stop" + std::to_string(i) + "/Go");
    }
    EXPECT_EQ(clicks, (std::vector<int>{0, 2, 0}));
}

}  // namespace
}  // namespace Testing

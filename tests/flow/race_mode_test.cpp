#include "core/time/time_manager.h"
#include "engine/scene/time.h"
#include "flow/flow_test.h"
#include "world/track/track_controller.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using testing::ElementsAre;
using UI::UiWindows;

using RaceMode = FlowTest;

TimeManager& Clock() {
    return *TimeManager::Instance();
}

TEST_F(RaceMode, ANewPlayerIsTakenFromTheGarageToTheStartOfTheFirstMission) {
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");
    EXPECT_TRUE(Ui().IsScreenOpen(UI::UiScreens::Race));
    EXPECT_THAT(agendas->started, ElementsAre("l1_m1"));
    EXPECT_FALSE(Clock().IsRaceTimerActive());

    Drive();
    EXPECT_EQ(State(), GAME_RUNING);
    RunFor(1);
    EXPECT_GT(Clock().RaceTime().Value(), 0.9f);
}

}  // namespace
}  // namespace Testing

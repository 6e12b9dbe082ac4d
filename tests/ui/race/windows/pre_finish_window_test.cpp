/*
 * Opens the pre-finish window with made-up race results and checks its text, colour, strip
 * animation and planet effect. Show packs the result into a config that goes in with the open
 * call. Whether a result counts as a win also depends on the user activity state and the best
 * mileage so far, so the first test prepares both before it opens the window. The others cover the
 * flag set by a tap, the strip under slowed time and the look.
 */
#include "ui/race/windows/pre_finish_window.h"

#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/draw/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "ui/race/windows/race_window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using GameModes::GameModeManager;
using GameModes::UserActivityGameState;

class PreFinishWindowTest : public RaceWindowTest {
protected:
    PreFinishWindow& Show(RaceEndReason reason, int mileage = 0, bool isLastOnPlanet = false) {
        auto config = std::make_shared<RaceStatsWindowConfig>();
        config->EndReason = reason;
        config->Mileage = mileage;
        config->IsLastMissionOnPlanet = isLastOnPlanet;
        return Open<PreFinishWindow>(UiWindows::PreFinishWindow, config);
    }
    // Tells the two looks apart by the green channel alone, so it relies on the red look keeping
    // that channel at 0.5 or less.
    bool IsGreen() { return Find<Engine::Image>("PreFinishWindow/Upper").GetColor().g > 0.5f; }
};

TEST_F(PreFinishWindowTest, GreenForAWinOrANewFarmingRecordAndRedForEveryOtherEnd) {
    // The farming runs race against the best run so far.
    WinMission(Progress().ActiveCompanyMissionID().Value());
    // Rounding up keeps both neighbours strictly on their side of the record: a best of 120.4
    // gives 121, so best + 1 is 122, beyond it, and best - 1 is 120, short of it.
    const int best = static_cast<int>(std::ceil(Progress().CurrentMission()->BestMileagePosition.x));
    struct Case {
        const char* name;
        RaceEndReason reason;
        bool isFarming;
        int mileage;
        bool isLastOnPlanet;
        bool isWin;
        const char* text;
    };
    for (const Case& c : {
             Case{"finish", RaceEndReason::Finish, false, 0, false, true, "Finish!"},
             Case{"last of the planet", RaceEndReason::Finish, false, 0, true, true, "Planet complete!"},
             Case{"given up", RaceEndReason::PilotGaveUp, false, 0, false, false, "Mission abandoned"},
             Case{"farther than ever", RaceEndReason::FuelEmpty, true, best + 1, false, true, "New record!"},
             Case{"not as far", RaceEndReason::FuelEmpty, true, best - 1, false, false, "Out of energy"},
             Case{"far, but not farming", RaceEndReason::PilotDown, false, best + 1, false, false, "Pilot down"},
         }) {
        SCOPED_TRACE(c.name);
        // Set for every row before opening, so a farming row does not carry over into a campaign
        // one. The last row is a campaign row, which leaves the state at Campaign after the loop.
        GameModeManager::SetUserActivityState(c.isFarming ? UserActivityGameState::Farming
                                                          : UserActivityGameState::Campaign);
        PreFinishWindow& window = Show(c.reason, c.mileage, c.isLastOnPlanet);
        EXPECT_EQ(TextOf("PreFinishWindow/Content"), c.text);
        EXPECT_EQ(IsGreen(), c.isWin);
        EXPECT_EQ(Find<Engine::Animator>("PreFinishWindow/Strip").StateName(),
                  c.isWin ? PreFinishWindow::NAME_WIN : PreFinishWindow::NAME_FAILED);
        EXPECT_EQ(window.ShowPlanetCompleteFx(), c.isLastOnPlanet);
        window.Close();
        Settle();
    }
}

TEST_F(PreFinishWindowTest, ATapMarksTheOpeningAsSeenUntilTheNextOpening) {
    PreFinishWindow& window = Show(RaceEndReason::Finish);
    EXPECT_FALSE(window.IsOpenAnimationCompleted);
    Tap("PreFinishWindow/TapToContinue");
    EXPECT_TRUE(window.IsOpenAnimationCompleted);
    window.Close();
    Settle();
    Show(RaceEndReason::FuelEmpty);
    // Reads the reference from the first opening, so this relies on the second opening reusing the
    // same window object and resetting its flag.
    EXPECT_FALSE(window.IsOpenAnimationCompleted);
}

TEST_F(PreFinishWindowTest, TheStripPlaysOutInTheSecondItShowsForWhileALostRaceRunsInSlowMotion) {
    // As the race mode slows a race whose pilot went down.
    Engine::Time::SetScale(0.3f);
    Show(RaceEndReason::PilotDown);
    RunFor(1);
    // The strip has to reach its end within this second, although scaled time moves on by just 0.3
    // of it.
    EXPECT_FLOAT_EQ(Find<Engine::Animator>("PreFinishWindow/Strip").Progress(), 1);
    Engine::Time::SetScale(1);
}

TEST_F(PreFinishWindowTest, LooksRight) {
    ExpectLooksRight("PreFinishWin", [&] { Show(RaceEndReason::Finish); });
    ExpectLooksRight("PreFinishFailed", [&] { Show(RaceEndReason::MissingCargoOrPackage); });
}

}  // namespace
}  // namespace Testing

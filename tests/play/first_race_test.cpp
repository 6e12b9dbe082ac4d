#include "flow/tutorial/tutorial_manager.h"
#include "play/player.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

using FirstRace = Player;

// The first race teaches its controls over a shadow that lets only the pedals through; a pedal ends the lesson for
// good and starts the race.
TEST_F(FirstRace, TheLessonPointsAtTheControlsAndAPedalStartsTheRace) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    WaitFor("ThrottleBubble");
    RunFor(1);  // past the loading cover's fade
    for (const char* bubble : {"BrakeBubble", "SpeedometerBubble", "CargoBubble", "BatteryBubble"}) {
        EXPECT_TRUE(IsVisible(bubble)) << bubble;
    }
    EXPECT_FALSE(CanTap("Pause"));
    ExpectTextsFitEveryScreen();
    Screenshot("first_race_lesson");

    PressKey(Engine::Key::D);
    WaitForState(GAME_RUNING, 2);
    EXPECT_FALSE(IsVisible("ThrottleBubble"));
    RunFor(3);
    ReleaseKey(Engine::Key::D);
    EXPECT_TRUE(CanTap("Pause"));
    EXPECT_TRUE(TutorialManager::IsStepComplete(TutorialStep::StartRace));

    Restart();
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    RunFor(1);
    EXPECT_FALSE(IsVisible("ThrottleBubble"));
    Hold("Throttle", 1);
    EXPECT_EQ(State(), GAME_RUNING);
}

}  // namespace
}  // namespace Testing

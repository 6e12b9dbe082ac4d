#include "engine/base/format.h"
#include "engine/ui/ui_rect.h"
#include "flow/tutorial/tutorial_manager.h"
#include "play/player.h"
#include "ui/kit/controls.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

using FirstRace = Player;

// The first race teaches its controls over a shadow that lets only the pedals through, and leaves the pause button
// greyed meanwhile, as the shadow is clear; a pedal ends the lesson for good and starts the race.
TEST_F(FirstRace, TheLessonPointsAtTheControlsAndAPedalStartsTheRace) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    WaitFor("ThrottleBubble");
    RunFor(1);  // past the loading cover's fade
    for (const char* bubble : {"BrakeBubble", "SpeedometerBubble", "CargoBubble", "BatteryBubble"}) {
        EXPECT_TRUE(IsVisible(bubble)) << bubble;
    }
    const auto& pause = Find<UI::Kit::PushButton>("Pause");
    EXPECT_FALSE(CanTap("Pause"));
    EXPECT_FALSE(pause.IsInteractable()) << "the pause button looks as live as the pedals";
    ExpectTextsFitEveryScreen();
    // On a narrow screen the battery's bubble would lie over the brake's and the speedometer's.
    for (const auto& [width, height] : {std::pair{1024, 768}, {2520, 1080}, {1280, 720}}) {
        Resize(width, height);
        RunFrames(3);
        Screenshot(Engine::Format("first_race_lesson_{0}x{1}", width, height));
        std::vector<std::pair<std::string, Engine::Rect>> bodies;
        for (const char* bubble :
             {"BrakeBubble", "ThrottleBubble", "SpeedometerBubble", "CargoBubble", "BatteryBubble"})
            bodies.emplace_back(bubble, Engine::RectOf(Find(std::string(bubble) + "/Body")).WorldBounds());
        for (std::size_t a = 0; a < bodies.size(); ++a) {
            for (std::size_t b = a + 1; b < bodies.size(); ++b)
                EXPECT_FALSE(bodies[a].second.Overlaps(bodies[b].second))
                    << width << ": " << bodies[a].first << ", " << bodies[b].first;
        }
    }
    Screenshot("first_race_lesson");

    PressKey(Engine::Key::D);
    WaitForState(GAME_RUNING, 2);
    EXPECT_FALSE(IsVisible("ThrottleBubble"));
    RunFor(3);
    ReleaseKey(Engine::Key::D);
    EXPECT_TRUE(CanTap("Pause"));
    EXPECT_TRUE(pause.IsInteractable());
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

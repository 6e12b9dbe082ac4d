#include "data/progress/user_progress.h"
#include "play/player.h"
#include "ui/menus/road_progress.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;

class GarageHints : public Player {
protected:
    /// Starts again in the garage, and puts away the tips and the offer that may greet the player there.
    void StartInGarage() {
        Restart();
        WaitForState(IN_MAIN_MENU, 30);
        WaitUntilGone("LoadingScreen");
        for (int i = 0; i < 40 && !CanTap("HintButton"); ++i) {
            PutAwayAGreeting();
            RunFor(0.5);
        }
    }
};

// Hints that missions have opened wait behind the garage's hint button, whose badge counts those not yet seen; the
// garage takes the count again when the pop-up closes.
TEST_F(GarageHints, TheHintButtonPagesThroughTheOpenedHintsAndItsBadgeClearsOnceTheyAreSeen) {
    WaitForState(WAITING_RUN);
    EarnStarsOnFirstPlanet(6);
    Progress().OpenHint("hint_menu");
    Progress().OpenHint("hint_replay");
    StartInGarage();
    EXPECT_TRUE(IsVisible("HintButton/Badge"));

    Tap("HintButton");
    WaitFor("PopUpHint/Next");
    RunFor(0.6);
    EXPECT_EQ(TextOf("PopUpHint/Title"), "Hint 1/2");
    Screenshot("garage_hint_first");
    Tap("PopUpHint/Next");
    EXPECT_EQ(TextOf("PopUpHint/Title"), "Hint 2/2");
    Tap("PopUpHint/Close");
    WaitUntilGone("PopUpHint");
    RunFor(0.5);
    EXPECT_FALSE(IsVisible("HintButton/Badge"));

    // What was seen is stored: the next start has no badge, and the pop-up opens on the first page.
    StartInGarage();
    EXPECT_FALSE(IsVisible("HintButton/Badge"));
    Tap("HintButton");
    WaitFor("PopUpHint/Next");
    EXPECT_EQ(TextOf("PopUpHint/Title"), "Hint 1/2");
    TapKey(Engine::Key::Escape);
    WaitUntilGone("PopUpHint");
}

}  // namespace
}  // namespace Testing

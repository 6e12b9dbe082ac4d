/*
 * Checks when the garage offers the new player's pack unasked: at its first opening, provided the
 * pack is not granted, its time is not over and no tutorial step runs. Each round resets the
 * shared state, applies the case's own condition, then opens the garage twice and looks for the
 * window. The log is read as well, to tell a refusal for the tutorial from the other refusals.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/events/event_center.h"
#include "data/config/game_config.h"
#include "data/prefs/player_prefs.h"
#include "economy/wiring.h"
#include "engine/base/log.h"
#include "flow/tutorial/tutorial_manager.h"
#include "flow/tutorial/tutorial_target.h"
#include "ui/kit/kit.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

// A bare dialog registered under the pack's window type, which is enough where only its opening is
// judged.
class StandInWindow : public WindowUI {
public:
    static void Build(StandInWindow& window) { Kit::AddDialog(window, 800, 500); }
};

class PopUpPackUICommandTest : public WindowTest {
protected:
    PopUpPackUICommandTest() { WireEconomy(); }
    void AddViews(UIManager& manager) override { manager.AddWindow<StandInWindow>(UiWindows::PopUpNewPeoplePack); }

    /// As the garage does at each opening.
    void OpenGarage() {
        // The count goes up before the event is sent, so whoever answers it finds 1 at the first
        // garage and 2 at the second.
        GameConfig::SetBackMenuCount(GameConfig::BackMenuCount() + 1);
        Corvane::Event::EventCenter::Instance().Notice(Corvane::Event::EventID::PopUpPackWindowBackMenu);
        Settle();
    }
};

TEST_F(PopUpPackUICommandTest, TheNewPlayerOfferPopsUpOnlyAtTheFirstGarageWhileItCanBeHad) {
    // Kept so that each round can put it back after the case that moves it.
    const std::int64_t appeared = GameConfig::NewPeoplePackAppearTime();
    const struct {
        const char* name;
        std::function<void()> prepare;
        bool popsUp;
    } cases[] = {
        {"the first garage", [] {}, true},
        {"the offer was granted", [] { BoolPlayerPref::Set(BoolPrefKey::PayNewPeoplePack, true, true); }, false},
        {"its day is over",
         [&] { GameConfig::SetNewPeoplePackAppearTime(appeared - GameConfig::NEW_PEOPLE_PACK_DURATION - 1); }, false},
        {"a tutorial step runs",
         [] {
             // Nothing in the loop ends the step started here, so this case has to stay the last.
             auto& tutorial = *Tutorial::TutorialManager::Instance();
             // The race's lesson needs a pedal to point at.
             UI::Kit::AddBox(tutorial, "Throttle", UI::Kit::At::Centre(100, 100))
                 .Owner()
                 .Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::Throttle);
             tutorial.Step(Tutorial::TutorialStep::StartRace);
             // Without an active step the case would prove nothing about tutorials.
             ASSERT_NE(tutorial.CurrentActiveStep(), Tutorial::TutorialStep::None);
         },
         false},
    };
    std::vector<std::string> lines;
    const auto listening =
        Engine::Log::Listen([&](Engine::Log::Level, const std::string& line) { lines.push_back(line); });
    // The Chinese words say that a tutorial is running and no window may pop up. They must match
    // the log's wording exactly.
    const auto saysTutorialRuns = [&] {
        return std::ranges::any_of(
            lines, [](const std::string& line) { return line.find("引导中，不可弹窗") != std::string::npos; });
    };
    for (const auto& [name, prepare, popsUp] : cases) {
        SCOPED_TRACE(name);
        lines.clear();
        // Undoes what an earlier round left behind. The case's own preparation must come after
        // these resets, or they would wipe it out.
        GameConfig::SetBackMenuCount(0);
        BoolPlayerPref::Set(BoolPrefKey::PayNewPeoplePack, false, true);
        GameConfig::SetNewPeoplePackAppearTime(appeared);
        prepare();
        OpenGarage();
        EXPECT_EQ(IsOpen(UiWindows::PopUpNewPeoplePack), popsUp);
        EXPECT_EQ(saysTutorialRuns(), std::string_view(name) == "a tutorial step runs") << "why nothing popped up";
        // Closes the pop-up of the first garage, or the check of the second would still find it
        // open.
        Manager().CloseAllWindows();
        Settle();
        OpenGarage();
        EXPECT_FALSE(IsOpen(UiWindows::PopUpNewPeoplePack)) << "the second garage";
    }
}

}  // namespace
}  // namespace Testing

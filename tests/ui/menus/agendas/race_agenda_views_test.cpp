/*
 * Checks the panel of agenda lines on the race screen against the trackers behind it. StartRace
 * starts a mission's trackers, then builds the panel and switches it on. The tests go on to set
 * the trackers' Timer and Failed and read the lines, or let time and game states pass and watch
 * the title give way to the list. Switching the panel off cuts the lines from the trackers and
 * puts the list back in place.
 */
#include "ui/menus/agendas/race_agenda_views.h"

#include <chrono>

#include "data/config/game_config.h"
#include "data/currency/text_formatter.h"
#include "data/game_state/game_mode_manager.h"
#include "economy/agendas/agendas_test.h"
#include "ui/kit/kit.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Quarn;
using namespace Quarn::UI;
using GameModes::GameModeState;

/// The second mission's tasks: to win it, and to win it within 40 seconds; and one of the first mission.
constexpr int kWin = 121;
constexpr int kTimed = 123;

class RaceAgendaViewsTest : public WindowTest {
protected:
    // Runs before the base SetUp, so the period and the won mission are in place by then. 111
    // belongs to the first mission, so a race on l1_m2 must give two lines, not three.
    RaceAgendaViewsTest() {
        Agendas::StorePeriod({kWin, kTimed, 111});
        WinMission(GameConfig::AGENDA_OPEN_MISSION);
    }

    /// The panel as the race screen has it, switched on as a race on `missionId` starts.
    RaceAgendaViews& StartRace(const std::string& missionId) {
        Agendas::Manager().StartTrackAgendas(missionId);
        Engine::UiRect& screen = Kit::AddBox(Manager().Owner(), "RaceScreen", Kit::At::Fill());
        // The screen is off while the panel is built, so the panel first becomes active when it is
        // complete and the trackers have been started.
        screen.Owner().SetActive(false);
        RaceAgendaViews& panel = RaceAgendaViews::Create(screen, Kit::At::TopLeft(560, 300, 376, -198));
        screen.Owner().SetActive(true);
        RunFrames(2);
        return panel;
    }
    static Agenda::RaceAgendaTracker& Tracker(int agendaId) {
        for (const auto& tracker : Agendas::Manager().CurrentMissionAgendas()) {
            if (tracker->AgendaID == agendaId) return *tracker;
        }
        throw std::out_of_range("No tracker of " + std::to_string(agendaId));
    }
    static std::vector<const RaceAgendaView*> Lines(const RaceAgendaViews& panel) {
        std::vector<const RaceAgendaView*> lines;
        for (const auto* child : panel.Container().Owner().Children()) {
            if (child->IsActive()) lines.push_back(child->Get<RaceAgendaView>());
        }
        return lines;
    }
    /// How many of the panel's pictures and texts are on show outside its list: the title's, when there is one.
    static int ShownOutsideTheList(const RaceAgendaViews& panel) {
        int shown = 0;
        for (const auto* graphic : panel.Owner().GetAllInChildren<Engine::Graphic>()) {
            shown += graphic->Owner().IsInside(panel.Container().Owner()) ? 0 : 1;
        }
        return shown;
    }
};

TEST_F(RaceAgendaViewsTest, AMissionWithoutTasksShowsNeitherTitleNorList) {
    // No stored task belongs to l1_m3: 121 and 123 are of the second mission, 111 of the first.
    const RaceAgendaViews& panel = StartRace("l1_m3");
    EXPECT_FALSE(panel.Title().Owner().IsActive());
    EXPECT_FALSE(panel.Container().Owner().IsActive());
    EXPECT_EQ(ShownOutsideTheList(panel), 0) << "not even the title's backing";
}

TEST_F(RaceAgendaViewsTest, EachTaskHasALineThatFollowsItsTracker) {
    const RaceAgendaViews& panel = StartRace("l1_m2");
    EXPECT_EQ(panel.Title().GetText(), "Agenda");
    const auto lines = Lines(panel);
    ASSERT_EQ(lines.size(), 2u);
    const RaceAgendaView& win = *lines[0];
    const RaceAgendaView& timed = *lines[1];
    EXPECT_EQ(win._shortDescription->GetText(), "Finish the mission");
    EXPECT_FALSE(win._timer->Owner().IsActive()) << "only a timed task shows the time";
    EXPECT_FALSE(win._failedMark->IsActive());
    EXPECT_TRUE(timed._timer->Owner().IsActive());

    // The tracker counts a second of grace; the line reads the limit itself.
    Tracker(kTimed).Timer.Set(std::chrono::duration_cast<TimeSpan>(31s));
    EXPECT_EQ(timed._timer->GetText(), TextFormatter::FormatDate(30s));
    EXPECT_EQ(timed._shortDescription->GetText(), "Finish in time");
    // No frame is run between a Set and the checks after it, so the line must change as the value
    // does.
    Tracker(kTimed).Failed.Set(true);
    EXPECT_TRUE(timed._failedMark->IsActive());
    EXPECT_EQ(timed._shortDescription->GetText(), "Out of time");
    // This also readies the last check: with Failed back at false, setting it to true is a real
    // change that a line still listening would show.
    Tracker(kTimed).Failed.Set(false);
    EXPECT_FALSE(timed._failedMark->IsActive());

    // Once the race has ended and the panel is off, the lines no longer follow the old trackers.
    const_cast<RaceAgendaViews&>(panel).Owner().SetActive(false);
    Tracker(kTimed).Failed.Set(true);
    EXPECT_FALSE(timed._failedMark->IsActive());
}

TEST_F(RaceAgendaViewsTest, TheWordsKeepNoEmptyPlaceForTheFailedMark) {
    const RaceAgendaViews& panel = StartRace("l1_m2");
    // Gives the list time to pop open; positions taken while it still scales would be off.
    RunFor(1);
    const RaceAgendaView& timed = *Lines(panel)[1];
    const Engine::Text& words = *timed._shortDescription;
    const auto wordsLeft = [&] {
        RunFrames(2);
        return words.Owner().TransformPoint(words.Lines().Bounds().min).x;
    };
    const float lineLeft = Engine::RectOf(timed).WorldCorners()[0].x;

    const float inHand = wordsLeft() - lineLeft;
    Tracker(kTimed).Failed.Set(true);
    const float failed = wordsLeft();
    const auto mark = Engine::RectOf(*timed._failedMark).WorldCorners();
    EXPECT_GE(failed, mark[2].x) << "the words stand clear of the mark";
    // Corner 0 is at the left and corner 2 at the right, so the difference is the mark's width.
    // With a mark 24 wide, words starting 4 from the edge pass, while words that kept room for it
    // would start at 24 or more and fail.
    EXPECT_LT(inHand, mark[2].x - mark[0].x) << "a task still in hand starts its words at the line's edge";
}

TEST_F(RaceAgendaViewsTest, TheTitleGoesFiveSecondsAfterTheRaceRunsAndTheListTakesItsPlace) {
    const RaceAgendaViews& panel = StartRace("l1_m2");
    const Engine::Vec2 start = panel.Container().AnchoredPosition();
    RunFor(1);
    EXPECT_FLOAT_EQ(panel.Container().Owner().LocalScale().x, 1) << "the list has popped open";
    // Nine seconds have now passed, more than the title's five, yet it stays: its time starts with
    // GAME_RUNING, not with the panel.
    RunFor(8);
    EXPECT_TRUE(panel.Title().Owner().IsActive()) << "the rover still waits for its first input";
    EXPECT_GT(ShownOutsideTheList(panel), 1) << "the text stands on a backing of its own";

    auto game = GameModes::GameModeManager::Instance();
    for (const auto state : {GameModeState::IN_GAME_SCENE, GameModeState::WAITING_RUN, GameModeState::RUN_GAME,
                             GameModeState::GAME_RUNING}) {
        game->SetGameState(state);
    }
    ASSERT_EQ(game->State(), GameModeState::GAME_RUNING);
    // 4.5 seconds fall short of the five; 1.2 more make 5.7, which leaves 0.7 for the title to go
    // and the list to reach its place.
    RunFor(4.5);
    EXPECT_TRUE(panel.Title().Owner().IsActive());
    RunFor(1.2);
    EXPECT_FALSE(panel.Title().Owner().IsActive());
    EXPECT_EQ(ShownOutsideTheList(panel), 0) << "its backing goes with it";
    EXPECT_NEAR(panel.Container().AnchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(panel.Container().AnchoredPosition().y, 0, 0.01f);

    // Switched off at the race's end, it is back where it began for the next race.
    const_cast<RaceAgendaViews&>(panel).Owner().SetActive(false);
    // No frame is run after the switch-off, so the place must be restored at once and not by a
    // slide back.
    EXPECT_EQ(panel.Container().AnchoredPosition(), start);
}

}  // namespace
}  // namespace Testing

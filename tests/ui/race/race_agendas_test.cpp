/*
 * Runs the race screen for a mission with weekly tasks and checks its panel: the number of lines,
 * their fit at three screen shapes in each language, their distance from the checkpoint banner,
 * and an empty panel when the next mission has no tasks. Each test starts the tracking of a
 * mission before it opens the screen, and closes the screen and ends the tracking before it goes
 * on to another race.
 */
#include "core/texts/text_presets.h"
#include "data/config/game_config.h"
#include "data/progress_test.h"
#include "economy/agendas/agendas_test.h"
#include "ui/menus/agendas/race_agenda_views.h"
#include "ui/race/race/ui_race_tooltip.h"
#include "ui/race/race_screen_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

/// The week's tasks of the raced mission on the race screen.
class RaceAgendasTest : public RaceScreenTest {
protected:
    // Stores the period's tasks and wins the mission that opens them before any test body runs, so
    // StartTrackAgendas finds tasks to track.
    RaceAgendasTest() {
        Agendas::StorePeriod({111, 112, 121});
        WinMission(GameConfig::AGENDA_OPEN_MISSION);
    }
};

TEST_F(RaceAgendasTest, TheRaceScreenListsTheTasksOfItsMissionAndLooksRight) {
    struct Size {
        const char* name;
        int width, height;
    };
    for (const std::string language : Presets::TextPresets::kLanguages) {
        RebuildInterface(language);
        Agendas::Manager().StartTrackAgendas("l1_m1");
        StartOnScreen();
        const auto& panel = *Screen().Owner().GetInChildren<RaceAgendaViews>();
        ASSERT_TRUE(panel.Title().Owner().IsActive());
        int lines = 0;
        // Only active children count as lines, so a row that is kept in the container but switched
        // off does not raise the number.
        for (const auto* child : panel.Container().Owner().Children()) lines += child->IsActive() ? 1 : 0;
        EXPECT_EQ(lines, 2);
        for (const Size screen : {Size{"4x3", 1024, 768}, Size{"16x9", 1280, 720}, Size{"21x9", 2520, 1080}}) {
            const std::string shot = "RaceAgendas_" + language + "_" + screen.name;
            SCOPED_TRACE(shot);
            Resize(screen.width, screen.height);
            RunFrames(2);
            Screenshot(shot);
            ExpectTextsFit();
            ExpectControlsApart();
        }
        Manager().SetScreen(UiScreens::None);
        Agendas::Manager().TerminateTracking(false);
    }
}

// The checkpoint's banner unrolls beside the list of tasks and never over it, at every shape of screen and in both
// languages.
TEST_F(RaceAgendasTest, TheCheckpointBannerStandsClearOfTheTasks) {
    for (const std::string language : Presets::TextPresets::kLanguages) {
        RebuildInterface(language);
        Agendas::Manager().StartTrackAgendas("l1_m1");
        StartOnScreen();
        const auto& panel = *Screen().Owner().GetInChildren<RaceAgendaViews>();
        Screen().Owner().Find("CheckpointTooltip")->Get<UiRaceTooltip>()->Show(true);
        RunFor(1.5);
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
            const std::string shot = "RaceAgendas_checkpoint_" + language + "_" + std::to_string(width);
            SCOPED_TRACE(shot);
            Resize(width, height);
            RunFrames(2);
            // Taken anew after each resize, since the banner's bounds on the screen change with
            // its shape.
            const Engine::Rect banner = Find<Engine::UiRect>("RaceScreen/CheckpointTooltip/Background").WorldBounds();
            for (const auto* line : panel.Owner().GetAllInChildren<Engine::Graphic>()) {
                EXPECT_FALSE(RectOf(*line).WorldBounds().Overlaps(banner)) << line->Owner().Path();
            }
            Screenshot(shot);
        }
        Manager().SetScreen(UiScreens::None);
        Agendas::Manager().TerminateTracking(false);
    }
}

// The next race is on a mission without tasks: the same screen shows no part of the panel, not even the title's plate.
TEST_F(RaceAgendasTest, ARaceWithoutTasksAfterOneWithTasksShowsNothingOfThePanel) {
    Agendas::Manager().StartTrackAgendas("l1_m1");
    StartOnScreen();
    const auto& panel = *Screen().Owner().GetInChildren<RaceAgendaViews>();
    ASSERT_TRUE(panel.Title().Owner().IsActive());
    Manager().SetScreen(UiScreens::None);
    Agendas::Manager().TerminateTracking(false);
    RunFor(1);

    Agendas::Manager().StartTrackAgendas("l1_m3");
    // Proves that this mission really has no tasks; otherwise the checks below would say nothing
    // about an empty panel.
    ASSERT_TRUE(Agendas::Manager().CurrentMissionAgendas().empty());
    StartOnScreen();
    // The panel's own object must still be active. If it were off, the search below could come
    // back empty for that reason alone, and a title plate left switched on would go unnoticed.
    ASSERT_TRUE(panel.Owner().IsActive());
    // Each graphic that is still found is a failure of its own, named by its path, so one run
    // lists all that was left showing.
    for (const auto* shown : panel.Owner().GetAllInChildren<Engine::Graphic>()) ADD_FAILURE() << shown->Owner().Path();
}

}  // namespace
}  // namespace Testing

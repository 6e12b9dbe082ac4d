/*
 * Exercises the mission window from its planet tabs down to its mission rows: their state, stars
 * and layout, and what a tap on them leads to. Progress is prepared first, then the window is
 * opened and read through view paths built from a tab or row index. Game state changes reach the
 * fixture through a subscription, so a test can tell a tap that starts a mission from one that
 * only closes the window or shows a tooltip.
 */
#include "ui/menus/missions/missions_window.h"

#include <set>

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/game_state/fake_game_modes.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/ui/text.h"
#include "support/pixels.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/missions/planet_mission_ui.h"
#include "ui/menus/road_progress.h"
#include "ui/menus/star_road/star_road_window.h"
#include "ui/menus/wiring.h"
#include "ui/widgets/grayscale_buttons.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using GameModes::GameModeManager;
using GameModes::GameModeState;
using State = PlanetBookmarkUI::BookmarkStateType;
using testing::ElementsAre;

class MissionsWindowTest : public WindowTest {
protected:
    // The game modes are wired before the subscription, which needs their manager. Every state
    // change is recorded, but a mission ID only when the context is that of a mission selection;
    // the cast gives null for any other context, and for none.
    MissionsWindowTest() {
        FakeGameModes::Wire();
        _watching = Game().OnGameStateChangeAction.Subscribe(
            [this](GameModeState state, const GameModes::BaseGameModeStateContext* context) {
                states.push_back(state);
                if (const auto* pick = dynamic_cast<const GameModes::ToMainMenuFromMissionSelectContext*>(context))
                    picked = pick->ChangeMissionToID;
            });
    }
    void AddViews(UIManager& manager) override { AddMenusUiWindows(manager); }

    static GameModeManager& Game() { return *GameModeManager::Instance(); }
    MissionsWindow& OpenMissions() { return Open<MissionsWindow>(UiWindows::Missions); }
    // The index is the place in the sorted list of planets, the same order as the tabs; at()
    // throws when it is out of range.
    static const Data::DataItem::GameLocationDataItem& Planet(int index) {
        return *Data::GameLocationsManager::Instance().GetAllSortedLocations().at(index);
    }
    /// The tab of the planet, found by its place among the tabs.
    static std::string Tab(int index) { return "Missions/Planets/Planet" + std::to_string(index) + "/Plate"; }
    // Rows count from zero while the number drawn on them counts from one: Row(0) shows "1".
    static std::string Row(int index) { return "Missions/Missions/Mission" + std::to_string(index); }
    /// Whether the child of the active object is switched on.
    bool Shown(const std::string& parent, std::string_view child) {
        // The parent must exist, but a child that is missing counts as not shown, just like one
        // that is switched off.
        const Engine::Object* found = Find(parent).Find(child);
        return found && found->IsActive();
    }
    const std::string& Says(const std::string& text) { return Find<Engine::Text>(text).GetText(); }

    std::vector<GameModeState> states;
    // Holds the last mission chosen; clearing the states does not reset it.
    std::string picked;

private:
    // Declared after the fields its callback writes to, so it is destroyed before them.
    Engine::Subscription _watching;
};

TEST_F(MissionsWindowTest, EachTabShowsItsPlanetsStateAndStars) {
    EarnStarsOnFirstPlanet(7);
    MissionsWindow& window = OpenMissions();
    ASSERT_EQ(window.Bookmarks().size(), Data::GameLocationsManager::Instance().GetAllSortedLocations().size());
    // The reference is used again after the list is updated, so the tabs have to be refreshed in
    // place and not replaced.
    const PlanetBookmarkUI& first = *window.Bookmarks()[0];
    EXPECT_EQ(first.State(), State::InProgress);
    EXPECT_EQ(Says(Tab(0) + "/Stars"), "7/24");
    EXPECT_TRUE(first.GetSelectedState());
    EXPECT_FALSE(Shown(Tab(0), "Check"));
    EXPECT_EQ(window.Bookmarks()[1]->State(), State::Locked);
    EXPECT_TRUE(Shown(Tab(1), "Locked"));
    EXPECT_FALSE(Shown(Tab(1), "Stars"));

    // Every mission at three stars: the check mark, and nothing left to announce.
    EarnStarsOnFirstPlanet(24);
    // The window is already open when the stars are earned, so the tabs are refreshed by hand
    // before they are read again.
    window.UpdatePlanetsList();
    EXPECT_EQ(first.State(), State::Complete);
    EXPECT_TRUE(Shown(Tab(0), "Check"));
    EXPECT_FALSE(Shown(Tab(0) + "/Badge", "Flag"));
    EXPECT_FALSE(Shown(Tab(0) + "/Badge", "Circle"));
    EXPECT_EQ(Says(Tab(0) + "/Stars"), "24/24");

    // The mark stands clear of the planet's name, by a gap that shows at every size.
    const Engine::Text& name = Find<Engine::Text>(Tab(0) + "/Name");
    // The bounds of the lines are local to the text, so their left edge is brought into world
    // space to be compared with the mark's right edge. The least gap is a quarter of the mark's
    // width: a mark 40 wide needs 10.
    const float letters = name.Owner().TransformPoint(name.Lines().Bounds().min).x;
    const Engine::Rect check = Engine::RectOf(Find(Tab(0) + "/Check")).WorldBounds();
    EXPECT_GE(letters - check.max.x, check.Width() / 4);
}

TEST_F(MissionsWindowTest, EveryDifficultyReadsAgainstItsOutline) {
    EarnStarsOnFirstPlanet(24);
    OpenMissions();
    std::set<std::string> seen;
    for (int index = 0; index < 8; ++index) {
        const Engine::Text& label = Find<Engine::Text>(Row(index) + "/Difficulty");
        ASSERT_TRUE(IsVisible(label)) << "mission " << index;
        // A set keeps each label once, so eight rows must come down to exactly three difficulties.
        seen.insert(label.GetText());
        const Engine::TextStyle style = label.Style();
        // As plain a reading as the easy and normal labels give, which stand near 9.
        EXPECT_GE(Contrast(style.color, style.outlineColor), 4.5f) << label.GetText();
    }
    EXPECT_EQ(seen.size(), 3U) << "the first planet has missions of every difficulty";
}

TEST_F(MissionsWindowTest, ALockedPlanetSaysWhatOpensItInPlaceOfItsMissions) {
    MissionsWindow& window = OpenMissions();
    Tap(Tab(1));
    // The number is taken from the planet itself, so the expected text follows the catalogue when
    // the price in stars changes.
    EXPECT_EQ(Says("Missions/NotAvailable"),
              "Collect " + std::to_string(Planet(1).StarsForOpen()) + " stars, then unlock it on the Star Road");
    EXPECT_FALSE(Shown("Missions/Missions", "List"));
    EXPECT_EQ(Says("Missions/Planet/Title/Name"), Presets::TextPresets::GetLocalization(Planet(1).LocalizationName()));

    // A planet still being made says so.
    window.SelectPlanet(Planet(2), State::ComingSoon);
    EXPECT_EQ(Says("Missions/NotAvailable"), "Coming soon");

    // Going back to an open planet must undo both changes: the list returns and the notice goes.
    Tap(Tab(0));
    EXPECT_TRUE(Find("Missions/Missions/List").IsActive());
    EXPECT_FALSE(Shown("Missions/Missions", "NotAvailable"));
}

TEST_F(MissionsWindowTest, PickingAMission) {
    Game().SetGameState(GameModeState::IN_MAIN_MENU);
    WinMission("l1_m1");
    Progress().UnlockMissions({"l1_m2"});
    // Drops the state set during preparation, so that what is recorded from here on comes from the
    // taps.
    states.clear();
    OpenMissions();

    // A locked mission looks grey and only says why.
    const auto isGrey = [&](int row) { return !Find<CustomButtonWithGrayscale>(Row(row) + "/Go").IsVisualActive; };
    EXPECT_FALSE(isGrey(1));
    EXPECT_TRUE(isGrey(4));
    Tap(Row(4) + "/Go");
    EXPECT_TRUE(ShowsText("Finish the earlier missions first"));
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(IsOpen(UiWindows::Missions));

    // The current one closes the window and changes nothing.
    Tap(Row(0) + "/Go");
    Settle();
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(IsOpen(UiWindows::Missions));

    // Another takes the game to the main menu with it; taps that follow ask nothing more.
    OpenMissions();
    Tap(Row(1) + "/Go");
    Tap(Row(1) + "/Go");
    // Exactly one element is expected, so a second change caused by the second tap would fail
    // here.
    EXPECT_THAT(states, ElementsAre(GameModeState::TO_MAIN_MENU_FROM_MISSION_SELECT));
    EXPECT_EQ(picked, "l1_m2");
    EXPECT_TRUE(Find(Row(1) + "/Current").IsActive());
    EXPECT_FALSE(Shown(Row(0), "Current"));
}

// The rows come in one after another, and the window is opaque well before the last has faded in: until it has, a tap
// on it does nothing, here the locked row's tooltip.
TEST_F(MissionsWindowTest, ARowTakesNoTapBeforeItHasFadedIn) {
    // Opened directly through the manager and run only briefly, to catch the rows while they are
    // still coming in.
    Manager().OpenWindow(UiWindows::Missions);
    RunFrames();
    const Engine::Object& list = Find("Missions/Missions/List");
    int rows = 0;
    while (list.Find("Mission" + std::to_string(rows))) ++rows;
    ASSERT_GT(rows, 2);
    const std::string last = Row(rows - 1) + "/Go";
    const auto& window = *Manager().GetWindowByType(UiWindows::Missions)->Owner().Get<Engine::CanvasGroup>();
    ASSERT_TRUE(RunUntil([&] { return window.Alpha() == 1; }, 2));
    // The point of the test rests on this moment: the window is fully opaque and the last row is
    // not yet visible. Were the row already there, the tap below would prove nothing.
    ASSERT_FALSE(IsVisible(last)) << "the last row has already faded in";

    // Tapped by position, as the button is not visible yet. The later tap on the same button does
    // bring the tooltip, which shows that only the timing made the difference.
    TapAt(CentreOf(last));
    RunFrames(3);
    EXPECT_FALSE(ShowsText("Finish the earlier missions first"));
    TapWhenReady(last);
    RunFrames(3);
    EXPECT_TRUE(ShowsText("Finish the earlier missions first"));
}

TEST_F(MissionsWindowTest, TheSecondPlanetsStageOnTheStarRoadOpensItsMissions) {
    EarnStarsOnFirstPlanet(24);
    auto& road = Open<StarRoadWindow>(UiWindows::StarRoad);
    ScrollRoadTo(road, 24);
    RunFrames(2);
    Tap("StarRoad/Stage24/Free/Plate");
    Settle();
    ASSERT_TRUE(IsOpen(UiWindows::SingleItemOffer));
    // Escape closes the offer alone and leaves the road open beneath it.
    TapKey(Engine::Key::Escape);
    Settle();
    ASSERT_TRUE(IsOpen(UiWindows::StarRoad));
    road.Close();
    Settle();
    ASSERT_TRUE(Progress().IsLocationUnlocked(Planet(1)));

    MissionsWindow& window = OpenMissions();
    Tap(Tab(1));
    // The rows now belong to the second planet: as many as it has missions, in the same order,
    // with the first open and the second locked.
    EXPECT_EQ(window.MissionRows().size(), Planet(1).CompanyMissions().size());
    EXPECT_EQ(window.MissionRows()[0]->GameMissionData(), Planet(1).CompanyMissions()[0]);
    EXPECT_FALSE(Shown(Row(0), "LockedOverlay"));
    EXPECT_TRUE(Find(Row(1) + "/LockedOverlay").IsActive());
    EXPECT_EQ(Says(Row(0) + "/Number"), "1");
    EXPECT_EQ(window.Bookmarks()[1]->State(), State::InProgress);
}

TEST_F(MissionsWindowTest, ANewMissionsFlagLeavesItsPlayButtonClear) {
    WinMission("l1_m1");
    Progress().UnlockMissions({"l1_m2"});
    OpenMissions();
    Settle();
    Screenshot("missions_new_flag");
    int flags = 0;
    // Looks at more indexes than the first planet has missions; a row that does not exist gives
    // null and is skipped.
    for (int index = 0; index < 12; ++index) {
        Engine::Object* row = Find("Missions/Missions").Find("Mission" + std::to_string(index));
        Engine::Object* flag = row ? row->Find("Flag") : nullptr;
        if (!flag || !flag->IsActive()) continue;
        ++flags;
        const Engine::Rect a = Engine::RectOf(*flag).WorldBounds();
        const Engine::Rect b = Engine::RectOf(*row->Find("Go")).WorldBounds();
        // Two rectangles are apart when, on either axis, one ends before the other begins.
        // Touching edges pass: 0 to 10 beside 10 to 20 is clear.
        EXPECT_TRUE(a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y)
            << "mission " << index;
    }
    // Without a single flag the loop would have checked nothing and still passed.
    EXPECT_GT(flags, 0) << "a new mission shows its flag";
}

// The new mission's flag and its planet's stay on their plates, and the words of a locked row, from their first frame
// to the top of their rise, keep off the mission's flag and its Play button: the row beside the new mission and the one
// below it leave them least room. The first planet has the longest name.
TEST_F(MissionsWindowTest, TheNewFlagsStayOnTheirPlatesAndALockedRowsWordsKeepOffTheNewMission) {
    WinMission("l1_m1");
    WinMission("l1_m2");
    Progress().UnlockMissions({"l1_m3"});
    const auto bounds = [](Engine::Object& object) { return Engine::RectOf(object).WorldBounds(); };
    // Measures the drawn lines and not the text's whole box, which may be larger than its words.
    const auto letters = [this](const std::string& text) {
        const auto& words = Find<Engine::Text>(text);
        const Engine::Rect& lines = words.Lines().Bounds();
        return Engine::Rect{words.Owner().TransformPoint(lines.min), words.Owner().TransformPoint(lines.max)};
    };
    for (const std::string language : Presets::TextPresets::kLanguages) {
        // The interface is built anew for each language, so the objects below are looked up again
        // on every pass.
        RebuildInterface(language);
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
            SCOPED_TRACE(language + " " + std::to_string(width));
            Resize(width, height);
            OpenMissions();
            Settle();
            Engine::Object& flag = Find(Row(2) + "/Flag");
            const Engine::Rect plate = bounds(Find(Row(2) + "/Plate"));
            const Engine::Rect shown = bounds(flag);
            const Engine::Rect play = bounds(Find(Row(2) + "/Go"));
            // Both are upright rectangles, so a plate that holds the two opposite corners holds
            // the whole flag.
            EXPECT_TRUE(plate.Contains(shown.min) && plate.Contains(shown.max)) << "the flag stays on its plate";
            Engine::Object& ribbon = Find(Tab(0) + "/Badge/Flag");
            ASSERT_TRUE(ribbon.IsActive()) << "the planet has a new mission";
            const Engine::Rect tab = bounds(Find(Tab(0)));
            const Engine::Rect hung = bounds(ribbon);
            EXPECT_TRUE(tab.Contains(hung.min) && tab.Contains(hung.max)) << "the planet's flag stays on its plate";
            EXPECT_FALSE(hung.Overlaps(letters(Tab(0) + "/Name"))) << "the planet's flag leaves its name clear";
            EXPECT_FALSE(hung.Overlaps(bounds(Find(Tab(0) + "/InProgress")))) << "and its mark";
            EXPECT_FALSE(hung.Overlaps(bounds(Find(Tab(0) + "/Stars")))) << "and its stars";
            // Missions are unlocked up to row 2, so row 3 is the first locked one and row 4 the
            // next.
            for (const int locked : {3, 4}) {
                Tap(Row(locked) + "/Go");
                // The waits add up: the words are measured 0.15 s after the tap, near the start of
                // their rise, and again 1.55 s after it.
                for (const double wait : {0.15, 1.4}) {
                    RunFor(wait);
                    const Engine::Rect drawn = letters("UI/Tooltip/Text");
                    EXPECT_FALSE(drawn.Overlaps(shown)) << "flag, mission " << locked << " after " << wait << " s";
                    EXPECT_FALSE(drawn.Overlaps(play)) << "Play, mission " << locked << " after " << wait << " s";
                }
                // Closed before the next row is tapped, so that its tooltip is measured from its
                // own beginning.
                Manager().CloseTooltip();
            }
            Manager().CloseAllWindows();
            Settle();
        }
    }
}

TEST_F(MissionsWindowTest, LooksRight) {
    WinMission("l1_m1");
    WinMission("l1_m2", 9000);
    Progress().UnlockMissions({"l1_m3"});
    ExpectLooksRight(UiWindows::Missions);
    ExpectLooksRight("Missions_LockedPlanet", [&] {
        OpenMissions();
        Tap(Tab(1));
    });
    // The tooltip of a locked mission rises over its row; the row nearest the right-hand edge leaves it least room.
    ExpectLooksRight("Missions_LockedTooltip", [&] {
        OpenMissions();
        Settle();
        std::string rightmost;
        float right = 0;
        for (int index = 2; index < 8; ++index) {
            const float x = CentreOf(Row(index) + "/Go").x;
            // Keeps the button whose centre lies furthest right: with centres at 300, 700 and 500
            // it ends on the one at 700. On a tie the earlier row stays.
            if (x > right) std::tie(right, rightmost) = std::tuple(x, Row(index) + "/Go");
        }
        Tap(rightmost);
        RunFor(0.3);
        // Makes sure that the tapped row was a locked one and its tooltip is up, since the picture
        // is about that tooltip.
        ASSERT_TRUE(
            ShowsText(Presets::TextPresets::GetLocalization(Presets::InGameText::COMPLETE_PREV_MISSIONS_PLANET)));
    });
}

}  // namespace
}  // namespace Testing

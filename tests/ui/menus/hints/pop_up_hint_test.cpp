/*
 * Drives the hint pop-up through its on-screen controls and checks which page it opens on, what a
 * page shows and what showing it does to the player's progress. A test first opens hints, may mark
 * some as viewed, and only then opens the window, since page order and starting page are expected
 * to follow from both lists. Results are read from named views, and beside them from the progress,
 * the stored profile and the reported events.
 */
#include "ui/menus/hints/pop_up_hint.h"

#include <set>
#include <string>
#include <vector>

#include "data/catalogue/constructor_hints_manager.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "engine/base/json_reader.h"
#include "engine/ui/image.h"
#include "ui/menus/wiring.h"
#include "ui/window_test.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;

namespace {

const std::string kMenu = "hint_menu";
const std::string kUpright = "hint_package_sideup";
const std::string kGhost = "hint_replay";
const std::string kFragile = "hint_package_fragile";

class PopUpHintTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override { AddMenusUiWindows(manager); }

    static void OpenHints(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) Progress().OpenHint(id);
    }
    static void ViewHints(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) Progress().ViewHint(id);
    }
    /// A hint of the catalogue that has these frames and no sticker.
    static void AddHint(const std::string& id, const std::string& frames) {
        // The id is put between quotes here, but the frames go in as they are, so they must
        // already be the text of a JSON array, such as "[]".
        Data::ConstructorHintsManager::Instance().AddGameItem(
            ConstructorHintDataItem(JsonReader::Parse(R"({"ID": ")" + id + R"(", "Frames": )" + frames + "}", "hint")));
    }

    PopUpHint& OpenHint() { return Open<PopUpHint>(UiWindows::PopUpHint); }
    // Gives the sprite shown at this moment, so for a hint with several frames the answer changes
    // as time runs.
    std::string Picture() { return Find<Image>("PopUpHint/Picture").GetSprite().Name(); }
    /// The ids of the pages, in their order.
    std::vector<std::string> Pages(PopUpHint& window) {
        std::vector<std::string> pages;
        // The start index is read once and gives the number of steps back: from index 2 it taps
        // Prev twice. Four pages are then read with three taps on Next, as that arrow is hidden on
        // the last page. The window is left on its last page, with every page shown and so viewed.
        for (int page = window.CurrentHintIndex(); page > 0; --page) Tap("PopUpHint/Prev");
        for (int page = 0; page < window.PageCount(); ++page) {
            pages.push_back(Picture());
            if (page + 1 < window.PageCount()) Tap("PopUpHint/Next");
        }
        return pages;
    }
};

TEST_F(PopUpHintTest, OpensOnTheFirstNewHintAfterThoseAlreadyViewed) {
    OpenHints({kMenu, kUpright, kGhost, kFragile});
    // Viewed in the opposite order to the opening, so the page order checked below can only come
    // from the viewing. Two viewed hints fill indexes 0 and 1, which makes the first new one index
    // 2 and its title, counted from one, 3/4.
    ViewHints({kUpright, kMenu});
    auto& window = OpenHint();

    EXPECT_EQ(window.CurrentHintIndex(), 2);
    EXPECT_EQ(TextOf("PopUpHint/Title"), "Hint 3/4");
    EXPECT_EQ(TextOf("PopUpHint/Info"), "The ghost drives your best run again. You can switch it off in the settings.");
    EXPECT_EQ(Picture(), "hints/ghost");
    EXPECT_TRUE(CanTap("PopUpHint/Prev"));
    EXPECT_TRUE(CanTap("PopUpHint/Next"));
    EXPECT_EQ(reports.EventsNamed("panel").back(), R"({"eventName":"panel","data":{"scene":"提示"},"level":0})");

    // Viewed ones first, in the order they were viewed.
    EXPECT_EQ(Pages(window), (std::vector<std::string>{"hints/upright_cargo", "hints/missions", "hints/ghost",
                                                       "hints/fragile_cargo"}));
    EXPECT_EQ(TextOf("PopUpHint/Title"), "Hint 4/4");
    EXPECT_FALSE(IsVisible("PopUpHint/Next"));
}

TEST_F(PopUpHintTest, ShowingAPageMarksItViewedAndStoresIt) {
    OpenHints({kMenu, kUpright, kGhost});
    ViewHints({kMenu});
    ASSERT_EQ(Progress().HintsNotifier().TargetsCount(), 2);

    // Opening is enough to view a hint: one was viewed, so the window starts at index 1 and
    // kUpright is marked without a tap. The notifier falls from two targets to one.
    OpenHint();
    EXPECT_EQ(Progress().ViewedHints().Value(), (Data::UserProgress::Ids{kMenu, kUpright}));
    EXPECT_EQ(Progress().HintsNotifier().TargetsCount(), 1);
    Tap("PopUpHint/Next");
    EXPECT_EQ(Progress().HintsNotifier().TargetsCount(), 0);
    // Paging back views nothing twice.
    Tap("PopUpHint/Prev");
    EXPECT_EQ(Progress().ViewedHints().Value(), (Data::UserProgress::Ids{kMenu, kUpright, kGhost}));
    EXPECT_EQ(Backend::LocalService::ProfileService().viewed_hints,
              (std::vector<std::string>{kMenu, kUpright, kGhost}));
}

TEST_F(PopUpHintTest, WithEverythingViewedItOpensOnTheFirstPage) {
    OpenHints({kMenu, kUpright});
    ViewHints({kMenu, kUpright});
    auto& window = OpenHint();
    EXPECT_EQ(window.CurrentHintIndex(), 0);
    EXPECT_EQ(TextOf("PopUpHint/Title"), "Hint 1/2");
    EXPECT_FALSE(IsVisible("PopUpHint/Prev"));
    EXPECT_TRUE(CanTap("PopUpHint/Next"));
}

TEST_F(PopUpHintTest, ASingleHintHasNeitherArrow) {
    OpenHints({kGhost});
    OpenHint();
    EXPECT_EQ(TextOf("PopUpHint/Title"), "Hint 1/1");
    EXPECT_FALSE(IsVisible("PopUpHint/Prev"));
    EXPECT_FALSE(IsVisible("PopUpHint/Next"));
    EXPECT_TRUE(IsVisible("PopUpHint/StickerFrame"));
    EXPECT_EQ(Find<Image>("PopUpHint/Sticker").GetSprite().Name(), "ui/icons/ghost");
}

TEST_F(PopUpHintTest, TheNextOpeningListsTheHintsInTheOrderTheyWereViewed) {
    OpenHints({kMenu, kUpright, kGhost, kFragile});
    ViewHints({kMenu, kUpright});
    OpenHint();
    // Opening showed the ghost at index 2 and this tap shows the fragile cargo, so all four are
    // viewed before the window closes. The next opening therefore starts at index 0.
    Tap("PopUpHint/Next");
    Tap("PopUpHint/Close");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopUpHint));
    EXPECT_EQ(reports.EventsNamed("panel").back(), R"({"eventName":"panel","data":{"scene":"主界面"},"level":0})");

    auto& window = OpenHint();
    EXPECT_EQ(window.CurrentHintIndex(), 0);
    EXPECT_EQ(TextOf("PopUpHint/Title"), "Hint 1/4");
    EXPECT_EQ(Pages(window), (std::vector<std::string>{"hints/missions", "hints/upright_cargo", "hints/ghost",
                                                       "hints/fragile_cargo"}));
}

TEST_F(PopUpHintTest, ATapBesideTheWindowClosesIt) {
    OpenHints({kGhost});
    OpenHint();
    TapAt({5, 5});
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopUpHint));
}

TEST_F(PopUpHintTest, ThePictureCyclesItsFramesAndStandsStillOrEmptyOtherwise) {
    AddHint("hint_three", R"(["hints/energy", "hints/ghost", "hints/missions"])");
    AddHint("hint_none", "[]");
    OpenHints({"hint_none", kUpright, "hint_three"});
    // Two viewed hints put the window on "hint_three", the page at index 2, with the still picture
    // and the empty one behind it.
    ViewHints({"hint_none", kUpright});
    OpenHint();

    // From the first frame, 0.1 s each, and over again after the third.
    std::vector<std::string> seen;
    // Four samples of three frames: the last must equal the first, and the set proves that three
    // different pictures were seen.
    for (int frame = 0; frame < 4; ++frame) {
        seen.push_back(Picture());
        RunFor(PopUpHint::kFrameTime);
    }
    EXPECT_EQ(seen[3], seen[0]);
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()),
              (std::set<std::string>{"hints/energy", "hints/ghost", "hints/missions"}));
    EXPECT_FALSE(IsVisible("PopUpHint/StickerFrame"));

    Tap("PopUpHint/Prev");
    EXPECT_EQ(Picture(), "hints/upright_cargo");
    // Five frame times of 0.1 s, in which a picture with a single frame must not change.
    RunFor(0.5);
    EXPECT_EQ(Picture(), "hints/upright_cargo");
    EXPECT_TRUE(IsVisible("PopUpHint/StickerFrame"));

    Tap("PopUpHint/Prev");
    EXPECT_FALSE(IsVisible("PopUpHint/Picture"));
    EXPECT_FALSE(IsVisible("PopUpHint/StickerFrame"));
}

TEST_F(PopUpHintTest, LooksRight) {
    ExpectLooksRight("PopUpHint", [this] {
        OpenHints({kMenu, kUpright, kFragile});
        // One viewed hint of three opens the middle page, where both arrows have somewhere to go.
        ViewHints({kMenu});
        OpenHint();
    });
}

}  // namespace
}  // namespace Testing

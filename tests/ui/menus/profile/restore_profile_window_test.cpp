/*
 * Runs the restore-profile window through the UI test harness. The tests set up the shared config
 * `other`, open the window with it, then tap controls by path and read back panels, texts and
 * wallet counters. Openings that should succeed go through `OpenIt`. Those meant to fail or be
 * interrupted go straight to the manager and end by checking that no window is left open.
 */
#include "ui/menus/profile/restore_profile_window.h"

#include "data/catalogue/reward_road_manager.h"
#include "engine/input/key.h"
#include "ui/menus/wiring.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/widgets/custom_slider_ui.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

class RestoreProfileWindowTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override { AddMenusUiWindows(manager); }

    RestoreProfileWindow& OpenIt() { return Open<RestoreProfileWindow>(UiWindows::RestoreProfileWindow, other); }
    /// The shown counters, as "COINS 100".
    std::vector<std::string> Counters() {
        // The counters come out in child order, so a test that compares this list also checks how
        // the slots are arranged.
        std::vector<std::string> shown;
        const auto& wallet = Find<Engine::UiRect>("RestoreProfileWindow/Panel/Body/Informations/Progress/Wallet");
        for (const Engine::Object* child : wallet.Owner().Children()) {
            // Inactive children are skipped before their slot is fetched, so only a visible child
            // has to carry a `CurrencySlot`.
            if (!child->IsActive()) continue;
            const auto& slot = *child->Get<CurrencySlot>();
            shown.push_back(Engine::EnumName(slot.CurrencyType()) + " " + std::to_string(slot.FormattedCount()));
        }
        return shown;
    }
    bool Shows(const std::string& panel) { return IsVisible("RestoreProfileWindow/Panel/Body/" + panel); }

    // Filled by a lambda that runs as the fixture is built. As gtest makes a new fixture for each
    // test, a test may change these values freely without touching the next one.
    std::shared_ptr<RestoreProfileWindowConfig> other = [] {
        auto config = std::make_shared<RestoreProfileWindowConfig>();
        config->ID = "pilot-7f3a";
        config->ttl_stars = 42;
        config->ttl_mission_count = 14;
        config->ttl_rover_parts_count = 23;
        config->wallet = {{"coins", 1250}, {"crystals", 40}, {"keycards", 6}};
        return config;
    }();
};

TEST_F(RestoreProfileWindowTest, TheWalletShowsCoinsCrystalsAndKeycardsOnlyInAnyLetterCase) {
    // Upper and lower case keys are mixed on purpose. Stars are listed but must get no counter,
    // and crystals are left out, so a "CRYSTALS 0" would fail as well.
    other->wallet = {{"COINS", 100}, {"stars", 12}, {"keycards", 3}};
    OpenIt();
    EXPECT_THAT(Counters(), testing::ElementsAre("COINS 100", "KEYCARDS 3"));
    EXPECT_TRUE(ShowsText("pilot-7f3a"));
    EXPECT_TRUE(ShowsText("42"));
}

TEST_F(RestoreProfileWindowTest, TheStarBarIsTheShareOfTheStarRoadsMost) {
    const int most = Data::RewardRoadManager::Instance().MaxStars();
    // The quarter has to be exact. With a maximum of 200, 50 / 200 is 0.25, but with 202 the
    // integer division still gives 50, and 50 / 202 is about 0.248.
    ASSERT_EQ(most % 4, 0);
    other->ttl_stars = most / 4;
    OpenIt();
    EXPECT_FLOAT_EQ(
        Find<CustomSliderUI>("RestoreProfileWindow/Panel/Body/Informations/Progress/Stars/Bar").NormalizedValue(),
        0.25f);
}

TEST_F(RestoreProfileWindowTest, EachChoiceIsConfirmedOrTakenBackAndBothConfirmationsClose) {
    OpenIt();
    EXPECT_TRUE(Shows("Informations"));
    EXPECT_FALSE(Shows("SwitchConfirm"));
    EXPECT_FALSE(Shows("KeepConfirm"));

    Tap("RestoreProfileWindow/Panel/Body/Informations/Upload");
    EXPECT_TRUE(Shows("SwitchConfirm"));
    EXPECT_FALSE(Shows("Informations"));
    // The cross belongs to the information panel.
    EXPECT_FALSE(IsVisible("RestoreProfileWindow/Panel/Close"));
    Tap("RestoreProfileWindow/Panel/Body/SwitchConfirm/Back");
    EXPECT_TRUE(Shows("Informations"));

    Tap("RestoreProfileWindow/Panel/Close");
    EXPECT_TRUE(Shows("KeepConfirm"));
    Tap("RestoreProfileWindow/Panel/Body/KeepConfirm/Back");
    EXPECT_TRUE(Shows("Informations"));

    Tap("RestoreProfileWindow/Panel/Close");
    Tap("RestoreProfileWindow/Panel/Body/KeepConfirm/Confirm");
    // Closing takes some frames, so the window is read only after it has settled.
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RestoreProfileWindow));

    // Opened again, it starts on the information panel.
    OpenIt();
    // The last closing happened on `KeepConfirm`, so a panel kept from that showing would be
    // caught here.
    EXPECT_TRUE(Shows("Informations"));
    Tap("RestoreProfileWindow/Panel/Body/Informations/Upload");
    Tap("RestoreProfileWindow/Panel/Body/SwitchConfirm/Confirm");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RestoreProfileWindow));
    EXPECT_EQ(Manager().OpenWindowsCount(), 0);
}

TEST_F(RestoreProfileWindowTest, AWalletEntryThatIsNoCurrencyStopsTheOpening) {
    // The expectation is registered first because the error is logged during the opening itself.
    log.ExpectError("There is no currency \"gems\"");
    other->wallet = {{"coins", 10}, {"gems", 5}};
    // Goes to the manager directly, since `OpenIt` hands back a reference to a window that is not
    // going to open here.
    Manager().OpenWindow(UiWindows::RestoreProfileWindow, other);
    Settle();
    EXPECT_FALSE(IsVisible("RestoreProfileWindow/Panel"));
    // Nothing is left half open to stop the next window.
    EXPECT_EQ(Manager().OpenWindowsCount(), 0);
    // The same config object is used again with only the bad entry gone, so a failure now would
    // come from what the refused opening left behind.
    other->wallet = {{"coins", 10}};
    OpenIt();
    EXPECT_THAT(Counters(), testing::ElementsAre("COINS 10"));
}

TEST_F(RestoreProfileWindowTest, WithoutAnotherAccountItDoesNotOpen) {
    log.ExpectError("there is no other account to show");
    // The base config carries none of the other account's fields, which makes it the case of a
    // config of the wrong type rather than an empty profile.
    Manager().OpenWindow(UiWindows::RestoreProfileWindow, std::make_shared<BaseWindowConfig>());
    Settle();
    EXPECT_FALSE(IsVisible("RestoreProfileWindow/Panel"));
    EXPECT_EQ(Manager().OpenWindowsCount(), 0);
}

TEST_F(RestoreProfileWindowTest, TapsAndEscapeDuringItsAnimationsLeaveNothingOpen) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Manager().OpenWindow(UiWindows::RestoreProfileWindow, other);
        // The rounds wait 2, 3 and 4 frames, so the first Escape meets the opening at different
        // points. The middle round also taps the screen before it.
        RunFrames(2 + round);
        if (round == 1) TapAt({960, 400});
        TapKey(Engine::Key::Escape);
        TapKey(Engine::Key::Escape);
        RunFrames(1);
        // One frame later a third Escape arrives, when a closing may already be running.
        TapKey(Engine::Key::Escape);
        Settle();
        EXPECT_FALSE(IsOpen(UiWindows::RestoreProfileWindow));
        EXPECT_EQ(Manager().OpenWindowsCount(), 0);
    }
    // And it opens whole again afterwards.
    OpenIt();
    EXPECT_TRUE(Shows("Informations"));
}

TEST_F(RestoreProfileWindowTest, LooksRight) {
    ExpectLooksRight(UiWindows::RestoreProfileWindow, other);
    // The confirmation panels can't be reached by config alone, so these pictures take a function
    // that opens the window and taps its way there.
    ExpectLooksRight("RestoreProfileWindow_Switch", [this] {
        OpenIt();
        Tap("RestoreProfileWindow/Panel/Body/Informations/Upload");
    });
    ExpectLooksRight("RestoreProfileWindow_Keep", [this] {
        OpenIt();
        Tap("RestoreProfileWindow/Panel/Close");
    });
}

}  // namespace
}  // namespace Testing

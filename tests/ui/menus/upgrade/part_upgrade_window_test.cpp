/*
 * Takes the part upgrade window and the doubling window that follows it through paying, refusing,
 * celebrating and closing. A test gives the player coins, cards or a part level, opens the window
 * with a config built around a garage model, taps by path and compares the live balance and part
 * progress with the stored profile. Much of the rest concerns time: which buttons work during a
 * show, when a count may be seen, and whether animated numbers end where a fresh opening starts.
 * Levels count from 0 in the data and from 1 on the screen, so level 1 in the progress reads
 * "Level 2".
 */
#include "ui/menus/upgrade/part_upgrade_window.h"

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/currency.h"
#include "data/currency/currency_item.h"
#include "data/currency/currency_manager.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "economy/shortage/pop_up_not_enough_resources.h"
#include "engine/base/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rover/garage/garage_template.h"
#include "rover/garage/rover_model_element.h"
#include "ui/kit/controls.h"
#include "ui/menus/upgrade/part_doubling_window.h"
#include "ui/menus/upgrade/part_shine_animation_ui.h"
#include "ui/menus/upgrade/rover_part_property_ui.h"
#include "ui/menus/wiring.h"
#include "ui/top_panel/top_panel.h"
#include "ui/window_test.h"

namespace Testing {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::UI;
using enum CurrencyTypes;

namespace {

constexpr char kWheel[] = "part_terra_wheel_basic";
/// A rare wheel whose first level brings no copy.
constexpr char kBigWheel[] = "part_sand_wheel_big";

class PartUpgradeWindowTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override {
        AddMenusUiWindows(manager);
        // Added beside the menus' windows because an upgrade with too few coins opens this pop-up.
        manager.AddWindow<PopUpNotEnoughResources>(UiWindows::PopUpNotEnoughResources);
    }

    static std::shared_ptr<ConstructorPartWindowConfig> For(const std::string& partId) {
        auto config = std::make_shared<ConstructorPartWindowConfig>();
        // The window is given a garage model of the part and not its id, so the id is looked up in
        // the catalogue first.
        config->ModelElement = PartTemplates::Garage(Data::RoverPartsManager::Instance().GetGameItemByID(partId));
        return config;
    }
    PartUpgradeWindow& OpenFor(const std::string& partId) {
        return Open<PartUpgradeWindow>(UiWindows::PartProgression, For(partId));
    }
    static const Data::ProfileItems::UserPart& Owned(const std::string& partId) {
        // Dereferences the lookup at once, so it needs a part the player already has progress on.
        return *Progress().GetRoverPartProgressByID(partId);
    }
    static int StoredCoins() { return Backend::LocalService::CreateOrGetCurrency(COINS).count; }
    /// Where the letters of a text stand on the screen.
    Rect ShownLines(const Target& target) {
        const auto& text = Find<Text>(target);
        // The bounds of the laid out letters, in the text's own space. The text's rectangle may be
        // much larger than its words and would report overlaps with empty room.
        const Rect& lines = text.Lines().Bounds();
        // Two opposite corners are enough for a box that is not rotated.
        return {text.Owner().TransformPoint(lines.min), text.Owner().TransformPoint(lines.max)};
    }
    static float TopPanelAlpha() { return Manager().TopPanel().Owner().Get<CanvasGroup>()->Alpha(); }

    /// The rows that are shown, by property.
    std::vector<RoverPartPropertyUI*> Rows() {
        std::vector<RoverPartPropertyUI*> rows;
        for (Object* child : Find("PartProgression/Properties").Children()) {
            // Hidden rows are passed over. The rest keep the order of the children, which the test
            // of the display order relies on.
            if (child->IsActive()) rows.push_back(child->Get<RoverPartPropertyUI>());
        }
        return rows;
    }
};

TEST_F(PartUpgradeWindowTest, UpgradingTheWheelPaysInBothBalancesAndCelebratesTheNewCopy) {
    GiveReward("r_coins 100");
    auto& window = OpenFor(kWheel);
    // Of the 100 coins 30 are spent, which leaves the 70 expected further down, and all 4 free
    // cards go with them.
    EXPECT_EQ(window.CoinsPrice().Price(), 30);
    EXPECT_EQ(window.FreeCards(), 4);
    EXPECT_EQ(TextOf("PartProgression/NextCount"), "One more at level 2");

    // Whatever watches the wallet sees the stored profile already paid.
    std::vector<std::pair<int, int>> seen;
    const auto watch = GameCurrency::CurrencyManager::GetCurrency(COINS).OnValueChanged.Subscribe(
        [&](int live) { seen.emplace_back(live, StoredCoins()); });
    Tap("PartProgression/Upgrade");
    // One change, with both sides at 70. If the live balance moved before the profile was written,
    // the pair would read 70 and 100; a payment in two steps would leave two pairs.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{70, 70}}));
    EXPECT_EQ(Owned(kWheel).Level.Value(), 1);
    EXPECT_EQ(Owned(kWheel).Count.Value(), 3);
    EXPECT_EQ(Balance(COINS), 70);
    EXPECT_EQ(StoredCoins(), 70);
    EXPECT_EQ(window.FreeCards(), 0);

    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PartDoubling));
    EXPECT_TRUE(IsOpen(UiWindows::PartProgression)) << "it waits beneath the doubling window";
    EXPECT_EQ(TopPanelAlpha(), 0);
    // The count beneath would still say 2 beside the doubling window's 3: it waits out of sight for its bump.
    EXPECT_EQ(TextOf("PartDoubling/Copies"), "Copies  ×3");
    EXPECT_FALSE(IsVisible("PartProgression/PartsCount/Count"));

    // It stands again, with the new count, as the doubling window goes: a blank row left behind looks broken.
    TapWhenReady("PartDoubling/Continue");
    // Two frames only: the count has to be back while the doubling window is still going, not
    // after it has gone.
    RunFrames(2);
    EXPECT_EQ(TextOf("PartProgression/PartsCount/Count/Value"), "3");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PartDoubling));
    EXPECT_EQ(TopPanelAlpha(), 1);
    EXPECT_TRUE(IsVisible("PartProgression/PartsCount/Count"));
    EXPECT_EQ(TextOf("PartProgression/PartsCount/Count/Value"), "3");
    // Time for the count's bump to play out, after which the row must still be there with the same
    // number.
    RunFor(1.8);
    EXPECT_TRUE(IsVisible("PartProgression/PartsCount/Count"));
    EXPECT_EQ(TextOf("PartProgression/PartsCount/Count/Value"), "3");
    EXPECT_EQ(TextOf("PartProgression/Level/Text"), "Level 2");
}

TEST_F(PartUpgradeWindowTest, TooFewCoinsOpensTheShortageWithTheMissingCoinsAndPaysNothing) {
    GiveReward("r_coins 12");
    OpenFor(kWheel);
    Tap("PartProgression/Upgrade");
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PopUpNotEnoughResources));
    // The price is 30 and the player has 12, so 18 are missing. The expected words go through the
    // same formatter as the coin and its icon, so the test does not depend on how these are
    // written.
    const std::string missing = GameCurrency::CurrencyItem(18, COINS).GetFormattedValue(CurrencyIconPosition::Right);
    EXPECT_EQ(TextOf("PopUpNotEnoughResources/Propose"), "You need " + missing + " more. Visit the shop?");
    EXPECT_EQ(Owned(kWheel).Level.Value(), 0);
    EXPECT_EQ(Balance(COINS), 12);
    EXPECT_EQ(StoredCoins(), 12);
}

TEST_F(PartUpgradeWindowTest, TooFewCardsNamesTheMissingCardsAndPaysNothing) {
    OwnPart(kBigWheel);
    // A reward line joins its items with a dash: here 500 coins and 2 cards. The coins are
    // plentiful so that the cards alone stand in the way.
    GiveReward("r_coins 500-c_sand_wheel_big 2");
    auto& window = OpenFor(kBigWheel);
    ASSERT_FALSE(window.IsEnoughCards());
    const int missing = window.CardPrice() - window.FreeCards();
    ASSERT_GT(missing, 0);
    Tap("PartProgression/Upgrade");
    EXPECT_TRUE(ShowsText("Cards still needed: " + std::to_string(missing)));
    EXPECT_FALSE(IsOpen(UiWindows::PopUpNotEnoughResources));
    // The tip and its dark plate, risen to where they stay, leave the level in sight.
    RunFor(1.4);
    const Rect level = ShownLines("PartProgression/Level/Text");
    EXPECT_FALSE(Find<UiRect>("Tooltip/Shadow").WorldBounds().Overlaps(level));
    Screenshot("upgrade_cards_tip");
    EXPECT_EQ(Owned(kBigWheel).Level.Value(), 0);
    EXPECT_EQ(StoredCoins(), 500);
}

// The tip and its dark plate, from their first frame to where they have risen, stay inside the window and leave every
// word and bar of it in sight. The wheel one level short of the top lacks the most cards, and has the most rows and the
// words of its extra.
TEST_F(PartUpgradeWindowTest, TheMissingCardsTipCoversNothingOfTheWindow) {
    // One below the top level, so that an upgrade is still on offer.
    OwnPart(kWheel, Data::RoverPartsManager::Instance().PartMaxLevel(kWheel) - 1);
    GiveReward("c_terra_wheel_basic 102");
    for (const std::string language : Presets::TextPresets::kLanguages) {
        // The interface is built again for each language, since the length of the words decides
        // what the tip could cover.
        RebuildInterface(language);
        // From 4:3 through 16:9 to 21:9, which moves the window's contents closer together or
        // further apart.
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
            SCOPED_TRACE(language + " " + std::to_string(width));
            Resize(width, height);
            auto& window = OpenFor(kWheel);
            // Must be exactly 120, as the sentence looked for after the tap is made with that
            // number.
            ASSERT_EQ(window.CardPrice() - window.FreeCards(), 120);
            ASSERT_TRUE(IsVisible("PartProgression/Extra/Text"));
            // What the tip must leave clear: the letters of every text, and the bars.
            std::vector<std::pair<std::string, Rect>> shown;
            // A std::function and not a plain lambda, because it calls itself for the children.
            std::function<void(Object&)> gather = [&](Object& object) {
                // An inactive object ends the walk there, and everything beneath it is left out
                // too.
                if (!object.IsActive()) return;
                if (const auto* text = object.Get<Text>(); text && !text->GetText().empty() && IsVisible(object)) {
                    shown.emplace_back(object.Path(), ShownLines(object));
                }
                for (Object* child : object.Children()) gather(*child);
            };
            // Done before the tap, so the list describes the window as it stands without the tip.
            gather(window.Owner());
            for (const char* bar :
                 {"PartProgression/Cards", "PartProgression/Upgrade", "PartProgression/Extra/Requirement"}) {
                shown.emplace_back(bar, Find<UiRect>(bar).WorldBounds());
            }
            // The rows are added as whole boxes, so the tip may not even cover the gaps between a
            // row's words.
            for (RoverPartPropertyUI* row : Rows())
                shown.emplace_back(row->Owner().Path(), RectOf(row->Owner()).WorldBounds());
            // Guards the loop below, which would pass on an empty list without checking anything.
            ASSERT_GT(shown.size(), 20U);
            const Rect panel = Find<UiRect>("PartProgression/Panel").WorldBounds();

            Tap("PartProgression/Upgrade");
            ASSERT_TRUE(
                ShowsText(Presets::TextPresets::GetLocalization(Presets::InGameText::NEED_CARDS_FOR_UPGRADE, 120)));
            // The waits follow one another: the first look catches the tip as it appears, the
            // second comes about 1.55 s after the tap, when it has risen.
            for (const double wait : {0.15, 1.4}) {
                RunFor(wait);
                if (wait < 1) Screenshot("upgrade_cards_tip_" + language + "_" + std::to_string(width));
                const Rect plate = Find<UiRect>("Tooltip/Shadow").WorldBounds();
                // Both are upright boxes, so two opposite corners inside the panel mean that the
                // whole plate is inside.
                EXPECT_TRUE(panel.Contains(plate.min) && panel.Contains(plate.max)) << "after " << wait << " s";
                for (const auto& [path, rect] : shown)
                    EXPECT_FALSE(plate.Overlaps(rect)) << path << " after " << wait << " s";
            }
            // The tip is taken away before the window closes, so the next size or language starts
            // without it.
            Manager().CloseTooltip();
            Tap("PartProgression/Close");
            Settle();
        }
    }
}

TEST_F(PartUpgradeWindowTest, AnUpgradeWithoutANewCopyCountsTheRowsUpToWhatAFreshOpeningShows) {
    OwnPart(kBigWheel);
    GiveReward("r_coins 500-c_sand_wheel_big 10");
    auto& window = OpenFor(kBigWheel);
    Tap("PartProgression/Upgrade");
    EXPECT_EQ(Owned(kBigWheel).Level.Value(), 1);
    // Level 1 of this wheel brings no copy, so the window goes on with its own show and the
    // doubling window stays out of it.
    EXPECT_EQ(window.NextOpenType(), PartUpgradeWindow::OpenWindowType::Upgrade);
    RunFor(0.5);
    EXPECT_FALSE(Find<Kit::PushButton>("PartProgression/Upgrade").IsInteractable()) << "during the show";
    // Well past the end of the show; the button must have come back and the counted numbers must
    // have stopped.
    RunFor(8);
    EXPECT_FALSE(IsOpen(UiWindows::PartDoubling));
    EXPECT_TRUE(Find<Kit::PushButton>("PartProgression/Upgrade").IsInteractable());
    EXPECT_EQ(Balance(COINS), 400);
    EXPECT_EQ(StoredCoins(), 400);
    // Reads what stands on the screen, the rows first and the level last, which is why back()
    // below is the level text.
    const auto texts = [this] {
        std::vector<std::string> shown;
        for (RoverPartPropertyUI* row : Rows()) shown.push_back(TextOf(row->Owner().Path() + "/Value"));
        shown.push_back(TextOf("PartProgression/Level/Text"));
        return shown;
    };
    const std::vector<std::string> animated = texts();
    Tap("PartProgression/Close");
    Settle();
    OpenFor(kBigWheel);
    // Catches a count that stops one step short or rounds differently from the text a fresh
    // opening writes.
    EXPECT_EQ(animated, texts());
    EXPECT_EQ(animated.back(), "Level 2");
}

TEST_F(PartUpgradeWindowTest, RowsFollowTheDisplayOrderAndLeaveOutCopiesAndZeroes) {
    const auto& parts = Data::RoverPartsManager::Instance();
    // The sapling cannot be turned, and its toolbar mark, which has no value, is left out like any other zero.
    for (const char* part : {"pp_sapling", kWheel}) {
        // The window from the round before is closed first, so each part gets an opening of its
        // own.
        if (IsOpen(UiWindows::PartProgression)) {
            Tap("PartProgression/Close");
            Settle();
        }
        OpenFor(part);
        std::vector<RoverPartProperties> shown;
        for (RoverPartPropertyUI* row : Rows()) shown.push_back(row->Property());
        auto expected = Data::RoverPartsManager::GetOrderedProperties(parts.GetProperties(part, true));
        // Values are taken at level 0, where both parts stand; a property worth nothing there gets
        // no row.
        std::erase_if(expected, [&](RoverPartProperties p) { return parts.GetPropertyValue(part, p, 0) == 0; });
        EXPECT_EQ(shown, expected) << part;
        EXPECT_FALSE(shown.empty()) << part;
        // Asked separately, because the comparison above borrows the catalogue's own list: if that
        // list held the copies, both sides would agree and nothing would be noticed.
        EXPECT_EQ(std::ranges::count(shown, RoverPartProperties::Amount), 0) << part;
        EXPECT_EQ(std::ranges::count(shown, RoverPartProperties::ToolbarComponent), 0) << part;
    }
    // The player holds the cards for level 2, so each row that gains glows.
    for (RoverPartPropertyUI* row : Rows()) {
        // The gain is rounded as a whole: 0.4 more rounds to 0 and the row stays plain, while 0.6
        // rounds to 1 and it glows.
        const bool gains = std::round(parts.GetPropertyValue(kWheel, row->Property(), 1) - row->CurrentValue()) != 0;
        EXPECT_EQ(row->IsShownReady(), gains) << EnumName(row->Property());
    }
}

TEST_F(PartUpgradeWindowTest, AtTheTopLevelOnlyTheExtraUpgradeIsOffered) {
    const int top = Data::RoverPartsManager::Instance().PartMaxLevel(kWheel);
    OwnPart(kWheel, top);
    const int price = Data::RoverPartsManager::Instance().GetPartExtraValues(kWheel).Price.Price();
    // Five coins more than the price, so that a correct payment leaves 5 and not 0, which an
    // emptied wallet would show as well.
    GiveReward("r_coins " + std::to_string(price + 5));
    auto& window = OpenFor(kWheel);
    EXPECT_TRUE(window.IsMaxLevel());
    EXPECT_FALSE(IsVisible("PartProgression/Upgrade"));
    EXPECT_FALSE(IsVisible("PartProgression/NextCount"));
    EXPECT_FALSE(IsVisible("PartProgression/Extra/Requirement"));
    EXPECT_FALSE(IsVisible("PartProgression/Extra/Owned"));

    Tap("PartProgression/BuyExtra");
    EXPECT_TRUE(Owned(kWheel).Extra.Value());
    EXPECT_EQ(StoredCoins(), 5);
    EXPECT_EQ(Balance(COINS), 5);
    EXPECT_FALSE(IsVisible("PartProgression/BuyExtra"));
    EXPECT_TRUE(IsVisible("PartProgression/Extra/Owned"));
}

TEST_F(PartUpgradeWindowTest, ThePicturesIdleShowPausesWhileClosedAndIsNeverBuiltTwice) {
    OpenFor(kWheel);
    auto& shine = Find<PartShineAnimationUI>("PartProgression/Picture");
    // These handles are kept through the closing and the next opening, so that the test can ask
    // about the same sequences and not about whatever the picture holds by then.
    const Tween part = shine.GetIdlePartSequence();
    const Tween glow = shine.GetIdleShineSequence();
    EXPECT_TRUE(shine.IsIdlePlaying());
    Tap("PartProgression/Close");
    Settle();
    EXPECT_FALSE(shine.IsIdlePlaying());
    EXPECT_TRUE(part.IsAlive()) << "kept while paused";
    // A different part on purpose: a change of picture must not lead to new sequences either.
    OpenFor(kBigWheel);
    EXPECT_TRUE(shine.IsIdlePlaying());
    // The very sequences of the first opening play again.
    EXPECT_TRUE(part.IsPlaying());
    EXPECT_TRUE(glow.IsPlaying());
}

TEST_F(PartUpgradeWindowTest, TheCrossAndTheBackdropClose) {
    for (const char* control : {"PartProgression/Close", "PartProgression/Backdrop"}) {
        // Opened again for each control, as the one before has closed it.
        OpenFor(kWheel);
        Tap(control);
        Settle();
        EXPECT_FALSE(IsOpen(UiWindows::PartProgression)) << control;
    }
}

TEST_F(PartUpgradeWindowTest, ACockpitNamesWhatItGivesTheOtherPartsAndWhatTheNextLevelAdds) {
    OwnPart("part_ice_cockpit");
    OpenFor("part_ice_cockpit");
    EXPECT_EQ(TextOf("PartProgression/Multiplier/Header"), "Wheel grip +10%");
    EXPECT_EQ(TextOf("PartProgression/Multiplier/Note"), "+4% more at level 2");
    Tap("PartProgression/Close");
    Settle();
    // Level 1 in the data is level 2 on the screen: the promised 4% has joined the 10%, and the
    // note now speaks of level 3.
    OwnPart("part_ice_cockpit", 1);
    OpenFor("part_ice_cockpit");
    EXPECT_EQ(TextOf("PartProgression/Multiplier/Header"), "Wheel grip +14%");
    EXPECT_EQ(TextOf("PartProgression/Multiplier/Note"), "+4% more at level 3");
}

TEST_F(PartUpgradeWindowTest, CargoAndThePlanetPreviewOfferNoUpgrade) {
    OpenFor("pp_crate");
    EXPECT_EQ(TextOf("PartProgression/Title"), "Cargo");
    EXPECT_FALSE(IsVisible("PartProgression/Upgrade"));
    EXPECT_FALSE(IsVisible("PartProgression/Level")) << "cargo has no levels";
    EXPECT_FALSE(IsVisible("PartProgression/Info"));
    EXPECT_FALSE(IsVisible("PartProgression/Cards"));
    EXPECT_FALSE(Rows().empty());
    Tap("PartProgression/Close");
    Settle();

    auto preview = For(kBigWheel);
    // In this state the window shows the part at its top level whatever the player owns, and
    // offers nothing to buy.
    preview->UpgradeWindowState = UpgradeWindowState::PlanetMenu;
    preview->LocationName = "Dunes";
    auto& window = Open<PartUpgradeWindow>(UiWindows::PartProgression, preview);
    const int top = Data::RoverPartsManager::Instance().PartMaxLevel(kBigWheel);
    EXPECT_EQ(window.CurrentLevel(), top);
    // With no upgrade on offer the answer is -1, which cannot be taken for a number of coins.
    EXPECT_EQ(window.NeedMoreCoins(), -1);
    EXPECT_EQ(TextOf("PartProgression/Level/Text"), "Level " + std::to_string(top + 1));
    // The config says "Dunes"; the window writes the name in capitals.
    EXPECT_EQ(TextOf("PartProgression/Location"), "Found on DUNES");
    EXPECT_FALSE(IsVisible("PartProgression/Upgrade"));
}

TEST_F(PartUpgradeWindowTest, ClosingTheDoublingWindowEarlyStartsItsShowAfreshNextTime) {
    Open(UiWindows::PartDoubling, For(kWheel));
    // Escape comes before the show has ended, so its animations are cut off half way.
    TapKey(Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PartDoubling));
    Open(UiWindows::PartDoubling, For(kWheel));
    // A show that went on from where it was cut, or kept its end state, would have the name or the
    // button in sight this early.
    RunFor(0.1);
    EXPECT_FALSE(IsVisible("PartDoubling/Continue"));
    EXPECT_FALSE(IsVisible("PartDoubling/Name"));
    RunFor(4);
    EXPECT_TRUE(CanTap("PartDoubling/Continue"));
    EXPECT_EQ(TextOf("PartDoubling/Name"), "Pathfinder Wheel");
}

// Its Continue is switched on more than a second before it fades in. Frame by frame from the moment the window is
// asked for, a tap where Continue will stand leaves the window open until the button is plain to see.
TEST_F(PartUpgradeWindowTest, TheDoublingWindowsContinueTakesNoTapBeforeItIsSeen) {
    constexpr float kPlainToSee = 0.5f;
    // Opened through the manager, so that the test itself decides how many frames pass before the
    // first tap.
    const WindowUI* window = Manager().OpenWindow(UiWindows::PartDoubling, For(kWheel));
    ASSERT_TRUE(window && RunUntil([] { return IsOpen(UiWindows::PartDoubling); }, 0.2));
    const Engine::Object& button = *window->Owner().Find("Continue");
    // Multiplies the alpha of every canvas group from the button up to the root, as a parent's
    // fade dims the button too: 0.5 inside a group at 0.8 gives 0.4, not yet plain to see. An
    // inactive button counts as 0.
    const auto shown = [&] {
        float alpha = 1;
        for (const Engine::Object* each = &button; each; each = each->Parent()) {
            if (const auto* group = each->Get<CanvasGroup>()) alpha *= group->Alpha();
        }
        return button.IsActive() ? alpha : 0;
    };
    double waited = 0;
    while (shown() < kPlainToSee) {
        ASSERT_LT(waited, 5) << "Continue never came into sight";
        // Read before the tap, which lets time pass, so the message names the alpha the player saw
        // when tapping.
        const float before = shown();
        TapAt(CentreOf("PartDoubling/Next"));
        // Time is tallied by hand at two frames a tap. It feeds the limit of 5 s above, which ends
        // the loop if the button stays hidden.
        waited += 2 * kFrame;
        ASSERT_TRUE(IsOpen(UiWindows::PartDoubling))
            << "a tap " << waited << " s after opening closed it, with Continue at alpha " << before;
    }
    // Once the button is in sight the same kind of tap has to work, so a Continue that never
    // answers fails here.
    TapAt(CentreOf("PartDoubling/Continue"));
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PartDoubling));
}

TEST_F(PartUpgradeWindowTest, LooksRight) {
    GiveReward("r_coins 100");
    ExpectLooksRight(UiWindows::PartProgression, For(kWheel));
    ExpectLooksRight("PartDoubling", [this] {
        Open(UiWindows::PartDoubling, For(kWheel));
        // Lets the show run on before the picture is taken; at its beginning neither the name nor
        // Continue is visible.
        RunFor(3.5);
    });
}

}  // namespace

}  // namespace Testing

/*
 * Plays rewards through the single-item window, the pop-up and the update window, from config to
 * closing. The fixture's helpers build adapters and wrap them in the config each window takes. The
 * tests then let time run, tap or press Escape, and ask which container the big card shows. Timing
 * matters throughout: a long wait lets a count finish, while a short one catches the window in the
 * middle of its show.
 */
#include <utility>

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/progress/user_progress.h"
#include "data/rewards/api_extension.h"
#include "ui/menus/rewards/pop_up_reward_window.h"
#include "ui/menus/rewards/reward_test.h"
#include "ui/menus/rewards/single_reward_window.h"
#include "ui/menus/rewards/update_reward_window.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"
#include "ui/menus/wiring.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;
using enum CurrencyTypes;

namespace {

class RewardItemWindowsTest : public RewardTest {
protected:
    // The amounts are, in order, the cards that reach the bar, the spare ones, and the bar's value
    // before either.
    static PartCardUIAdapter Cards(const std::string& id, int added, int extra, int before) {
        PartCardUIAdapter cards;
        cards.ID = id;
        cards.AddedValue = added;
        cards.ExtraValue = extra;
        cards.ValueBeforeAdding = before;
        return cards;
    }
    // The chest is taken by value and moved into the config, so a caller can go on using its own.
    // `coinsBefore` is the balance that the window's counter starts from.
    static std::shared_ptr<RewardWindowConfig> Single(ChestRewardUIAdapter chest, int coinsBefore = 0) {
        auto config = std::make_shared<RewardWindowConfig>();
        config->RewardedChests.push_back(std::move(chest));
        config->InitCoinsValue = coinsBefore;
        return config;
    }
    static std::shared_ptr<ExpRewardWindowConfig> Set(BaseRewardUIAdapter rewards) {
        auto config = std::make_shared<ExpRewardWindowConfig>();
        config->BaseRewards = std::move(rewards);
        return config;
    }

    /// Which container the big card of a window shows.
    std::string Shown(const std::string& window) {
        // The first visible container in this order wins, so the result names one kind even if two
        // were showing.
        for (const char* kind : {"Currency", "Part", "Skin", "Location"}) {
            if (IsVisible(window + "/Reward/" + kind)) return kind;
        }
        return "nothing";
    }
    /// Records each closing of the window.
    Subscription CountCloses(UiWindows id, int& closes) {
        // The lambda keeps a reference to the counter, which must therefore outlive the
        // subscription. The tests declare the counter first, so it is destroyed last. The window
        // is looked up before it has been opened, so that no closing is missed.
        return Manager().GetWindowByType(id)->OnCloseStarted.Subscribe([&closes] { ++closes; });
    }
};

TEST_F(RewardItemWindowsTest, TheSingleWindowShowsOneItemPerTapAndClosesAfterTheLast) {
    ChestRewardUIAdapter chest;
    // Twenty coins on top of 100, which the counter below shows as 120. The items are expected in
    // the order currency, part, location.
    chest.CurrencyRewards.push_back({{20, COINS}, 100});
    PartCardUIAdapter fresh = Cards(OwnedPart(), 3, 0, 0);
    fresh.IsNew = true;
    chest.PartRewards.push_back(fresh);
    chest.LocationInfo.push_back({AnyLocation()});
    const auto config = Single(chest, 100);
    Open(UiWindows::SingleItemOffer, config);
    // The window takes its chest out of the queue.
    EXPECT_TRUE(config->RewardedChests.empty());

    // Three seconds are enough for the coins to be counted to the end, so the balance shows its
    // final value.
    RunFor(3);
    EXPECT_EQ(Shown("SingleItemOffer"), "Currency");
    // The counter starts from the balance before the chest, and counts the coins on.
    EXPECT_NE(TextOf("SingleItemOffer/Reward/Balance/Value").find("120"), std::string::npos);
    Tap("SingleItemOffer/TapToContinue");
    RunFor(3);
    EXPECT_EQ(Shown("SingleItemOffer"), "Part");
    EXPECT_TRUE(IsVisible("SingleItemOffer/Reward/New"));
    Tap("SingleItemOffer/TapToContinue");
    RunFor(3);
    EXPECT_EQ(Shown("SingleItemOffer"), "Location");
    // A planet has no amount to show, so its picture takes the card below its name, with no empty half beneath.
    const Engine::Rect card = Find<Engine::UiRect>("SingleItemOffer/Reward/Face").WorldBounds();
    // World y grows upward. The picture's lower edge may sit at most a fifth of the card's height
    // above the card's own, for example 100 on a card 500 high, and its upper edge must stay under
    // the name.
    const Engine::Rect picture = Find<Engine::UiRect>("SingleItemOffer/Reward/Location/Picture").WorldBounds();
    EXPECT_LE(picture.min.y - card.min.y, 0.2f * card.Height());
    EXPECT_LE(picture.max.y, Find<Engine::UiRect>("SingleItemOffer/Reward/Location/Name").WorldBounds().min.y);
    Tap("SingleItemOffer/TapToContinue");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::SingleItemOffer));
}

TEST_F(RewardItemWindowsTest, AnOutfitPieceOnTheBigCardIsWornByAPilot) {
    // The card dresses a pilot in the piece, limb by limb, whichever window shows the card.
    const auto& skin = Data::SkinsManager::Instance().GetGameItemByID(AnySkin());
    // A skin without parts would leave the loop below with nothing to compare, and the test would
    // pass without having looked at a limb.
    ASSERT_FALSE(skin.GetSkinPartDataItem().empty());
    ChestRewardUIAdapter chest;
    chest.SkinsInfo.emplace_back(skin.ID());
    BaseRewardUIAdapter rewards;
    rewards.SkinsInfo = chest.SkinsInfo;
    for (const std::string window : {"SingleItemOffer", "RewardApply"}) {
        SCOPED_TRACE(window);
        if (window == "SingleItemOffer") {
            Open(UiWindows::SingleItemOffer, Single(chest));
        } else {
            Open(UiWindows::RewardApply, Set(rewards));
        }
        RunFor(2);
        ASSERT_EQ(Shown(window), "Skin");
        EXPECT_TRUE(IsVisible(window + "/Reward/Skin/Picture/Pilot"));
        const auto* pilot = Find(window + "/Reward/Skin/Picture").GetInChildren<PilotSkinnerUI>();
        ASSERT_NE(pilot, nullptr);
        for (const auto& part : skin.GetSkinPartDataItem()) {
            const Image* limb = pilot->Limb(part.SkinPart);
            // Parts for which the pilot has no limb, or which name no model, have no sprite to
            // compare.
            if (!limb || part.Model.empty()) continue;
            EXPECT_EQ(limb->GetSprite(), Sprite::Find(part.Model)) << EnumName(part.SkinPart);
        }
        // Closes the window by the back key, so the second window opens on an empty screen.
        TapKey(Key::Escape);
        Settle();
    }
}

TEST_F(RewardItemWindowsTest, TheSingleWindowClosesAtOnceWithNothingToShow) {
    // Two ways of having nothing: a queue with one empty chest, and a queue with no chest at all.
    for (const auto& config : {Single({}), std::make_shared<RewardWindowConfig>()}) {
        int closes = 0;
        const Subscription heard = CountCloses(UiWindows::SingleItemOffer, closes);
        Manager().OpenWindow(UiWindows::SingleItemOffer, config, false, true);
        Settle();
        // Exactly one, so a window that started closing twice would fail even though it ends up
        // closed.
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(IsOpen(UiWindows::SingleItemOffer));
    }
}

TEST_F(RewardItemWindowsTest, EscapeOrFastTapsMidShowLeaveNoWindowOpen) {
    ChestRewardUIAdapter chest;
    chest.CurrencyRewards.push_back({{20, COINS}, 100});
    chest.PartRewards.push_back(Cards(OwnedPart(), 3, 0, 0));
    Open(UiWindows::SingleItemOffer, Single(chest));
    // Two frames are far too few for the coins to be counted, so Escape lands in the middle of the
    // show.
    RunFrames(2);
    TapKey(Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::SingleItemOffer));

    BaseRewardUIAdapter rewards;
    rewards.CurrencyRewards = {{{20, COINS}, 100}, {{5, CRYSTALS}, 0}};
    rewards.PartRewards = {Cards(OwnedPart(), 3, 0, 0)};
    Open(UiWindows::RewardApply, Set(rewards));
    // Three rewards and three taps with no waiting between them. A tap that ends a count also
    // moves on, so the third one goes past the last item.
    for (int i = 0; i < 3; ++i) Tap("RewardApply/TapToContinue");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardApply));
    EXPECT_EQ(Manager().OpenWindowsCount(), 0);
}

TEST_F(RewardItemWindowsTest, SpareCardsFillTheBarAndPayCoinsFromTheBalanceBefore) {
    ChestRewardUIAdapter chest;
    // Nothing is added and both cards are spare, so the part can only pay out in coins.
    chest.PartRewards.push_back(Cards(OwnedPart(), 0, 2, 0));
    Open(UiWindows::SingleItemOffer, Single(chest, 300));
    RunFor(4);
    const auto* part = Data::RoverPartsManager::Instance().GetPartByID(OwnedPart());
    // The expected pay is asked from the catalogue by the part's rarity. If two spare cards paid
    // 10, the balance would have to read 310.
    const int paid = Data::RoverPartsManager::Instance().GetCompensationOverParts(part->Rarity(), 2).Price();
    // With a pay of zero the starting 300 alone would satisfy the check below.
    ASSERT_GT(paid, 0);
    EXPECT_NE(TextOf("SingleItemOffer/Reward/Balance/Value").find(std::to_string(300 + paid)), std::string::npos);
    EXPECT_TRUE(IsVisible("SingleItemOffer/Reward/Balance"));
}

// The cards that unlock a part show what reached its bar, as the reward window does: one card goes into the part itself
// and adds nothing to say, so the card shows no "+0".
TEST_F(RewardItemWindowsTest, TheCardsThatUnlockAPartShowWhatReachedItsBar) {
    // One card unlocks the part, so of 5 only 4 reach the bar: "+4" is shown and "+5" must not be.
    // With a single card the expected text is empty. Each gift names its own part, as the first
    // gift leaves its part unlocked.
    for (const auto& [gift, shown, hidden] :
         {std::tuple("c_terra_gyroscope_basic 1", "", "+0"), {"c_terra_turbine_basic 5", "+4", "+5"}}) {
        SCOPED_TRACE(gift);
        Open(UiWindows::SingleItemOffer, APIExtension::ToRewardWindowConfig({GiveReward(gift)}));
        RunFor(4);
        ASSERT_EQ(Shown("SingleItemOffer"), "Part");
        Screenshot(std::string("single_reward_unlocking_") + gift);
        // Tests the first character, so an empty expected text skips this check and only the
        // hidden text is looked for.
        if (*shown) {
            EXPECT_TRUE(ShowsText(shown));
        }
        EXPECT_FALSE(ShowsText(hidden));
        EXPECT_TRUE(IsVisible("SingleItemOffer/Reward/New"));
        Tap("SingleItemOffer/TapToContinue");
        Settle();
    }
}

TEST_F(RewardItemWindowsTest, ThePopUpShowsOnlyWhatWasGivenAndEachTapFinishesOrMovesOn) {
    BaseRewardUIAdapter rewards;
    // The first entry adds 0 coins and the part adds no cards, so only the 40 coins and the 5
    // crystals are left to show.
    rewards.CurrencyRewards = {{{0, COINS}, 50}, {{40, COINS}, 50}, {{5, CRYSTALS}, 0}};
    rewards.PartRewards = {Cards(OwnedPart(), 0, 0, 0)};
    Open(UiWindows::RewardApply, Set(rewards));
    EXPECT_EQ(Shown("RewardApply"), "Currency");
    // While the coins still count, the tap finishes them and shows the crystals at once.
    Tap("RewardApply/TapToContinue");
    // Only two frames pass, too few for the coins to have finished by themselves, so the change
    // must come from the tap.
    RunFrames(2);
    EXPECT_TRUE(IsOpen(UiWindows::RewardApply));
    // The coins end at 40, which has no 5 in it, so this digit tells that the crystals have taken
    // the card.
    EXPECT_NE(TextOf("RewardApply/Reward/Currency/Amount").find('5'), std::string::npos);
    // The cards added nothing, so the crystals were the last: the back key closes the window.
    RunFor(2);
    TapKey(Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardApply));
}

TEST_F(RewardItemWindowsTest, TheUpdateWindowClosesOnceHoweverOftenItIsClicked) {
    int closes = 0;
    const Subscription heard = CountCloses(UiWindows::UpdateRewardWindow, closes);
    auto& window = Open<UpdateRewardWindow>(UiWindows::UpdateRewardWindow);
    Tap("UpdateRewardWindow/Submit");
    // Calls the handler directly after the tap, so the second click arrives even if the button no
    // longer takes input.
    window.OnSubmitClick();
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsOpen(UiWindows::UpdateRewardWindow));
}

TEST_F(RewardItemWindowsTest, LooksRight) {
    // Makes the function for one picture. The returned lambda owns its copy of `fill`, because it
    // is run after this call has ended, and it fills a new chest on each run.
    const auto single = [this](std::function<void(ChestRewardUIAdapter&)> fill, int taps) {
        return [this, fill = std::move(fill), taps] {
            ChestRewardUIAdapter chest;
            fill(chest);
            Open(UiWindows::SingleItemOffer, Single(chest, 1240));
            for (int i = 0; i < taps; ++i) {
                // The wait comes before the tap, so each item has played out and one tap means one
                // step. Two taps therefore end on the third item.
                RunFor(3);
                Tap("SingleItemOffer/TapToContinue");
            }
            RunFor(3);
        };
    };
    // The order of the items sets the number of taps for each picture: coins need 0, cards 1, the
    // outfit 2 and the planet 3.
    const auto everything = [](ChestRewardUIAdapter& chest) {
        // The balance before matches the 1240 given to the config, so the count runs from 1240 to
        // 1490.
        chest.CurrencyRewards.push_back({{250, COINS}, 1240});
        PartCardUIAdapter fresh = Cards(OwnedPart(), 3, 0, 0);
        fresh.IsNew = true;
        chest.PartRewards.push_back(fresh);
        chest.SkinsInfo.emplace_back(AnySkin());
        chest.LocationInfo.push_back({AnyLocation()});
    };
    ExpectLooksRight("SingleItemOffer_Coins", single(everything, 0));
    ExpectLooksRight("SingleItemOffer_Cards", single(everything, 1));
    ExpectLooksRight("SingleItemOffer_Outfit", single(everything, 2));
    ExpectLooksRight("SingleItemOffer_Planet", single(everything, 3));
    ExpectLooksRight("RewardApply", [this] {
        BaseRewardUIAdapter rewards;
        // Two cards on a bar that already holds one, so the picture has a bar that does not start
        // empty.
        rewards.PartRewards = {Cards(OwnedPart(), 2, 0, 1)};
        Open(UiWindows::RewardApply, Set(rewards));
        RunFor(3);
    });
    ExpectLooksRight(UiWindows::UpdateRewardWindow);
}

}  // namespace

}  // namespace Testing

/*
 * Checks the pop-ups that sell packs for watched adverts or for crystals: the count on the button,
 * what a completed offer stores, and how the texts and the layout hold up in two languages. An
 * advert is played by tapping Apply and running the game past the length of the video. Time is
 * moved through the wall clock and a resync of NTP, without waiting. Balances and cards are read
 * from storage, mostly after the windows have settled.
 */
#include <chrono>

#include "core/events/event_center.h"
#include "core/texts/text_presets.h"
#include "core/time/ntp.h"
#include "data/config/game_config.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "economy/economy_window_test.h"
#include "economy/shop/pay_complete_message.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "sdk/start_sdk.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Quarn;
using namespace Quarn::UI;

class OfferPacksTest : public EconomyWindowTest {
protected:
    // The window must be open already. The 0.3 seconds beyond the video let its answer arrive and
    // be counted before the test goes on.
    void Watch(const std::string& window) {
        Tap(window + "/Apply");
        RunFor(kVideoSeconds + 0.3);
    }
    // The resync has to follow the move, so that NTP takes up the new wall clock.
    void MoveClock(std::chrono::seconds by) {
        wallClock += by;
        NTP::Instance().SynchronizationTime({}, {}, true);
    }
    static int Cards(const std::string& part) { return Data::CoreData::BasicUserProgress().CardCount(part); }
};

TEST_F(OfferPacksTest, TheStarPassIsGrantedByItsFourthAdvertAndTellsTheShop) {
    Open(UiWindows::PopUpApplyBuyStarPass);
    EXPECT_EQ(TextOf("PopUpApplyBuyStarPass/Apply"), "<sprite=0> Watch 0/4");
    // Starts at 1 and stops before 4, so three adverts are watched, one short of the pass.
    for (int watched = 1; watched < 4; ++watched) Watch("PopUpApplyBuyStarPass");
    EXPECT_EQ(TextOf("PopUpApplyBuyStarPass/Apply"), "<sprite=0> Watch 3/4");
    EXPECT_FALSE(Data::CoreData::BasicUserProgress().HasStarPass());

    // Counted adverts outlast a restart.
    RestartGame();
    std::vector<PayCompleteMessage> paid;
    // Listening starts after the restart and before the last advert, so the list holds just the
    // messages that the grant brings.
    const Engine::Subscription listening = Corvane::Event::EventCenter::Instance().Listen<PayCompleteMessage>(
        [&](const PayCompleteMessage& message) { paid.push_back(message); });
    Open(UiWindows::PopUpApplyBuyStarPass);
    Watch("PopUpApplyBuyStarPass");
    Settle();
    EXPECT_TRUE(BoolPlayerPref::Get(BoolPrefKey::PayStarPass));
    // The grant puts the counter back to zero, so no watched advert is left over from it.
    EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::starPass_ad_count), 0);
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 300);
    // Only the agreement of the stored and the live balance is checked here, not the amount.
    EXPECT_EQ(Stored(CurrencyTypes::CRYSTALS), Live(CurrencyTypes::CRYSTALS));
    EXPECT_FALSE(IsOpen(UiWindows::PopUpApplyBuyStarPass));
    EXPECT_TRUE(IsOpen(UiWindows::RewardWindow));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].ProductID, "star_pass");
    EXPECT_EQ(paid[0].ActionType, PayCompleteActionType::ActiveStarPass);
}

TEST_F(OfferPacksTest, TheNewcomersDiscountNeedsTwoAdvertsAndThenThree) {
    // Puts the start of the offer 86370 seconds back, which leaves 30 seconds of its day of 86400;
    // the 31 seconds added below end it while the window is open.
    GameConfig::SetNewPeoplePackAppearTime(static_cast<std::int64_t>(NTP::Instance().NowTimeStamp()) - 86400 + 30);
    Open(UiWindows::PopUpNewPeoplePack);
    Watch("PopUpNewPeoplePack");
    EXPECT_EQ(TextOf("PopUpNewPeoplePack/Apply"), "<sprite=0> Watch 1/2");
    EXPECT_EQ(TextOf("PopUpNewPeoplePack/Title"), "Newcomer Special");
    EXPECT_TRUE(IsVisible("PopUpNewPeoplePack/Timer"));
    MoveClock(31s);
    RunFrames(2);
    // The advert watched under the discount still counts, but the goal has moved from two to
    // three.
    EXPECT_EQ(TextOf("PopUpNewPeoplePack/Apply"), "<sprite=0> Watch 1/3");
    EXPECT_EQ(TextOf("PopUpNewPeoplePack/Title"), "Newcomer Pack");
    EXPECT_FALSE(IsVisible("PopUpNewPeoplePack/Timer"));
    Watch("PopUpNewPeoplePack");
    // Two adverts are watched by now, which would have been enough before the discount ended.
    EXPECT_FALSE(BoolPlayerPref::Get(BoolPrefKey::PayNewPeoplePack));
    Watch("PopUpNewPeoplePack");
    Settle();
    EXPECT_TRUE(BoolPlayerPref::Get(BoolPrefKey::PayNewPeoplePack));
    EXPECT_EQ(Cards("part_sand_battery_solar"), 1);
    EXPECT_EQ(Stored(CurrencyTypes::KEYCARDS), 3);
}

TEST_F(OfferPacksTest, TheProtoPackShowsAndGivesOneCardOfEachOfItsParts) {
    Open(UiWindows::PopUpProtoPack);
    // Closed and opened again on purpose: if the parts were made at each opening, the count below
    // would be 7 instead of 4.
    Tap("PopUpProtoPack/Close");
    Settle();
    Open(UiWindows::PopUpProtoPack);
    EXPECT_EQ(Manager().GetWindowByType(UiWindows::PopUpProtoPack)->Owner().Find("Parts")->ChildCount(), 4)
        << "three parts and the hidden template, made once";
    for (int i = 0; i < 3; ++i) Watch("PopUpProtoPack");
    Settle();
    for (const char* part : {"part_sand_exhaust", "part_sand_damper", "part_cave_repair_kit"}) {
        EXPECT_EQ(Cards(part), 1) << part;
    }
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 300);
    EXPECT_EQ(Stored(CurrencyTypes::CRYSTALS), Live(CurrencyTypes::CRYSTALS));
}

TEST_F(OfferPacksTest, TheSportPackSellsCardsUntilItsPartsAreFull) {
    // The pack costs 200, so half of this remains after one purchase.
    Give(CurrencyTypes::CRYSTALS, 400);
    Open(UiWindows::PopUpSporterPack);
    Tap("PopUpSporterPack/Apply");
    Settle();
    EXPECT_EQ(Stored(CurrencyTypes::CRYSTALS), 200);
    EXPECT_EQ(Live(CurrencyTypes::CRYSTALS), 200);
    int cards = 0;
    // Which part comes out is not fixed, so the cards are summed over the whole list.
    for (const char* part : GameConfig::SportPackParts) cards += Cards(part);
    EXPECT_EQ(cards, 1) << "a part not owned yet comes with one card";
    Tap("RewardWindow/Close");
    Settle();

    // Unlocks each part of the pack and fills its cards to the most it can hold, so that the pack
    // has nothing left to give.
    for (const char* part : GameConfig::SportPackParts) {
        Backend::LocalService::UnlockPart(part, true);
        Backend::LocalService::SetCardInfo(part, Backend::LocalService::GetMaxCardCount(part), true);
    }
    Open(UiWindows::PopUpSporterPack);
    EXPECT_EQ(TextOf("PopUpSporterPack/Apply"), "All collected");
    // Tapped all the same: it must neither take crystals, which stay at 200, nor close the pop-up.
    Tap("PopUpSporterPack/Apply");
    Settle();
    EXPECT_EQ(Stored(CurrencyTypes::CRYSTALS), 200);
    EXPECT_TRUE(IsOpen(UiWindows::PopUpSporterPack));
}

// Where an offer lists currencies that come with what it is for, a "Free gift" note says so, and it stands clear of
// the words of those lines, the part's card and the other things of the window, in both languages at every shape.
TEST_F(OfferPacksTest, TheFreeGiftNoteStandsClearOfTheOffersContents) {
    // The neighbours are paths below the window's own name, so "Part/New" is looked up as
    // "PopUpNewPeoplePack/Part/New".
    const struct {
        UiWindows window;
        std::vector<std::string> neighbours;
    } offers[] = {
        {UiWindows::PopUpApplyBuyStarPass, {"Includes", "Coins", "Crystals", "Apply"}},
        {UiWindows::PopUpNewPeoplePack, {"Crystals", "Keycards", "Coins", "Part", "Part/New", "Timer", "Apply"}},
        {UiWindows::PopUpProtoPack, {"Parts", "Coins", "Crystals", "Apply"}},
    };
    // Of a line of text, what its words cover; of anything else, its box.
    const auto area = [](Engine::Object& object) {
        // The bounds of the lines are in the text's own space. Both corners are carried into world
        // space, the space of the boxes returned for other objects, or the two could not be
        // compared.
        if (const auto* text = object.Get<Engine::Text>()) {
            const Engine::Rect& lines = text->Lines().Bounds();
            return Engine::Rect{Engine::Vec2(object.TransformPoint(lines.min)),
                                Engine::Vec2(object.TransformPoint(lines.max))};
        }
        return Engine::RectOf(object).WorldBounds();
    };
    for (const std::string language : {"English", "ChineseSimplified"}) {
        RebuildInterface(language);
        for (const auto& [window, neighbours] : offers) {
            Open(window);
            const std::string name = Engine::EnumName(window);
            // The shapes are 4:3, 16:9 and 21:9, from the narrowest to the widest.
            for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
                Resize(width, height);
                // The layout needs frames to follow the new size before anything is measured.
                RunFrames(2);
                SCOPED_TRACE(Engine::Format("{0} {1} {2}x{3}", name, language, width, height));
                // Checked before the overlaps, because a note without words would cover nothing
                // and pass them.
                EXPECT_EQ(TextOf(name + "/Gift"), language == "English" ? "Free gift" : "赠品");
                const Engine::Rect gift = area(Find(name + "/Gift"));
                for (const std::string& neighbour : neighbours) {
                    EXPECT_FALSE(gift.Overlaps(area(Find(Engine::Format("{0}/{1}", name, neighbour)))))
                        << "the note covers " << neighbour;
                }
            }
            // Closed so that the next offer is measured with this one out of the way.
            Tap(name + "/Close");
            Settle();
        }
    }
}

// Windows are built once, in the language of the start: their fixed texts must follow a change of language.
TEST_F(OfferPacksTest, FixedTextsFollowAChangeOfLanguage) {
    Open(UiWindows::PopUpApplyBuyStarPass);
    EXPECT_EQ(TextOf("PopUpApplyBuyStarPass/Gift"), "Free gift");
    Tap("PopUpApplyBuyStarPass/Close");
    Settle();
    // Only the texts are loaded anew; the interface is not rebuilt, so the pop-up opened above has
    // to take up the new language by itself.
    Quarn::Presets::TextPresets::LoadLanguage("ChineseSimplified");
    Open(UiWindows::PopUpApplyBuyStarPass);
    EXPECT_EQ(TextOf("PopUpApplyBuyStarPass/Gift"), "赠品");
    // This pop-up was not opened before the change, so the two checks cover a window already seen
    // and one that is new to the player.
    Open(UiWindows::PopUpProtoPack);
    EXPECT_EQ(TextOf("PopUpProtoPack/Title"), "原型礼包");
}

TEST_F(OfferPacksTest, LooksRight) {
    ExpectLooksRight(UiWindows::PopUpApplyBuyStarPass);
    ExpectLooksRight(UiWindows::PopUpFirstPack);
    ExpectLooksRight(UiWindows::PopUpNewPeoplePack);
    ExpectLooksRight(UiWindows::PopUpProtoPack);
    ExpectLooksRight(UiWindows::PopUpSporterPack);
}

}  // namespace
}  // namespace Testing

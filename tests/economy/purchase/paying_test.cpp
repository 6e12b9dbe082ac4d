/*
 * Plays many ways to pay or to claim with real taps and checks that balances change by exactly the
 * listed amounts, or not at all. The table near the end gives each case its starting balances, its
 * play and its expected outcome, and one parameterised test runs them. That test compares the
 * stored balances, the live ones and the counters on screen, restarts the game and compares again.
 * The fixture's helpers scroll to the shop's buttons, choose how adverts answer and work the
 * wheel. A play that spins the wheel sets a flag, and the prize drawn is then added to what is
 * expected.
 */
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "core/time/date_time.h"
#include "core/time/ntp.h"
#include "data/offers/wheel_data.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/advert_offers/ad_sales_manager.h"
#include "economy/bells/bell_pack_manager.h"
#include "economy/economy_window_test.h"
#include "economy/purchase/pop_up_apply_buy_bells.h"
#include "economy/purchase/pop_up_apply_buy_coins.h"
#include "economy/purchase/pop_up_apply_buy_daily.h"
#include "economy/purchase/pop_up_buy_pack.h"
#include "economy/sales/daily_sales_manager.h"
#include "economy/sales/daily_sales_test.h"
#include "economy/shop/ad_watch_label.h"
#include "economy/shop/shop_test.h"
#include "economy/wheel/wheel_window.h"
#include "engine/storage/preferences.h"
#include "sdk/start_sdk.h"
#include "support/folders.h"
#include "ui/top_panel/top_panel.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using namespace Testing::DailySales;
using Amounts = std::map<CurrencyTypes, int>;

// The balances that the test watches; a currency missing here could change without being noticed.
constexpr CurrencyTypes kCurrencies[] = {CurrencyTypes::COINS, CurrencyTypes::CRYSTALS, CurrencyTypes::KEYCARDS,
                                         CurrencyTypes::XMAS_BELL};

// Declared ahead because a case holds a function that takes the fixture, while the fixture is
// itself parameterised by the case.
class PayingTest;

/// One way to pay or to claim, played by real input from a new player with the balances given.
struct Case {
    // Becomes part of the test's name, for which GoogleTest wants letters and digits only and no
    // duplicates.
    std::string name;
    // A currency that is not named keeps the balance a new player has.
    Amounts balances;
    // May hold checks of its own along the way. It can leave the reward window open, since the
    // test closes it afterwards.
    std::function<void(PayingTest&)> play;
    /// What each balance has gained or lost at the end.
    Amounts change;
    /// Reward windows that opened.
    int rewards = 0;
    /// Cards of the daily sale's part at the end; -1 where boxes may draw it.
    int cards = 0;
};

// The fixture is also the handle through which the cases act. They are plain lambdas outside the
// class, so the inherited helpers they call are made public by the using lines.
class PayingTest : public EconomyWindowTest, public testing::WithParamInterface<Case> {
public:
    using UiTest::CanTap;
    using UiTest::CentreOf;
    using UiTest::DragAt;
    using UiTest::ShowsText;
    using UiTest::Tap;
    using UiTest::TapAt;
    using UiTest::TextOf;
    using WindowTest::IsOpen;
    using WindowTest::Manager;
    using WindowTest::Open;
    using WindowTest::RunFor;
    using WindowTest::Settle;

    /// The shop as a player finds it, on a day of the usual sales.
    ShopWindow& Shop() {
        // The day's sales are stored once, before the first opening. The flag lives in the fixture
        // and outlasts RestartGame, so a shop opened by the play and again after the restart shows
        // what was saved, not a fresh day.
        if (!IsOpen(UiWindows::Shop)) {
            if (!std::exchange(_dayStored, true)) StoreUsualDay();
            Open(UiWindows::Shop);
        }
        return *Manager().GetWindowByType<ShopWindow>(UiWindows::Shop);
    }
    /// Swipes the strip to the item that holds the button, and taps it.
    void TapInShop(const Kit::PushButton& button) {
        // The item in the strip is two levels above its button, so this depends on how deep the
        // shop nests its buttons. The frames that follow let the button reach its new place before
        // it is tapped.
        Testing::Shop::ScrollTo(Shop(), *button.Owner().Parent()->Parent());
        RunFrames(2);
        Tap(button);
        Settle();
    }
    /// The same, tapping twice, the second time while the first answer is on its way.
    void DoubleTapInShop(const Kit::PushButton& button) {
        Testing::Shop::ScrollTo(Shop(), *button.Owner().Parent()->Parent());
        RunFrames(2);
        // The point is taken once, before the first tap, because the button may be gone or refuse
        // taps by the second. Both taps then go to the same spot, whatever lies there.
        const Engine::Vec2 at = CentreOf(button);
        TapAt(at);
        TapAt(at);
        Settle();
    }

    void OpenDaily(int id) {
        // Found by the sale's ID, so the order of the items in the strip does not matter.
        for (const auto& item : Shop().DailySales().Items()) {
            if (item->State().ID == id) return TapInShop(*item->BtnBuy);
        }
        // FAIL leaves only this method; the play that called it carries on.
        FAIL() << "no daily sale " << id;
    }
    // Here the number is a place in the strip, counted from zero; one out of range throws instead
    // of reading past the end.
    void OpenCoins(int index) { TapInShop(*Shop().Coins().Items().at(static_cast<std::size_t>(index))->BtnBuy); }
    void OpenKeycards(int index) { TapInShop(*Shop().Keycards().Items().at(static_cast<std::size_t>(index))->BtnBuy); }
    void OpenPack(int row) {
        for (const auto& item : Shop().PartPacks().Items()) {
            if (item->PartPackId == row) return TapInShop(*item->BtnBuy);
        }
        FAIL() << "no part pack " << row;
    }
    void OpenOffer(const Kit::PushButton& button) { TapInShop(button); }
    SpecialOfferSubWindow& Offers() { return Shop().SpecialOffers(); }

    /// Makes the service refuse a part pack, as it does when the design tables name a part that the catalogue lacks:
    /// the pack draws from its own list first, and that list holds only such a part.
    static void NameAPartThatNoCatalogueHolds(int row) {
        std::ifstream file(ContentFolder() / "TableTool" / "allInOne.json");
        // The tables are changed in memory and handed over as text, so the shipped file stays as
        // it is. The call must come before the purchase, and the restart loads the shipped data
        // again.
        nlohmann::ordered_json tables = nlohmann::ordered_json::parse(file);
        for (auto& pack : tables["partPack"]["Data"]) {
            if (pack["Id"] != row) continue;
            pack["Parts"] = {"part_no_catalogue_holds"};
            pack["Weightcontainsparts"] = 100;
        }
        Tables::TableHelper::CreateAllTable(tables.dump(), false);
    }

    /// The wheel is where bells are got: its free-or-advert button, and its button of bells for crystals.
    void OpenBells(PopUpApplyBuyBellsConfig::Type type) {
        if (type == PopUpApplyBuyBellsConfig::Type::Ad) {
            // Today's free bells are taken, so the button offers an advert.
            BoolPlayerPref::Set(BoolPrefKey::BellsPackFree, true, true);
            // The time goes with the flag, so that the free bells count as taken today and not on
            // some earlier day.
            Engine::Preferences::SetString(BellPackManager::kLastTimeKey, FormatDateTime(NTP::Instance().Now()));
        }
        Open(UiWindows::Wheel);
        // The free bells and the advert share one button; what it offers depends on the state
        // stored above.
        Tap(type == PopUpApplyBuyBellsConfig::Type::Cry ? "Wheel/CrystalBells" : "Wheel/Get");
        Settle();
    }

    /// Taps an advert item in the shop as the video answers: after it has played, at once with a failure, not at all,
    /// or after a second tap while it plays.
    enum class Video { Watched, Fails, NotReady, DoubleTap };
    void WatchInShop(const Kit::PushButton& button, Video video) {
        // The answer must be set before the tap, because the tap is what asks for the video.
        Advert(video == Video::Fails ? "Failing" : video == Video::NotReady ? "Unavailable" : "Ready");
        if (video == Video::DoubleTap) {
            DoubleTapInShop(button);
        } else {
            TapInShop(button);
        }
        // Runs for the length of a video even when none plays, so that a reward given by mistake
        // has time to show.
        WatchTheAdvert();
    }
    /// Watches an offer's pop-up's adverts one by one, closing nothing.
    void WatchAdverts(const char* apply, int times) {
        // Apply is tapped anew for each advert, so the pop-up has to accept taps again after each
        // answer, a failure included.
        for (int i = 0; i < times; ++i) {
            Tap(apply);
            WatchTheAdvert();
        }
    }

    void Advert(const char* answer) { Quarn::Settings::Override("dovik.video", std::string(answer)); }
    void WatchTheAdvert() { RunFor(kVideoSeconds + 0.3); }

    /// Pulls the lever all the way down and lets go.
    void PullLever() {
        // Smaller y is lower on the screen, hence the minus. The distance is generous, so the
        // lever reaches its end.
        const Engine::Vec2 knob = CentreOf("Wheel/Knob");
        DragAt(knob, knob - Engine::Vec2(0, 400), 0.15);
    }
    /// What the prize of the spin shown added to each balance.
    void ExpectPrize(Amounts& change) {
        // Takes the sector from the wheel's window, so it has to run before the restart builds the
        // windows anew.
        const WheelData& sector = WheelDatas()[static_cast<std::size_t>(
            Manager().GetWindowByType<WheelWindow>(UiWindows::Wheel)->CurrentSectorIndex())];
        const std::map<WheelType, CurrencyTypes> currency{{WheelType::coin, CurrencyTypes::COINS},
                                                          {WheelType::keycard, CurrencyTypes::KEYCARDS},
                                                          {WheelType::crystal, CurrencyTypes::CRYSTALS}};
        // Adds to the case's own change and does not replace it: a spin for 30 bells that wins
        // coins expects -30 bells and the coins together. A prize of another type changes no
        // balance.
        if (currency.contains(sector.type)) change[currency.at(sector.type)] += sector.count;
    }

    /// The numbers of the top panel's counters, once they have counted up, for each balance that it shows.
    void ExpectTopPanelShows() {
        RunFor(1.5);
        int shown = 0;
        for (const CurrencyTypes type : kCurrencies) {
            const auto* slot = Manager().TopPanel().GetCurrencySlotPosition(type);
            // The panel need not show every currency at a given moment; a slot that is missing or
            // hidden is passed over.
            if (!slot || !slot->Owner().IsActive()) continue;
            ++shown;
            std::string digits;
            for (const char c : slot->Owner().GetInChildren<Engine::Text>()->GetText()) {
                // Keeps the digits alone, so "1,250" reads as "1250" whatever separators or signs
                // stand around them. The cast is needed because isdigit is undefined for negative
                // char values.
                if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
            }
            EXPECT_EQ(digits, std::to_string(Stored(type))) << Engine::EnumName(type) << " on the top panel";
        }
        // Without this, a panel with no visible slot would pass with nothing compared.
        EXPECT_GT(shown, 0) << "the top panel shows balances";
    }
    /// What counts adverts towards a claim, which must outlive a restart as the balances do.
    static std::vector<int> AdvertCounts() {
        // The order does not matter as long as it is fixed, because the lists from before and
        // after the restart are compared whole.
        return {AdSalesManager::Instance().GetTotalWatchTimes(), IntPlayerPref::Get(UI::AdWatch::CrystalsCounter(2)),
                IntPlayerPref::Get(IntPrefKey::firstPack_ad_count), IntPlayerPref::Get(IntPrefKey::starPass_ad_count)};
    }

    // Set by a play that turns the wheel, whose prize is drawn and cannot be written in the table.
    bool spins = false;

private:
    bool _dayStored = false;
};

// The steps depend on their order: balances are given and read back, the play runs, reward windows
// are counted and closed, and the sums are compared before the restart and again after it.
TEST_P(PayingTest, PaysAndGivesExactlyOnceOrNotAtAllAndEveryBalanceAgrees) {
    const Case& c = GetParam();
    for (const auto& [type, amount] : c.balances) Give(type, amount);
    Amounts before;
    // Read back from storage, so the comparison also covers balances that the case did not set.
    for (const CurrencyTypes type : kCurrencies) before[type] = Stored(type);

    c.play(*this);
    Settle();
    const int rewards = static_cast<int>(Rewards().shown.size());
    if (IsOpen(UiWindows::RewardWindow)) {
        // Closing brings the counters up to the balances; left open, the window could leave the
        // shown numbers behind the stored ones below.
        Tap("RewardWindow/Close");
        Settle();
    }
    Amounts change = c.change;
    if (spins) ExpectPrize(change);

    EXPECT_EQ(rewards, c.rewards);
    for (const CurrencyTypes type : kCurrencies) {
        SCOPED_TRACE(Engine::EnumName(type));
        // Asking the map for a currency that is not named creates a zero, so a case need only list
        // the balances that move.
        EXPECT_EQ(Stored(type) - before[type], change[type]);
        EXPECT_EQ(Live(type), Stored(type));
        EXPECT_EQ(Shown(type), Stored(type));
    }
    const int cards = Data::CoreData::BasicUserProgress().CardCount(kCommonPart);
    if (c.cards >= 0) {
        EXPECT_EQ(cards, c.cards);
    }
    ExpectTopPanelShows();

    // The balances just verified are the measure for the restart: the new run must bring back the
    // same numbers in storage, in play and on screen.
    Amounts stored;
    for (const CurrencyTypes type : kCurrencies) stored[type] = Stored(type);
    const std::vector<int> counts = AdvertCounts();
    // Everything read from now on comes from the saves and a newly built interface.
    RestartGame();
    for (const CurrencyTypes type : kCurrencies) {
        SCOPED_TRACE(Engine::EnumName(type));
        EXPECT_EQ(Stored(type), stored[type]);
        EXPECT_EQ(Live(type), stored[type]);
        EXPECT_EQ(Shown(type), stored[type]);
    }
    EXPECT_EQ(Data::CoreData::BasicUserProgress().CardCount(kCommonPart), cards);
    EXPECT_EQ(AdvertCounts(), counts);
    // The shop is opened because the top panel needs a window under which it shows balances.
    Shop();
    ExpectTopPanelShows();
}

using Type = PopUpApplyBuyBellsConfig::Type;
constexpr auto COINS = CurrencyTypes::COINS;
constexpr auto CRYSTALS = CurrencyTypes::CRYSTALS;
constexpr auto KEYCARDS = CurrencyTypes::KEYCARDS;
constexpr auto BELLS = CurrencyTypes::XMAS_BELL;

// The values follow the order of the fields: name, starting balances, play, expected changes,
// reward windows, cards. Cases named for too few funds start one unit below the price. Those named
// for a double click start with enough for two purchases, so a second charge would succeed and be
// seen.
const Case kCases[] = {
    {"DailyCardsWithEnough",
     {{COINS, 500}},
     [](PayingTest& t) {
         t.OpenDaily(kCommon10);
         t.Tap("PopUpApplyBuyDaily/Apply");
     },
     {{COINS, -80}},
     1,
     10},
    {"DailyCardsWithTooFew",
     {{COINS, 79}},
     [](PayingTest& t) {
         // The price is 80, so 79 is the largest balance that must be refused.
         t.OpenDaily(kCommon10);
         t.Tap("PopUpApplyBuyDaily/Apply");
         EXPECT_TRUE(t.ShowsText("Not enough funds"));
         EXPECT_TRUE(t.IsOpen(UiWindows::PopUpApplyBuyDaily));
     },
     {},
     0,
     0},
    {"DailyCardsDoubleClick",
     {{COINS, 500}},
     [](PayingTest& t) {
         t.OpenDaily(kCommon10);
         const Engine::Vec2 apply = t.CentreOf("PopUpApplyBuyDaily/Apply");
         // Both taps fall before any settling. One purchase leaves 420 of the 500 coins; two would
         // leave 340 and give 20 cards.
         t.TapAt(apply);
         t.TapAt(apply);
     },
     {{COINS, -80}},
     1,
     10},
    {"DailyFreeCoins",
     {},
     [](PayingTest& t) {
         t.OpenDaily(kCoins40);
         t.Tap("PopUpApplyBuyDaily/Apply");
     },
     {{COINS, 40}},
     1,
     0},
    {"CoinPackWithEnough",
     {{CRYSTALS, 10}},
     [](PayingTest& t) {
         // The balance equals the price, so this also proves that spending down to exactly zero is
         // allowed.
         t.OpenCoins(0);
         t.Tap("PopUpApplyBuyCoins/Apply");
     },
     {{CRYSTALS, -10}, {COINS, 150}},
     1,
     0},
    {"CoinPackWithTooFew",
     {{CRYSTALS, 9}},
     [](PayingTest& t) {
         t.OpenCoins(0);
         t.Tap("PopUpApplyBuyCoins/Apply");
         EXPECT_TRUE(t.ShowsText("Not enough crystals"));
     },
     {},
     0,
     0},
    {"CoinPackDoubleClick",
     {{CRYSTALS, 30}},
     [](PayingTest& t) {
         // With 30 crystals the pack could be paid three times over, yet just 10 may go.
         t.OpenCoins(0);
         const Engine::Vec2 apply = t.CentreOf("PopUpApplyBuyCoins/Apply");
         t.TapAt(apply);
         t.TapAt(apply);
     },
     {{CRYSTALS, -10}, {COINS, 150}},
     1,
     0},
    {"KeycardPackWithEnough",
     {{CRYSTALS, 20}},
     [](PayingTest& t) {
         t.OpenKeycards(0);
         // Keycards are sold through the same pop-up as coins, hence the name.
         t.Tap("PopUpApplyBuyCoins/Apply");
     },
     {{CRYSTALS, -20}, {KEYCARDS, 5}},
     1,
     0},
    {"SupplyBoxesWithEnough",
     {{KEYCARDS, 20}},
     [](PayingTest& t) {
         // Pack 2 costs 20 keycards. Its boxes draw parts at random and may include the daily
         // sale's part, so the cards are not compared.
         t.OpenPack(2);
         t.Tap("PopUpBuyChest/Apply");
     },
     {{KEYCARDS, -20}},
     1,
     -1},
    {"SupplyBoxesThatTheServiceRefuses",
     {{KEYCARDS, 20}},
     [](PayingTest& t) {
         // The tables are spoilt before the pop-up opens. The player can afford the pack, so the
         // refusal comes from the service and the 20 keycards must stay.
         t.NameAPartThatNoCatalogueHolds(2);
         t.OpenPack(2);
         t.Tap("PopUpBuyChest/Apply");
         EXPECT_TRUE(t.IsOpen(UiWindows::PopUpBuyChest));
         EXPECT_TRUE(t.CanTap("PopUpBuyChest/Apply")) << "the buttons are free again";
         t.Tap("PopUpBuyChest/Close");
         t.Settle();
         EXPECT_FALSE(t.IsOpen(UiWindows::PopUpBuyChest)) << "and the pop-up closes";
     },
     {},
     0,
     0},
    {"SupplyBoxesWithTooFew",
     {{KEYCARDS, 19}},
     [](PayingTest& t) {
         t.OpenPack(2);
         t.Tap("PopUpBuyChest/Apply");
         EXPECT_TRUE(t.ShowsText("Not enough keycards"));
     },
     {},
     0,
     0},
    {"SupplyBoxesDoubleClick",
     {{KEYCARDS, 40}},
     [](PayingTest& t) {
         // One of two affordable purchases: 40 keycards become 20, not 0.
         t.OpenPack(2);
         const Engine::Vec2 apply = t.CentreOf("PopUpBuyChest/Apply");
         t.TapAt(apply);
         t.TapAt(apply);
     },
     {{KEYCARDS, -20}},
     1,
     -1},
    {"SportPackDoubleClick",
     {{CRYSTALS, 400}},
     [](PayingTest& t) {
         t.OpenOffer(*t.Offers().SportPackIapItem->BtnBuy);
         const Engine::Vec2 apply = t.CentreOf("PopUpSporterPack/Apply");
         t.TapAt(apply);
         t.TapAt(apply);
     },
     {{CRYSTALS, -200}},
     1,
     0},
    {"BellsForCrystalsDoubleClick",
     {{CRYSTALS, 40}},
     [](PayingTest& t) {
         // 40 crystals would cover two purchases of 15; one leaves 25 and brings 30 bells, not 60.
         t.OpenBells(Type::Cry);
         const Engine::Vec2 apply = t.CentreOf("PopUpBellPack/Apply");
         t.TapAt(apply);
         t.TapAt(apply);
     },
     {{CRYSTALS, -15}, {BELLS, 30}},
     1,
     0},
    {"FreeBells",
     {},
     [](PayingTest& t) {
         // Nothing is prepared here: a new player has not taken the free bells yet.
         t.OpenBells(Type::Free);
         t.Tap("PopUpBellPack/Apply");
     },
     {{BELLS, 35}},
     1,
     0},
    {"BellsForAnAdvertThatSucceeds",
     {},
     [](PayingTest& t) {
         t.OpenBells(Type::Ad);
         t.Tap("PopUpBellPack/Apply");
         t.WatchTheAdvert();
     },
     {{BELLS, 35}},
     1,
     0},
    {"BellsForAnAdvertThatFails",
     {},
     [](PayingTest& t) {
         // The failure is set before the wheel opens and holds until the end of the play; the
         // pop-up must stay open and pay nothing.
         t.Advert("Failing");
         t.OpenBells(Type::Ad);
         t.Tap("PopUpBellPack/Apply");
         t.WatchTheAdvert();
         EXPECT_TRUE(t.IsOpen(UiWindows::PopUpBellPack));
         EXPECT_FALSE(t.Manager().GetWindowByType<PopUpApplyBuyBells>(UiWindows::PopUpBellPack)->IsClick());
     },
     {},
     0,
     0},
    {"BellsForAnAdvertThatIsNotReady",
     {},
     [](PayingTest& t) {
         t.Advert("Unavailable");
         t.OpenBells(Type::Ad);
         t.Tap("PopUpBellPack/Apply");
         EXPECT_TRUE(t.ShowsText("No advert is ready yet"));
         // The button is not dead: once an advert is ready it pays.
         t.Advert("Ready");
         t.Tap("PopUpBellPack/Apply");
         t.WatchTheAdvert();
     },
     {{BELLS, 35}},
     1,
     0},
    {"FirstPackForTwoAdverts",
     {},
     [](PayingTest& t) {
         t.OpenOffer(*t.Offers().FirstPackIapItem->BtnBuy);
         t.Tap("PopUpFirstPack/Apply");
         t.WatchTheAdvert();
         // The first advert is counted but grants nothing; the second completes the pack, and a
         // single reward window covers its three currencies.
         EXPECT_EQ(t.TextOf("PopUpFirstPack/Apply"), "<sprite=0> Watch 1/2");
         t.Tap("PopUpFirstPack/Apply");
         t.WatchTheAdvert();
     },
     {{CRYSTALS, 15}, {KEYCARDS, 5}, {COINS, 200}},
     1,
     0},
    {"FirstPackForAnAdvertThatFails",
     {},
     [](PayingTest& t) {
         t.Advert("Failing");
         t.OpenOffer(*t.Offers().FirstPackIapItem->BtnBuy);
         t.Tap("PopUpFirstPack/Apply");
         t.WatchTheAdvert();
         // A failed advert must not move the player closer to the pack.
         EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::firstPack_ad_count), 0);
         EXPECT_TRUE(t.IsOpen(UiWindows::PopUpFirstPack));
     },
     {},
     0,
     0},
    {"FirstPackForAnAdvertThatIsNotReady",
     {},
     [](PayingTest& t) {
         t.Advert("Unavailable");
         t.OpenOffer(*t.Offers().FirstPackIapItem->BtnBuy);
         // Tapped twice to see that a refusal neither counts nor locks anything into counting at
         // the next tap.
         t.Tap("PopUpFirstPack/Apply");
         t.Tap("PopUpFirstPack/Apply");
         EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::firstPack_ad_count), 0);
     },
     {},
     0,
     0},
    {"CoinOfferForAnAdvertWatched",
     {},
     [](PayingTest& t) {
         t.WatchInShop(*t.Shop().AdSales().Items()[0]->BtnWatch, PayingTest::Video::Watched);
         // The first item in the strip is the offer with ID 1.
         EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime, 1);
     },
     {{COINS, 40}},
     1,
     0},
    {"CoinOfferForAnAdvertFails",
     {},
     [](PayingTest& t) {
         t.WatchInShop(*t.Shop().AdSales().Items()[0]->BtnWatch, PayingTest::Video::Fails);
         EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime, 0);
     },
     {},
     0,
     0},
    {"CoinOfferForAnAdvertNotReady",
     {},
     [](PayingTest& t) {
         t.WatchInShop(*t.Shop().AdSales().Items()[0]->BtnWatch, PayingTest::Video::NotReady);
         EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime, 0);
     },
     {},
     0,
     0},
    {"CoinOfferForAnAdvertDoubleTap",
     {},
     [](PayingTest& t) {
         t.WatchInShop(*t.Shop().AdSales().Items()[0]->BtnWatch, PayingTest::Video::DoubleTap);
         // The second tap falls while the first is being answered, so one view is counted and 40
         // coins are paid, not 80.
         EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime, 1);
     },
     {{COINS, 40}},
     1,
     0},
    {"OneAdvertCrystalsForAnAdvertWatched",
     {},
     [](PayingTest& t) { t.WatchInShop(*t.Shop().Crystals().Items()[0]->BtnBuy, PayingTest::Video::Watched); },
     {{CRYSTALS, 2}},
     1,
     0},
    {"OneAdvertCrystalsForAnAdvertFails",
     {},
     [](PayingTest& t) { t.WatchInShop(*t.Shop().Crystals().Items()[0]->BtnBuy, PayingTest::Video::Fails); },
     {},
     0,
     0},
    {"OneAdvertCrystalsForAnAdvertNotReady",
     {},
     [](PayingTest& t) { t.WatchInShop(*t.Shop().Crystals().Items()[0]->BtnBuy, PayingTest::Video::NotReady); },
     {},
     0,
     0},
    {"OneAdvertCrystalsForAnAdvertDoubleTap",
     {},
     [](PayingTest& t) { t.WatchInShop(*t.Shop().Crystals().Items()[0]->BtnBuy, PayingTest::Video::DoubleTap); },
     {{CRYSTALS, 2}},
     1,
     0},
    {"TwoAdvertCrystalsForAnAdvertWatched",
     {},
     [](PayingTest& t) {
         t.WatchInShop(*t.Shop().Crystals().Items()[1]->BtnBuy, PayingTest::Video::Watched);
         // Halfway there: the counter and the label move, but no crystals come yet. The count of 1
         // is among those compared after the restart.
         EXPECT_EQ(IntPlayerPref::Get(UI::AdWatch::CrystalsCounter(2)), 1);
         EXPECT_EQ(t.Shop().Crystals().Items()[1]->TxtBtnBuy->GetText(), UI::AdWatch::Label(2, 1));
     },
     {},
     0,
     0},
    {"TwoAdvertCrystalsForAnAdvertFails",
     {},
     [](PayingTest& t) {
         t.WatchInShop(*t.Shop().Crystals().Items()[1]->BtnBuy, PayingTest::Video::Fails);
         EXPECT_EQ(IntPlayerPref::Get(UI::AdWatch::CrystalsCounter(2)), 0);
         EXPECT_EQ(t.Shop().Crystals().Items()[1]->TxtBtnBuy->GetText(), UI::AdWatch::Label(2, 0));
     },
     {},
     0,
     0},
    {"TwoAdvertCrystalsForAnAdvertNotReady",
     {},
     [](PayingTest& t) {
         t.WatchInShop(*t.Shop().Crystals().Items()[1]->BtnBuy, PayingTest::Video::NotReady);
         EXPECT_EQ(IntPlayerPref::Get(UI::AdWatch::CrystalsCounter(2)), 0);
         EXPECT_EQ(t.Shop().Crystals().Items()[1]->TxtBtnBuy->GetText(), UI::AdWatch::Label(2, 0));
     },
     {},
     0,
     0},
    {"TwoAdvertCrystalsForAnAdvertDoubleTap",
     {},
     [](PayingTest& t) {
         // One advert is watched already: the double tap's one advert grants the pack, once.
         IntPlayerPref::Set(UI::AdWatch::CrystalsCounter(2), 1, true);
         // The count goes from 1 to 2, which pays 5 crystals and resets it. Had both taps counted,
         // a 1 would be left over and fail the check below.
         t.WatchInShop(*t.Shop().Crystals().Items()[1]->BtnBuy, PayingTest::Video::DoubleTap);
         EXPECT_EQ(IntPlayerPref::Get(UI::AdWatch::CrystalsCounter(2)), 0);
         EXPECT_EQ(t.Shop().Crystals().Items()[1]->TxtBtnBuy->GetText(), UI::AdWatch::Label(2, 0));
     },
     {{CRYSTALS, 5}},
     1,
     0},
    {"StarPassForFourAdverts",
     {},
     [](PayingTest& t) {
         t.OpenOffer(*t.Offers().StarPassItem->BtnBuy);
         // Three adverts stop one short of the goal, so the label can be checked before the fourth
         // closes the pop-up.
         t.WatchAdverts("PopUpApplyBuyStarPass/Apply", 3);
         EXPECT_EQ(t.TextOf("PopUpApplyBuyStarPass/Apply"), "<sprite=0> Watch 3/4");
         t.WatchAdverts("PopUpApplyBuyStarPass/Apply", 1);
         EXPECT_TRUE(Data::CoreData::BasicUserProgress().HasStarPass());
         EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::starPass_ad_count), 0);
     },
     {{CRYSTALS, 20}, {COINS, 300}},
     1,
     0},
    {"NewPlayerPackForTwoAdverts",
     {},
     [](PayingTest& t) {
         t.OpenOffer(*t.Offers().NewPeoplePackIapItem->BtnBuy);
         // Two adverts are enough because a new player is still within the discount's day.
         t.WatchAdverts("PopUpNewPeoplePack/Apply", 2);
         EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::newPeoplePack_ad_count), 0);
     },
     {{CRYSTALS, 15}, {KEYCARDS, 3}, {COINS, 200}},
     1,
     -1},
    {"ProtoPackForAnAdvertThatFails",
     {},
     [](PayingTest& t) {
         t.Advert("Failing");
         t.OpenOffer(*t.Offers().PrototypeIapItem->BtnBuy);
         // As many failures as the pack needs successes, and the counter still stands at zero.
         t.WatchAdverts("PopUpProtoPack/Apply", 3);
         EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::protoPack_ad_count), 0);
         EXPECT_TRUE(t.IsOpen(UiWindows::PopUpProtoPack));
     },
     {},
     0,
     0},
    {"ProtoPackForThreeAdverts",
     {},
     [](PayingTest& t) {
         t.OpenOffer(*t.Offers().PrototypeIapItem->BtnBuy);
         t.WatchAdverts("PopUpProtoPack/Apply", 3);
         EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::protoPack_ad_count), 0);
     },
     {{COINS, 300}, {CRYSTALS, 20}},
     1,
     -1},
    {"SportPackWithTooFew",
     {{CRYSTALS, 199}},
     [](PayingTest& t) {
         // The pack costs 200 crystals, so this is one short.
         t.OpenOffer(*t.Offers().SportPackIapItem->BtnBuy);
         t.Tap("PopUpSporterPack/Apply");
         EXPECT_TRUE(t.ShowsText("Not enough crystals"));
     },
     {},
     0,
     0},
    {"WheelWithEnoughBellsPulledTwice",
     {{BELLS, 60}},
     [](PayingTest& t) {
         t.spins = true;
         t.Open(UiWindows::Wheel);
         t.PullLever();
         // The bells would pay for two spins of 30, but the second pull comes while the wheel
         // still turns and must take nothing.
         t.PullLever();
         // Long enough for the spin to end and the prize to be shown, which the count of one
         // reward window relies on.
         t.RunFor(12);
     },
     {{BELLS, -30}},
     1,
     0},
    {"WheelForCrystalsWhenBellsAreShort",
     {{BELLS, 29}, {CRYSTALS, 15}},
     [](PayingTest& t) {
         t.spins = true;
         t.Open(UiWindows::Wheel);
         t.PullLever();
         t.Settle();
         // A spin costs 30 bells. With 29 the lever opens this pop-up instead, which sells the
         // spin for 15 crystals and leaves the bells untouched.
         t.Tap("PopUpNotEnoughBell/Apply");
         t.RunFor(12);
     },
     {{CRYSTALS, -15}},
     1,
     0},
    {"WheelWithNeitherBellsNorCrystals",
     {{BELLS, 29}, {CRYSTALS, 14}},
     [](PayingTest& t) {
         t.Open(UiWindows::Wheel);
         t.PullLever();
         t.Settle();
         // With 14 crystals, one short of the 15 asked, the same button leads to the shop. Nothing
         // spins, so the flag stays unset and no prize is expected.
         t.Tap("PopUpNotEnoughBell/Apply");
         t.Settle();
         EXPECT_TRUE(t.IsOpen(UiWindows::Shop));
     },
     {},
     0,
     0},
};

// Makes a separate test of each case, with a fixture of its own, named after the case so that a
// failure tells which way of paying broke.
INSTANTIATE_TEST_SUITE_P(EveryWay, PayingTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace Testing

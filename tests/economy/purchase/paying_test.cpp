#include <functional>
#include <map>

#include "core/settings.h"
#include "data/offers/wheel_data.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/economy_window_test.h"
#include "economy/purchase/pop_up_apply_buy_bells.h"
#include "economy/purchase/pop_up_apply_buy_coins.h"
#include "economy/purchase/pop_up_apply_buy_daily.h"
#include "economy/purchase/pop_up_buy_pack.h"
#include "economy/sales/daily_sales_manager.h"
#include "economy/sales/daily_sales_test.h"
#include "economy/wheel/wheel_window.h"
#include "sdk/start_sdk.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using namespace Testing::DailySales;
using Amounts = std::map<CurrencyTypes, int>;

constexpr CurrencyTypes kCurrencies[] = {CurrencyTypes::COINS, CurrencyTypes::CRYSTALS, CurrencyTypes::KEYCARDS,
                                         CurrencyTypes::XMAS_BELL};

class PayingTest;

/// One way to pay or to claim, played by real input from a new player with the balances given.
struct Case {
    std::string name;
    Amounts balances;
    std::function<void(PayingTest&)> play;
    /// What each balance has gained or lost at the end.
    Amounts change;
    /// Reward windows that opened.
    int rewards = 0;
    /// Cards of the daily sale's part at the end; -1 where boxes may draw it.
    int cards = 0;
};

class PayingTest : public EconomyWindowTest, public testing::WithParamInterface<Case> {
public:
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

    void OpenDaily(int id) {
        StoreUsualDay();
        auto config = std::make_shared<PopUpApplyBuyDailyConfig>();
        config->State = DailySalesManager::Instance().GetSate(id);
        Open(UiWindows::PopUpApplyBuyDaily, config);
    }

    void OpenCoins(const char* row) {
        const auto& product = Tables::TableHelper::AllTables().FindTableExchangeProductByName(row);
        auto config = std::make_shared<PopUpApplyBuyCoinsConfig>();
        auto& item = config->CurrencyDataItem;
        item.ID = product.Name;
        item.GameCurrency = GameCurrency::CurrencyItem(product.Count, CurrencyTypes::COINS);
        item.BuyCurrency = GameCurrency::CurrencyItem(product.Cost, CurrencyTypes::CRYSTALS);
        item.Title = "Coins";
        item.Icon = product.Icon;
        Open(UiWindows::PopUpApplyBuyCoins, config);
    }

    void OpenPack(int row) {
        const auto& pack = Tables::TableHelper::AllTables().FindTablePartPackById(row);
        auto config = std::make_shared<PopUpBuyPackConfig>();
        config->Price = GameCurrency::CurrencyItem(pack.Cost, CurrencyTypes::KEYCARDS);
        config->Header = "Supplies";
        config->PartPackID = row;
        Open(UiWindows::PopUpBuyChest, config);
    }

    void OpenBells(PopUpApplyBuyBellsConfig::Type type) {
        auto config = std::make_shared<PopUpApplyBuyBellsConfig>();
        config->Gettype = type;
        Open(UiWindows::PopUpBellPack, config);
    }

    void Advert(const char* answer) { Quarn::Settings::Override("dovik.video", std::string(answer)); }
    void WatchTheAdvert() { RunFor(kVideoSeconds + 0.3); }

    /// Pulls the lever all the way down and lets go.
    void PullLever() {
        const Engine::Vec2 knob = CentreOf("Wheel/Knob");
        DragAt(knob, knob - Engine::Vec2(0, 400), 0.15);
    }
    /// What the prize of the spin shown added to each balance.
    void ExpectPrize(Amounts& change) {
        const WheelData& sector = WheelDatas()[static_cast<std::size_t>(
            Manager().GetWindowByType<WheelWindow>(UiWindows::Wheel)->CurrentSectorIndex())];
        const std::map<WheelType, CurrencyTypes> currency{{WheelType::coin, CurrencyTypes::COINS},
                                                          {WheelType::keycard, CurrencyTypes::KEYCARDS},
                                                          {WheelType::crystal, CurrencyTypes::CRYSTALS}};
        if (currency.contains(sector.type)) change[currency.at(sector.type)] += sector.count;
    }

    bool spins = false;
};

TEST_P(PayingTest, PaysAndGivesExactlyOnceOrNotAtAllAndEveryBalanceAgrees) {
    const Case& c = GetParam();
    for (const auto& [type, amount] : c.balances) Give(type, amount);
    Amounts before;
    for (const CurrencyTypes type : kCurrencies) before[type] = Stored(type);

    c.play(*this);
    Settle();
    const int rewards = static_cast<int>(Rewards().shown.size());
    if (IsOpen(UiWindows::RewardWindow)) {
        Tap("RewardWindow/Close");
        Settle();
    }
    Amounts change = c.change;
    if (spins) ExpectPrize(change);

    EXPECT_EQ(rewards, c.rewards);
    for (const CurrencyTypes type : kCurrencies) {
        SCOPED_TRACE(Engine::EnumName(type));
        EXPECT_EQ(Stored(type) - before[type], change[type]);
        EXPECT_EQ(Live(type), Stored(type));
        EXPECT_EQ(Shown(type), Stored(type));
    }
    const int cards = Data::CoreData::BasicUserProgress().CardCount(kCommonPart);
    if (c.cards >= 0) {
        EXPECT_EQ(cards, c.cards);
    }

    Amounts stored;
    for (const CurrencyTypes type : kCurrencies) stored[type] = Stored(type);
    RestartGame();
    for (const CurrencyTypes type : kCurrencies) {
        SCOPED_TRACE(Engine::EnumName(type));
        EXPECT_EQ(Stored(type), stored[type]);
        EXPECT_EQ(Live(type), stored[type]);
        EXPECT_EQ(Shown(type), stored[type]);
    }
    EXPECT_EQ(Data::CoreData::BasicUserProgress().CardCount(kCommonPart), cards);
}

using Type = PopUpApplyBuyBellsConfig::Type;
constexpr auto COINS = CurrencyTypes::COINS;
constexpr auto CRYSTALS = CurrencyTypes::CRYSTALS;
constexpr auto KEYCARDS = CurrencyTypes::KEYCARDS;
constexpr auto BELLS = CurrencyTypes::XMAS_BELL;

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
         t.OpenCoins("coins_1");
         t.Tap("PopUpApplyBuyCoins/Apply");
     },
     {{CRYSTALS, -10}, {COINS, 150}},
     1,
     0},
    {"CoinPackWithTooFew",
     {{CRYSTALS, 9}},
     [](PayingTest& t) {
         t.OpenCoins("coins_1");
         t.Tap("PopUpApplyBuyCoins/Apply");
         EXPECT_TRUE(t.ShowsText("Not enough crystals"));
     },
     {},
     0,
     0},
    {"CoinPackDoubleClick",
     {{CRYSTALS, 30}},
     [](PayingTest& t) {
         t.OpenCoins("coins_1");
         const Engine::Vec2 apply = t.CentreOf("PopUpApplyBuyCoins/Apply");
         t.TapAt(apply);
         t.TapAt(apply);
     },
     {{CRYSTALS, -10}, {COINS, 150}},
     1,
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
         t.Open(UiWindows::PopUpSporterPack);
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
         t.Open(UiWindows::PopUpFirstPack);
         t.Tap("PopUpFirstPack/Apply");
         t.WatchTheAdvert();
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
         t.Open(UiWindows::PopUpFirstPack);
         t.Tap("PopUpFirstPack/Apply");
         t.WatchTheAdvert();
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
         t.Open(UiWindows::PopUpFirstPack);
         t.Tap("PopUpFirstPack/Apply");
         t.Tap("PopUpFirstPack/Apply");
         EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::firstPack_ad_count), 0);
     },
     {},
     0,
     0},
    {"SportPackWithTooFew",
     {{CRYSTALS, 199}},
     [](PayingTest& t) {
         t.Open(UiWindows::PopUpSporterPack);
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
         t.PullLever();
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
         t.Tap("PopUpNotEnoughBell/Apply");
         t.Settle();
         EXPECT_TRUE(t.IsOpen(UiWindows::Shop));
     },
     {},
     0,
     0},
};

INSTANTIATE_TEST_SUITE_P(EveryWay, PayingTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace Testing

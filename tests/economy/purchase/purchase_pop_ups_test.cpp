/*
 * Plays purchases through the shop's pop-ups as a player would: a config is built, the window
 * opened with it, buttons tapped by their path, and then texts, balances and open windows are
 * checked. Prices and names in the configs come from the design tables, and a daily sale's state
 * from the sales manager, so a day has to be stored before such a config is built. Closing takes
 * frames to finish, so Settle comes before the checks for it.
 */
#include <chrono>

#include "core/time/ntp.h"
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
#include "sdk/start_sdk.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Quarn;
using namespace Quarn::UI;
using namespace Testing::DailySales;
using BellsType = PopUpApplyBuyBellsConfig::Type;

class PurchasePopUpsTest : public EconomyWindowTest {
protected:
    static std::shared_ptr<PopUpApplyBuyDailyConfig> Daily(int id) {
        auto config = std::make_shared<PopUpApplyBuyDailyConfig>();
        config->State = DailySalesManager::Instance().GetSate(id);
        return config;
    }
    // Count is what the player receives, in coins, and Cost what is paid, in crystals.
    // SortPosition keeps its default unless a test sets it.
    static std::shared_ptr<PopUpApplyBuyCoinsConfig> Coins() {
        const auto& product = Tables::TableHelper::AllTables().FindTableExchangeProductByName("coins_2");
        auto config = std::make_shared<PopUpApplyBuyCoinsConfig>();
        auto& item = config->CurrencyDataItem;
        item.ID = product.Name;
        item.GameCurrency = GameCurrency::CurrencyItem(product.Count, CurrencyTypes::COINS);
        item.BuyCurrency = GameCurrency::CurrencyItem(product.Cost, CurrencyTypes::CRYSTALS);
        item.Title = "A pile of coins";
        item.Icon = product.Icon;
        return config;
    }
    // One row number serves both for the table lookup and as PartPackID, so the price and header
    // shown belong to the pack the window is told to sell.
    static std::shared_ptr<PopUpBuyPackConfig> Pack(int row) {
        const auto& pack = Tables::TableHelper::AllTables().FindTablePartPackById(row);
        auto config = std::make_shared<PopUpBuyPackConfig>();
        config->Price = GameCurrency::CurrencyItem(pack.Cost, CurrencyTypes::KEYCARDS);
        // As the shop's item hands it over: the pack's name as the design tables hold it.
        config->Header = pack.DisplayName;
        config->PartPackID = row;
        return config;
    }
    static std::shared_ptr<PopUpApplyBuyBellsConfig> Bells(BellsType type) {
        auto config = std::make_shared<PopUpApplyBuyBellsConfig>();
        config->Gettype = type;
        return config;
    }
    // Moves wallClock first and synchronizes afterwards, so that the game's time follows the moved
    // clock. A step of zero still synchronizes, which gives the countdown test a fresh reading.
    void MoveClock(std::chrono::milliseconds by) {
        wallClock += by;
        NTP::Instance().SynchronizationTime({}, {}, true);
    }
};

TEST_F(PurchasePopUpsTest, FiveBoxesCostFiveTimesTheirPriceAndOpenInOneRewardWindow) {
    Give(CurrencyTypes::KEYCARDS, 25);
    Open(UiWindows::PopUpBuyChest, Pack(2));
    EXPECT_EQ(TextOf("PopUpBuyChest/Title"), "Bulk Supplies");
    EXPECT_EQ(TextOf("PopUpBuyChest/Count"), "Buy ×5");
    Tap("PopUpBuyChest/Apply");
    Settle();
    // 25 keycards less the 5 left is 20 paid, or 4 for each of the five boxes. The stored and the
    // live balance are checked apart, since a purchase has to change both.
    EXPECT_EQ(Stored(CurrencyTypes::KEYCARDS), 5);
    EXPECT_EQ(Live(CurrencyTypes::KEYCARDS), 5);
    ASSERT_EQ(Rewards().shown.size(), 1u);
    EXPECT_EQ(Rewards().shown[0]->Header, "Bulk Supplies");
    EXPECT_FALSE(IsOpen(UiWindows::PopUpBuyChest));
}

TEST_F(PurchasePopUpsTest, TheDailyPopUpClosesWhenTheSalesChangeOrTheDayEnds) {
    StoreUsualDay();
    Open(UiWindows::PopUpApplyBuyDaily, Daily(kCommon10));
    // Nothing in the sales changes here; the announcement alone has to close the window.
    DailySalesManager::Instance().NoticeUpdated();
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopUpApplyBuyDaily));

    Open(UiWindows::PopUpApplyBuyDaily, Daily(kKeycards4));
    // The clock moves in whole seconds, and the time shown is rounded up.
    MoveClock({});
    const double left = DailySalesManager::Instance().GetCountDown();
    // Leaves 3725 seconds of the day: 3600 + 120 + 5, shown as 1 hour, 2 minutes and 5 seconds.
    // The countdown is a double, so it is rounded before it becomes a clock step.
    MoveClock(std::chrono::seconds(std::llround(left) - 3725));
    RunFrames(2);
    EXPECT_EQ(TextOf("PopUpApplyBuyDaily/Time"), "01: 02: 05");
    MoveClock(3725s);
    RunFrames(2);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopUpApplyBuyDaily));
}

TEST_F(PurchasePopUpsTest, ADailySaleShowsItsGoodsAndPrice) {
    StoreUsualDay();
    Open(UiWindows::PopUpApplyBuyDaily, Daily(kCoins40));
    EXPECT_EQ(TextOf("PopUpApplyBuyDaily/Title"), "Coins");
    EXPECT_EQ(TextOf("PopUpApplyBuyDaily/Apply"), "Free");
    Tap("PopUpApplyBuyDaily/Close");
    Settle();
    Open(UiWindows::PopUpApplyBuyDaily, Daily(kCommon10));
    EXPECT_EQ(TextOf("PopUpApplyBuyDaily/Title"), "Long Girder");
    EXPECT_TRUE(IsVisible("PopUpApplyBuyDaily/New")) << "a part not owned yet";
}

TEST_F(PurchasePopUpsTest, ABellAdvertIsOneAtATime) {
    Open(UiWindows::PopUpBellPack, Bells(BellsType::Ad));
    Tap("PopUpBellPack/Apply");
    // Calls the handler directly, so that further presses arrive while the first advert is still
    // running, whatever the button would let through.
    Manager().GetWindowByType<PopUpApplyBuyBells>(UiWindows::PopUpBellPack)->IsClick();
    EXPECT_TRUE(Manager().GetWindowByType<PopUpApplyBuyBells>(UiWindows::PopUpBellPack)->IsClick());
    // Runs a little past the video's length so that its reward has been given. A single request
    // and a balance of 35 show that the extra presses started no second advert.
    RunFor(kVideoSeconds + 0.3);
    Settle();
    EXPECT_EQ(reports.EventsNamed("key_rewardad_req").size(), 1u);
    EXPECT_EQ(Stored(CurrencyTypes::XMAS_BELL), 35);
}

TEST_F(PurchasePopUpsTest, TheWeeklyOfferSellsNothingAndCloses) {
    Open(UiWindows::PopUpApplyBuyWeekly);
    Tap("PopUpApplyBuyWeekly/Apply");
    EXPECT_TRUE(IsOpen(UiWindows::PopUpApplyBuyWeekly));
    Tap("PopUpApplyBuyWeekly/Close");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopUpApplyBuyWeekly));
}

TEST_F(PurchasePopUpsTest, TheCoinPopUpsGlowTakesTheStyleOfThePacksPlace) {
    // Finds the glow by object name and returns its size by value, so it outlives the window. A
    // zero size means it was not found, and the last two checks would fail on it.
    const auto glow = [this] {
        const auto& window = *Manager().GetWindowByType<PopUpApplyBuyCoins>(UiWindows::PopUpApplyBuyCoins);
        for (const Engine::Image* image : window.Owner().GetAllInChildren<Engine::Image>()) {
            if (image->Owner().Name() == "PackGlow") return image->Box().SizeDelta();
        }
        return Engine::Vec2{};
    };
    auto placed = Coins();
    placed->CurrencyDataItem.SortPosition = 1;
    Open(UiWindows::PopUpApplyBuyCoins, placed);
    const Engine::Vec2 second = glow();
    Tap("PopUpApplyBuyCoins/Close");
    Settle();
    Open(UiWindows::PopUpApplyBuyCoins, Coins());
    const Engine::Vec2 first = glow();
    EXPECT_GT(second.x, first.x) << "a later place glows larger";
    EXPECT_GT(first.x, 0);
}

TEST_F(PurchasePopUpsTest, LooksRight) {
    StoreUsualDay();
    Give(CurrencyTypes::COINS, 50);
    ExpectLooksRight(UiWindows::PopUpApplyBuyDaily, Daily(kCommon10));
    // A window pictured in two states needs a name of its own for the second picture.
    ExpectLooksRight("PopUpApplyBuyDaily_Coins", [this] { Open(UiWindows::PopUpApplyBuyDaily, Daily(kCoins40)); });
    ExpectLooksRight(UiWindows::PopUpApplyBuyCoins, Coins());
    ExpectLooksRight(UiWindows::PopUpBuyChest, Pack(2));
    ExpectLooksRight(UiWindows::PopUpBellPack, Bells(BellsType::Cry));
    ExpectLooksRight("PopUpBellPack_Advert", [this] { Open(UiWindows::PopUpBellPack, Bells(BellsType::Ad)); });
    ExpectLooksRight(UiWindows::PopUpApplyBuyWeekly);
}

}  // namespace
}  // namespace Testing

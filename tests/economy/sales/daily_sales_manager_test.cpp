/*
 * Takes the daily sales through drawing, saving, restarting, expiring and buying, and compares the
 * manager's live data with what is stored. Purchase cases store a known day, restart so that the
 * manager loads it, set the coins and buy; a further restart shows what survived. Time moves
 * either by changing wallClock before a restart or by MoveClock, which a running game follows at
 * once.
 */
#include "economy/sales/daily_sales_manager.h"

#include <chrono>
#include <filesystem>
#include <set>

#include "data/catalogue/rover_parts_manager.h"
#include "data/config/game_config.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/sales/daily_sales_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Quarn;
using namespace Testing::DailySales;
using Tables::TableHelper::AllTables;

// In seconds: after 23 hours 3600 are expected to be left, so a day is 86400, which a float holds
// exactly.
constexpr float kDay = GameConfig::DAILY_SALE_RESET_TIME;

DailySalesManager& Sales() {
    return DailySalesManager::Instance();
}

double Now() {
    return NTP::Instance().NowTimeStamp();
}

int Stored(CurrencyTypes type) {
    return Backend::LocalService::CreateOrGetCurrency(type).count;
}

class DailySalesTest : public ProgressTest {
protected:
    /// Moves the device's clock, and the network's with it.
    void MoveClock(std::chrono::seconds by) {
        wallClock += by;
        NTP::Instance().SynchronizationTime({}, {}, true);
    }

    // Sets both the stored and the live balance, replacing the amount instead of adding to it, so
    // that the two agree before a purchase.
    static void Pay(int coins) {
        Backend::LocalService::SetCurrency({coins, CurrencyTypes::COINS});
        GameCurrency::CurrencyManager::SetCurrency({coins, CurrencyTypes::COINS}, true);
    }
};

TEST_F(DailySalesTest, ADayIsDrawnFromOneGroupResumedAndRedrawnWhenOver) {
    const DailySalesSaveData first = Sales().SaveData();
    ASSERT_FALSE(first.SaleItems.empty());
    std::set<int> groups;
    std::set<std::string> parts;
    for (const auto& sale : first.SaleItems) {
        for (const auto& row : AllTables().dailySales.Data) {
            if (row.SaleItemRow()->Id == sale.ID && row.CostRow()->Id == sale.CostId) groups.insert(row.GroupId);
        }
        // A sale without a part has no duplicate, biome or rarity to check.
        if (sale.PartId.empty()) continue;
        EXPECT_TRUE(parts.insert(sale.PartId).second) << "two card sales of one day offer " << sale.PartId;
        const auto* part = Data::RoverPartsManager::Instance().GetPartByID(sale.PartId);
        EXPECT_EQ(part->Biome(), BiomeType::Terra) << "only the first planet is reached";
        EXPECT_EQ(part->Rarity(),
                  AllTableExtension::GetPartRarityType(AllTables().FindTableDailySaleItemById(sale.ID)));
    }
    EXPECT_FALSE(groups.empty());
    EXPECT_NEAR(static_cast<double>(first.StartTimeStamp), Now(), 1);
    EXPECT_NEAR(Sales().GetCountDown(), kDay, 1);
    EXPECT_EQ(StoredDay(), first);

    // One hour short of a day, 86400 - 82800 = 3600 seconds are left, so the restart has to resume
    // the same sales.
    wallClock += 23h;
    Restart();
    EXPECT_EQ(Sales().SaveData(), first);
    EXPECT_NEAR(Sales().GetCountDown(), 3600, 1);

    // At exactly 24 hours the day counts as over, and the restart draws and stores a new one.
    wallClock += 1h;
    Restart();
    EXPECT_NEAR(static_cast<double>(Sales().SaveData().StartTimeStamp), Now(), 1);
    EXPECT_NEAR(Sales().GetCountDown(), kDay, 1);
    EXPECT_EQ(StoredDay(), Sales().SaveData());
}

TEST_F(DailySalesTest, ADayDrawnWhileTheClockWasAheadLastsADayFromTheNextStartAndKeepsItsPurchases) {
    MoveClock(400 * 24h);
    StoreUsualDay();
    Sales().Buy(kCoins40);
    // The stored start now lies 400 days ahead; counted from it, the day would last 401 days. The
    // restart has to move the start to the present and keep the sales with their marks.
    MoveClock(-400 * 24h);
    Restart();
    EXPECT_TRUE(Sales().GetSate(kCoins40).IsBuy);
    EXPECT_EQ(Sales().SaveData().SaleItems.size(), 3u);
    EXPECT_NEAR(Sales().GetCountDown(), kDay, 1);
    EXPECT_EQ(StoredDay()->StartTimeStamp, Sales().SaveData().StartTimeStamp);

    // From then on it ends as any other day.
    MoveClock(24h);
    Sales().TryRest();
    EXPECT_NEAR(Sales().GetCountDown(), kDay, 1);
    EXPECT_FALSE(Sales().GetSate(kCoins40).IsBuy);
}

TEST_F(DailySalesTest, ASaveThatCannotBeUsedGivesANewDay) {
    log.ExpectError("DailySalesManager: the saved period is damaged");
    // The texts break in different ways: invalid JSON, text for a number, an unknown item, part or
    // cost, a count beyond any integer type, a fractional id, and a start above the signed 64-bit
    // limit of about 9.22e18.
    for (const std::string& stored :
         {std::string("{not json"), std::string(R"({"StartTimeStamp":"soon"})"),
          std::string(R"({"StartTimeStamp":0,"SaleItems":[{"ID":999,"CostId":1}]})"),
          std::string(R"({"StartTimeStamp":0,"SaleItems":[{"ID":6,"CostId":4,"PartId":"part_gone","PartCount":5}]})"),
          std::string(R"({"StartTimeStamp":0,"SaleItems":[{"ID":1,"CostId":77}]})"),
          std::string(R"({"StartTimeStamp":0,"SaleItems":[{"ID":1,"CostId":1,"BuyCount":1e40}]})"),
          std::string(R"({"StartTimeStamp":0,"SaleItems":[{"ID":1.5,"CostId":1}]})"),
          std::string(R"({"StartTimeStamp":9.3e18,"SaleItems":[]})")}) {
        SCOPED_TRACE(stored);
        StringPlayerPref::Set(StringPrefKey::daily_sales_save_data, stored, true);
        Restart();
        EXPECT_NEAR(static_cast<double>(Sales().SaveData().StartTimeStamp), Now(), 1);
        EXPECT_FALSE(Sales().GetStates().empty());
        EXPECT_EQ(StoredDay(), Sales().SaveData());
    }
}

TEST_F(DailySalesTest, ASaleIsBoughtOnceItsPriceAndGoodsStoredWithItsMark) {
    StoreUsualDay();
    Restart();
    Pay(1000);
    int updates = 0;
    const Engine::Subscription counting = Sales().Updated.Subscribe([&] { ++updates; });

    Sales().Buy(kCommon10);
    Sales().Buy(kCommon10);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 1000 - 10 * kCommonCardPrice);
    EXPECT_EQ(Balance(CurrencyTypes::COINS), Stored(CurrencyTypes::COINS));
    EXPECT_EQ(Backend::LocalService::GetCardInfo(kCommonPart).count, 10);
    EXPECT_EQ(Data::CoreData::BasicUserProgress().CardCount(kCommonPart), 10);
    // The usual day holds the common card sale at index 1 and the free coins at index 0.
    EXPECT_TRUE(StoredDay()->SaleItems[1].IsBuy);
    EXPECT_EQ(StoredDay()->SaleItems[1].BuyCount, 10);

    Sales().Buy(kCoins40);
    // Ten cards at 8 coins take 80 and the free sale adds 40, which leaves 960.
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 1000 - 80 + 40);

    Restart();
    EXPECT_EQ(Balance(CurrencyTypes::COINS), 960);
    EXPECT_TRUE(Sales().GetSate(kCommon10).IsBuy);
    EXPECT_TRUE(Sales().GetSate(kCoins40).IsBuy);
    EXPECT_FALSE(Sales().GetSate(kKeycards4).IsBuy);
    Sales().Buy(kCoins40);
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 960);
}

TEST_F(DailySalesTest, APurchasesMarkReachesTheDiskOnlyWithItsPriceAndGoods) {
    namespace fs = std::filesystem;
    StoreUsualDay();
    Restart();
    Pay(1000);
    // What a crash would leave at the moment the purchase is announced.
    const TemporaryFolder onDisk;
    // The data folder is copied during Buy's announcement, so the copy holds just what was on disk
    // by then. A mark written ahead of the coins or cards would show up after the restart from
    // that copy.
    Engine::Subscription copying = Sales().Updated.SubscribeOnce([&] {
        fs::copy(dataFolder.Path(), onDisk.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    });
    Sales().Buy(kCommon10);
    copying.End();

    // The engine stops before the folder is emptied, so that anything it writes on the way out is
    // not mixed into the copy.
    StopEngine();
    fs::remove_all(dataFolder.Path());
    fs::copy(onDisk.Path(), dataFolder.Path(), fs::copy_options::recursive);
    Restart();
    EXPECT_TRUE(Sales().GetSate(kCommon10).IsBuy);
    EXPECT_EQ(Sales().GetSate(kCommon10).BuyCardCount, 10);
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 1000 - 10 * kCommonCardPrice);
    EXPECT_EQ(Balance(CurrencyTypes::COINS), Stored(CurrencyTypes::COINS));
    EXPECT_EQ(Backend::LocalService::GetCardInfo(kCommonPart).count, 10);
}

TEST_F(DailySalesTest, ACardSaleGivesNoMoreThanThePartTakesAndIsSoldOutWhenItIsFull) {
    StoreUsualDay();
    Restart();
    const int room = Backend::LocalService::GetRemainCount(kCommonPart);
    ASSERT_GT(room, 4);
    // Leaves room for 4 cards, so the sale of 10 shrinks to 4 and costs 4 * 8 = 32. The assertion
    // above keeps the rewarded count positive.
    GiveReward("c_terra_frame_beam " + std::to_string(room - 4));
    const DailySaleItemState fourLeft = Sales().GetSate(kCommon10);
    EXPECT_EQ(fourLeft.GetCardCount(), 4);
    EXPECT_EQ(fourLeft.CalculateCost().Price(), 4 * kCommonCardPrice);
    Pay(1000);
    Sales().Buy(kCommon10);
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 1000 - 4 * kCommonCardPrice);
    EXPECT_EQ(Sales().GetSate(kCommon10).GetCardCount(), 4) << "what was bought, once full";

    // The same sale is stored again without its mark while the part is full: it has to be locked,
    // cost 0 and stay unbought.
    Sales().CheatReset();
    StoreDay({{.ID = kCommon10, .PartId = kCommonPart, .PartCount = 10, .CostId = kCardsForCoins}});
    Restart();
    EXPECT_TRUE(Sales().GetSate(kCommon10).IsLockedBuy());
    EXPECT_EQ(Sales().GetSate(kCommon10).CalculateCost().Price(), 0);
    Sales().Buy(kCommon10);
    EXPECT_FALSE(Sales().GetSate(kCommon10).IsBuy);
}

TEST_F(DailySalesTest, ARunningGameRedrawsOnlyOnceTheDayIsOverAndStoresItWithTheNextPurchase) {
    StoreUsualDay();
    Restart();
    Sales().Buy(kCoins40);
    int updates = 0;
    const Engine::Subscription counting = Sales().Updated.Subscribe([&] { ++updates; });
    // One second before the end TryRest changes nothing; the last second makes it redraw, with a
    // single update.
    MoveClock(24h - 1s);
    Sales().TryRest();
    EXPECT_EQ(updates, 0);
    MoveClock(1s);
    Sales().TryRest();
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(Sales().GetCountDown(), kDay, 1);
    EXPECT_TRUE(StoredDay()->SaleItems[0].IsBuy) << "a redraw while running is not stored";
    // Buying writes the save, so the new day's start reaches the disk along with the purchase. The
    // draw is not fixed, so the first sale is taken.
    Sales().Buy(Sales().GetStates().front().ID);
    EXPECT_EQ(StoredDay()->StartTimeStamp, Sales().SaveData().StartTimeStamp);
}

}  // namespace
}  // namespace Testing

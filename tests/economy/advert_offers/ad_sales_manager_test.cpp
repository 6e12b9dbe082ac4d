/*
 * Exercises the sales period of the advert offers: how it is drawn, stored, and kept or replaced
 * over restarts and clock changes, what a claim pays, and what becomes of a damaged save. Tests
 * claim adverts, move the clock or plant a save text, then often restart and compare what the
 * manager holds with what the preferences store. After a restart the save is read when the manager
 * is first used, so a listener for SavedPeriod::Replaced has to subscribe before that.
 */
#include "economy/advert_offers/ad_sales_manager.h"

#include <filesystem>

#include "core/time/ntp.h"
#include "data/config/game_config.h"
#include "data/prefs/player_prefs.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "economy/saved_period.h"
#include "engine/storage/preferences.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Quarn;

// Length of a period in seconds; the case below that expects 3600 s left after 23 h relies on it
// being 86400.
constexpr float kDay = GameConfig::AD_SALE_RESET_TIME;
/// The shipped offers: coins (5 a period), crystals (3) and keycards (1, once 5 adverts of any offer are watched).
constexpr int kCoins = 1;
constexpr int kCrystals = 2;
constexpr int kKeycards = 3;
// A damaged text is put aside under this key followed by a running number, starting at 1.
constexpr char kAsideKey[] = "#key_String__ad_sales_save_data_damaged_";

class AdSalesTest : public ProgressTest {
protected:
    static AdSalesManager& Manager() { return AdSalesManager::Instance(); }
    static double Now() { return NTP::Instance().NowTimeStamp(); }
    // Parses what the preferences hold now, apart from the manager's own copy, so the two can be
    // compared.
    static std::optional<AdSaleSaveData> Stored() {
        return AdSaleSaveData::FromJson(StringPlayerPref::Get(StringPrefKey::ad_sales_save_data));
    }
    static void Store(const std::string& text) { StringPlayerPref::Set(StringPrefKey::ad_sales_save_data, text, true); }
    /// Moves the device's clock, and the network's with it.
    void MoveClock(std::chrono::seconds by) {
        wallClock += by;
        // Now reads the NTP time rather than wallClock, so the moved clock has to be passed on to
        // it.
        NTP::Instance().SynchronizationTime({}, {}, true);
    }
    static int Watched(int id) { return Manager().GetState(id).WatchTime; }
};

TEST_F(AdSalesTest, APeriodListsEveryOfferByPriorityAndIsStoredAtOnce) {
    const AdSaleSaveData& period = Manager().SaveData();
    EXPECT_EQ(period.AdID, (std::vector{kCoins, kCrystals, kKeycards}));
    EXPECT_EQ(period.WatchTimes, (std::vector{0, 0, 0}));
    EXPECT_NEAR(static_cast<double>(period.StartTimeStamp), Now(), 1);
    EXPECT_NEAR(Manager().GetCountDown(), kDay, 1);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->ToJson(), period.ToJson());
    EXPECT_EQ(period.ToJson().substr(0, 18), R"({"StartTimeStamp":)");
}

TEST_F(AdSalesTest, ThePeriodLastsADayOfTheClockMovedForwardOrBack) {
    // One coin advert is watched in each period; a restart then tells whether the period was kept.
    const struct {
        const char* what;
        std::chrono::seconds move;
        // Adverts counted after the restart: 1 if the period was kept, 0 if a new one was drawn.
        int watched;
        float left;
    } cases[] = {
        {"a little later", 23h, 1, 3600},
        {"a day after the draw", 1h, 0, kDay},
        {"the clock put back a week", -7 * 24h, 1, kDay},
        {"the clock forward again", 7 * 24h, 0, kDay},
    };
    Manager().ClaimAdReward(kCoins);
    // The moves add up from case to case. After 23 h one hour is left, and the next hour completes
    // the day and draws a new period. Putting the clock back a week leaves the start in the
    // future: the counts stay, but the start moves to the present, so a full day is left. Going
    // forward a week then ends that period.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoveClock(c.move);
        Restart();
        EXPECT_EQ(Watched(kCoins), c.watched);
        EXPECT_NEAR(Manager().GetCountDown(), c.left, 2);
        EXPECT_EQ(Stored()->ToJson(), Manager().SaveData().ToJson()) << "what is held is what is stored";
        // A new period counts from 0, so one advert is claimed to give the next case something to
        // keep or lose.
        if (c.watched == 0) Manager().ClaimAdReward(kCoins);
    }
}

TEST_F(AdSalesTest, APeriodDrawnWhileTheClockWasAheadRunsADayFromTheNextStart) {
    MoveClock(400 * 24h);
    Manager().CheatReset();
    Manager().ClaimAdReward(kCrystals);
    MoveClock(-400 * 24h);
    Restart();
    EXPECT_EQ(Watched(kCrystals), 1) << "its counts are kept";
    EXPECT_NEAR(Manager().GetCountDown(), kDay, 1);
    // The corrected start has to be stored as well as held. Otherwise the next restart would again
    // find a start far ahead, and the period would not end after its day.
    EXPECT_EQ(Stored()->StartTimeStamp, Manager().SaveData().StartTimeStamp);
    MoveClock(24h);
    Restart();
    EXPECT_EQ(Watched(kCrystals), 0) << "a new day came as it should";
}

TEST_F(AdSalesTest, ARunTimeRedrawIsHeldButStoredOnlyWithTheNextClaim) {
    Manager().ClaimAdReward(kCoins);
    const std::int64_t storedStart = Stored()->StartTimeStamp;
    int updates = 0;
    const auto counting = Manager().Updated.Subscribe([&] { ++updates; });
    Manager().TryRest();
    EXPECT_EQ(updates, 0) << "not over yet";
    MoveClock(25h);
    Manager().TryRest();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Watched(kCoins), 0);
    // The store still has the old period. Ending the game here would do no harm, since that period
    // is over too and the next start draws another.
    EXPECT_EQ(Stored()->StartTimeStamp, storedStart);
    Manager().ClaimAdReward(kCoins);
    EXPECT_EQ(Stored()->ToJson(), Manager().SaveData().ToJson());
}

TEST_F(AdSalesTest, ASaveThatCannotBeUsedGivesANewPeriodInsteadOfFailingTheShop) {
    const std::string now = std::to_string(static_cast<std::int64_t>(Now()));
    // Builds a save with a current start time, so a refused case fails because of its lists and
    // not its age.
    const auto document = [&](const std::string& ids, const std::string& counts) {
        return R"({"StartTimeStamp":)" + now + R"(,"AdID":)" + ids + R"(,"WatchTimes":)" + counts + "}";
    };
    // The first text is kept although it lists only two offers in another order. The others break
    // one rule or another: not JSON, not an object, no start time, lists of different lengths, an
    // unknown or repeated id, a negative count, a string for a list, or a number that is
    // fractional or out of range.
    const struct {
        std::string text;
        bool kept;
    } cases[] = {{document("[2,1]", "[1,2]"), true},
                 {"not a document", false},
                 {"[1,2,3]", false},
                 {R"({"AdID":[1],"WatchTimes":[0]})", false},
                 {document("[1,2]", "[0]"), false},
                 {document("[1,99]", "[0,0]"), false},
                 {document("[1,1]", "[0,0]"), false},
                 {document("[1,2]", "[0,-3]"), false},
                 {document("\"1\"", "[0]"), false},
                 {document("[1,2]", "[0,1e30]"), false},
                 {document("[1,2.5]", "[0,0]"), false},
                 {R"({"StartTimeStamp":-1e300,"AdID":[2,1],"WatchTimes":[1,2]})", false}};
    log.ExpectError("AdSalesManager: the saved period is damaged");
    int damaged = 0;
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(text);
        Store(text);
        Restart();
        // Empty means no notice came, false that a period was drawn anew, and true that one came
        // back from the backup.
        std::optional<bool> told;
        const Engine::Subscription notice =
            SavedPeriod::Replaced().Subscribe([&](bool fromBackup) { told = fromBackup; });
        const AdSaleSaveData& period = Manager().SaveData();
        const std::vector<int> expected = kept ? std::vector{2, 1} : std::vector{kCoins, kCrystals, kKeycards};
        EXPECT_EQ(period.AdID, expected);
        EXPECT_EQ(Stored()->ToJson(), period.ToJson());
        for (const AdSaleState& state : Manager().GetStates()) EXPECT_NO_THROW(state.GetReward());
        // What could not be read stays for whoever can mend it, and the player hears of the new period.
        EXPECT_EQ(told, kept ? std::nullopt : std::optional(false));
        // Only refused texts raise the number, and it goes on over the restarts, so an earlier
        // text is not overwritten by a later one.
        if (!kept) {
            EXPECT_EQ(Engine::Preferences::GetString(kAsideKey + std::to_string(++damaged)), text);
        }
        // Marks the notice as delivered; otherwise it would come again at the next start and be
        // mistaken for that case's own.
        SavedPeriod::Told(false);
    }
}

// The backup holds the period of the last start that reached the garage: a damaged save goes back to it.
TEST_F(AdSalesTest, ADamagedSaveGivesBackThePeriodOfTheLastGoodStart) {
    Manager().ClaimAdReward(kCoins);
    Manager().ClaimAdReward(kCrystals);
    // The backup now holds one coin and one crystal advert. The coin advert claimed next is only
    // in the save that gets damaged, so the count must come back as 1, neither 2 nor 0.
    Engine::Preferences::RenewBackup();
    Manager().ClaimAdReward(kCoins);
    Store("{\"StartTimeStamp\":");
    Restart();
    std::optional<bool> told;
    const Engine::Subscription notice = SavedPeriod::Replaced().Subscribe([&](bool fromBackup) { told = fromBackup; });
    log.ExpectError("AdSalesManager: the saved period is damaged");
    EXPECT_EQ(Watched(kCoins), 1);
    EXPECT_EQ(Watched(kCrystals), 1);
    EXPECT_EQ(told, true);
    EXPECT_EQ(Stored()->ToJson(), Manager().SaveData().ToJson());
    EXPECT_EQ(Engine::Preferences::GetString(kAsideKey + std::string("1")), "{\"StartTimeStamp\":");

    // Stored with the period it tells of, the notice comes again at each start, as one may be killed before it could
    // tell the player, until they have been told.
    for (const bool told : {false, true}) {
        if (told) SavedPeriod::Told(true);
        Restart();
        std::optional<bool> again;
        const Engine::Subscription listening =
            SavedPeriod::Replaced().Subscribe([&](bool fromBackup) { again = fromBackup; });
        EXPECT_EQ(Watched(kCoins), 1);
        EXPECT_EQ(again, told ? std::nullopt : std::optional(true));
    }
}

TEST_F(AdSalesTest, OffersPayUpToTheirCapAndOneWaitsForTheDaysTotal) {
    const int coins = Balance(CurrencyTypes::COINS);
    EXPECT_FALSE(Manager().CanWatch(Manager().GetState(kKeycards))) << "waits for 5 adverts";
    for (int i = 0; i < 7; ++i) Manager().ClaimAdReward(kCoins);
    EXPECT_EQ(Watched(kCoins), 5) << "a claim past the cap pays nothing";
    // Seven claims, of which five pay 40 coins each: 200 in all. The same five adverts also open
    // the keycard offer.
    EXPECT_EQ(Balance(CurrencyTypes::COINS), coins + 5 * 40);
    EXPECT_TRUE(Manager().GetState(kCoins).IsComplete());
    EXPECT_TRUE(Manager().CanWatch(Manager().GetState(kKeycards)));
    Manager().ClaimAdReward(kKeycards);
    Manager().ClaimAdReward(kKeycards);
    EXPECT_EQ(Watched(kKeycards), 1);
    Manager().ClaimAdReward(99);
    // Five coin adverts and one keycard advert make 6; the second keycard claim and the unknown id
    // 99 add nothing.
    EXPECT_EQ(Manager().GetTotalWatchTimes(), 6);

    MoveClock(25h);
    Restart();
    EXPECT_FALSE(Manager().CanWatch(Manager().GetState(kKeycards))) << "waits again in a new period";
}

TEST_F(AdSalesTest, AClaimsCountReachesTheDiskWithItsGoods) {
    namespace fs = std::filesystem;
    const int before = Balance(CurrencyTypes::CRYSTALS);
    // What a crash would leave at the moment the claim is announced.
    const TemporaryFolder onDisk;
    // The copy is made inside the Updated handler, so it holds only what was written before the
    // announcement. A count or goods saved later would be absent from it.
    Engine::Subscription copying = Manager().Updated.SubscribeOnce([&] {
        fs::copy(dataFolder.Path(), onDisk.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    });
    Manager().ClaimAdReward(kCrystals);
    copying.End();
    const int after = Balance(CurrencyTypes::CRYSTALS);
    ASSERT_EQ(after, before + 3);
    EXPECT_EQ(Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::CRYSTALS).count, after);

    // The engine has to stop before its folder is swapped, so that nothing it still writes lands
    // in the copy. The restart then sees just what a crash would have left: the advert counted and
    // its three crystals paid.
    StopEngine();
    fs::remove_all(dataFolder.Path());
    fs::copy(onDisk.Path(), dataFolder.Path(), fs::copy_options::recursive);
    Restart();
    EXPECT_EQ(Watched(kCrystals), 1);
    EXPECT_EQ(Balance(CurrencyTypes::CRYSTALS), after);
}

}  // namespace
}  // namespace Testing

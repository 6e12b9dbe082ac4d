/*
 * Replays claims as if the game had crashed after each write to the saves, and demands that either
 * all of a claim or none of it is found. The test copies the saves, makes the claim through the
 * shop's own buttons, and reads from the write-ahead log where each commit ended. For every such
 * point it restores the copy, cuts the log there, restarts the game and probes the saves again.
 * The claims are rows of a table, each with its preparation, its taps and its probe.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/settings.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "economy/advert_offers/ad_sales_manager.h"
#include "economy/economy_window_test.h"
#include "economy/sales/daily_sales_manager.h"
#include "economy/sales/daily_sales_test.h"
#include "economy/shop/ad_watch_label.h"
#include "economy/shop/shop_test.h"
#include "economy/shop/shop_window.h"
#include "engine/storage/preferences.h"
#include "sdk/start_sdk.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Quarn;
using namespace Quarn::UI;
using Bytes = std::vector<char>;

// A missing file gives an empty result, not an error, so a store without a log reads as a log of
// length 0.
Bytes ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes only the first `length` bytes, which must not exceed what `bytes` holds. Truncating
// removes any longer log already in place.
void WriteFile(const fs::path& file, const Bytes& bytes, std::size_t length) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(length));
}

std::uint32_t BigEndian(const Bytes& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast to unsigned char keeps bytes above 127 from being sign-extended into the higher
    // bits. The bytes 00 00 10 00 give 4096. Four bytes must exist from `at` on.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The saves are one file in write-ahead mode: each flush appends its pages to the log and ends with a frame that
/// commits them. Cut after any commit, the log is what a crash at that moment would have left on the disk.
constexpr char kStore[] = "preferences.db";
constexpr char kLog[] = "preferences.db-wal";
// SQLite's log opens with this header, which holds the page size at offset 8. Frames follow, each
// a 24-byte header and one page.
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;

/// The log's lengths, past `from`, at which a flush had just ended.
std::vector<std::size_t> CommitsAfter(const Bytes& log, std::size_t from) {
    std::vector<std::size_t> ends;
    if (log.size() < kLogHeader) return ends;
    // With pages of 4096 bytes a frame takes 4120, so the first one ends at 32 + 4120 = 4152.
    const std::size_t frame = kFrameHeader + BigEndian(log, 8);
    // `from` must be 0 or the end of a frame, as any other start would read page data as headers.
    // The maximum skips the log's header when there was no log before, and a frame cut short at
    // the end is left out.
    for (std::size_t at = std::max(from, kLogHeader); at + frame <= log.size(); at += frame) {
        // A commit frame names the store's length in pages after it; others leave it 0.
        if (BigEndian(log, at + 4) != 0) ends.push_back(at + frame);
    }
    return ends;
}

// Declared ahead because the functions in Claim take the fixture, while the fixture takes Claim as
// its parameter.
class ClaimsOnDiskTest;

/// A claim that the player makes, with what it changes in the saves.
struct Claim {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    /// Played before the saves are copied.
    std::function<void(ClaimsOnDiskTest&)> prepare;
    std::function<void(ClaimsOnDiskTest&)> claim;
    /// What the saves hold of the claim: its mark or counter, its price and its goods.
    std::function<std::vector<int>()> probe;
};

// The using declarations make inherited helpers public, because the claims are lambdas outside the
// class and could not call protected members.
class ClaimsOnDiskTest : public EconomyWindowTest, public testing::WithParamInterface<Claim> {
public:
    using EconomyWindowTest::Give;
    using UiTest::Tap;
    using WindowTest::IsOpen;
    using WindowTest::Manager;
    using WindowTest::Open;
    using WindowTest::RunFor;
    using WindowTest::Settle;

    void WatchTheAdvert() { RunFor(kVideoSeconds + 0.3); }
    // Opens the shop on first use and reuses it afterwards. A preparation may call it just to have
    // the shop open before the saves are copied.
    ShopWindow& Shop() {
        if (!IsOpen(UiWindows::Shop)) Open(UiWindows::Shop);
        return *Manager().GetWindowByType<ShopWindow>(UiWindows::Shop);
    }
    void TapInShop(const Kit::PushButton& button) {
        // An item below the visible part has to be scrolled into view first, and the frames run
        // before the tap let it reach its new place.
        Testing::Shop::ScrollTo(Shop(), *button.Owner().Parent()->Parent());
        RunFrames(2);
        Tap(button);
        Settle();
    }
    /// Puts the saves back as a crash would have left them with the log `length` long, and starts the game on them.
    void RestartFrom(const fs::path& before, const Bytes& log, std::size_t length) {
        // The engine must be down before its files change. The cut log then replaces the copied
        // one, and the restart makes the store recover from it.
        StopEngine();
        fs::remove_all(dataFolder.Path());
        fs::copy(before, dataFolder.Path(), fs::copy_options::recursive);
        WriteFile(dataFolder.Path() / kLog, log, length);
        RestartGame();
    }
};

TEST_P(ClaimsOnDiskTest, ACrashAfterAnyWriteLeavesTheClaimWholeOrNotBegun) {
    const Claim& c = GetParam();
    c.prepare(*this);
    Settle();
    // Flushed before the probe and the copy, so that the preparation is fully on disk and the
    // writes found later belong to the claim.
    Engine::Preferences::Flush();
    const std::vector<int> unclaimed = c.probe();

    const TemporaryFolder before;
    fs::copy(dataFolder.Path(), before.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The index beside the log is rebuilt from the log itself.
    fs::remove(before.Path() / "preferences.db-shm");
    const Bytes logBefore = ReadFile(dataFolder.Path() / kLog);

    c.claim(*this);
    Settle();
    Engine::Preferences::Flush();
    const std::vector<int> claimed = c.probe();
    // If both states were equal, every crash point would pass without proving anything.
    ASSERT_NE(claimed, unclaimed) << "the claim changed nothing";

    const Bytes log = ReadFile(dataFolder.Path() / kLog);
    ASSERT_GE(log.size(), logBefore.size());
    // The log must only have grown. Had the store started it again, the old length would no longer
    // mark where the claim's frames begin.
    ASSERT_TRUE(std::equal(logBefore.begin(), logBefore.end(), log.begin())) << "the log started again meanwhile";
    ASSERT_TRUE(fs::exists(before.Path() / kStore));
    const std::vector<std::size_t> commits = CommitsAfter(log, logBefore.size());
    ASSERT_FALSE(commits.empty());

    for (std::size_t i = 0; i < commits.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "after write " << i + 1 << " of " << commits.size());
        RestartFrom(before.Path(), log, commits[i]);
        const std::vector<int> found = c.probe();
        // Comparing the whole vector catches a mix, such as a price paid without its goods or a
        // mark set without its payment.
        EXPECT_TRUE(found == unclaimed || found == claimed)
            << "half a claim: " << testing::PrintToString(found) << " between " << testing::PrintToString(unclaimed)
            << " and " << testing::PrintToString(claimed);
    }
    // The loop would also pass if each restart found the claim not begun, so the full log must
    // yield the finished claim.
    RestartFrom(before.Path(), log, log.size());
    EXPECT_EQ(c.probe(), claimed) << "the whole log holds the whole claim";
}

int StoredBalance(CurrencyTypes type) {
    return Backend::LocalService::CreateOrGetCurrency(type).count;
}

const Claim kClaims[] = {
    {"AdvertOffer", [](ClaimsOnDiskTest& t) { t.Shop(); },
     [](ClaimsOnDiskTest& t) {
         t.TapInShop(*t.Shop().AdSales().Items()[0]->BtnWatch);
         t.WatchTheAdvert();
     },
     [] { return std::vector{AdSalesManager::Instance().GetState(1).WatchTime, StoredBalance(CurrencyTypes::COINS)}; }},
    {"DailySale",
     [](ClaimsOnDiskTest& t) {
         DailySales::StoreUsualDay();
         t.Give(CurrencyTypes::COINS, 500);
     },
     [](ClaimsOnDiskTest& t) {
         for (const auto& item : t.Shop().DailySales().Items()) {
             if (item->State().ID == DailySales::kCommon10) t.TapInShop(*item->BtnBuy);
         }
         t.Tap("PopUpApplyBuyDaily/Apply");
     },
     [] {
         // The mark, the price and the goods stand together here, so a crash between any two of
         // them would show.
         return std::vector{static_cast<int>(DailySalesManager::Instance().GetSate(DailySales::kCommon10).IsBuy),
                            StoredBalance(CurrencyTypes::COINS),
                            Data::CoreData::BasicUserProgress().CardCount(DailySales::kCommonPart)};
     }},
    {"CrystalPackOfTwoAdverts", [](ClaimsOnDiskTest&) { IntPlayerPref::Set(AdWatch::CrystalsCounter(2), 1, true); },
     [](ClaimsOnDiskTest& t) {
         // The preparation set the counter to 1, so this single advert completes the pack of two
         // and pays it out.
         t.TapInShop(*t.Shop().Crystals().Items()[1]->BtnBuy);
         t.WatchTheAdvert();
     },
     [] {
         return std::vector{IntPlayerPref::Get(AdWatch::CrystalsCounter(2)), StoredBalance(CurrencyTypes::CRYSTALS)};
     }},
    {"FirstPackOfTwoAdverts", [](ClaimsOnDiskTest&) { IntPlayerPref::Set(IntPrefKey::firstPack_ad_count, 1, true); },
     [](ClaimsOnDiskTest& t) {
         t.TapInShop(*t.Shop().SpecialOffers().FirstPackIapItem->BtnBuy);
         t.Tap("PopUpFirstPack/Apply");
         t.WatchTheAdvert();
     },
     [] {
         return std::vector{IntPlayerPref::Get(IntPrefKey::firstPack_ad_count),
                            static_cast<int>(BoolPlayerPref::Get(BoolPrefKey::PayFirstPack)),
                            StoredBalance(CurrencyTypes::CRYSTALS), StoredBalance(CurrencyTypes::KEYCARDS),
                            StoredBalance(CurrencyTypes::COINS)};
     }},
    {"SupplyBoxes", [](ClaimsOnDiskTest& t) { t.Give(CurrencyTypes::KEYCARDS, 20); },
     [](ClaimsOnDiskTest& t) {
         // The pack is found by its id, so the claim does not depend on the order of the items.
         for (const auto& item : t.Shop().PartPacks().Items()) {
             if (item->PartPackId == 2) t.TapInShop(*item->BtnBuy);
         }
         t.Tap("PopUpBuyChest/Apply");
     },
     [] {
         // Adds up the cards of all parts, so the probe does not depend on which parts the boxes
         // held.
         int cards = 0;
         for (const auto& part : Backend::LocalService::ProfileService().part_cards) cards += part.count;
         return std::vector{StoredBalance(CurrencyTypes::KEYCARDS), cards};
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryClaim, ClaimsOnDiskTest, testing::ValuesIn(kClaims),
                         [](const testing::TestParamInfo<Claim>& info) { return info.param.name; });

}  // namespace
}  // namespace Testing

/*
 * Taps the shop's advert buttons through the real shop window and checks that a reward is paid
 * exactly once or not at all. Watch sets how the video will answer, taps, waits and closes the
 * reward window if it came; ExpectBalancesAgree then compares three sources of one balance. The
 * rows of the single test share one run of saves, so each starts from what the one before it left,
 * and a restart at the end checks that the totals were stored.
 */
#include "core/settings.h"
#include "data/currency/currency_manager.h"
#include "data/service/local_service.h"
#include "economy/advert_offers/ad_sales_manager.h"
#include "economy/shop/ad_watch_label.h"
#include "economy/shop/shop_test.h"
#include "sdk/start_sdk.h"
#include "ui/kit/kit.h"
#include "ui/top_panel/top_panel.h"
#include "ui/window_test.h"
#include "ui/wiring.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

/// Stands in for the reward window: notes how often it opens, and on closing shows the real balances in the top panel,
/// as the reward window does.
class RewardStandIn final : public WindowUI {
public:
    // Keeps the dialog's close button for InitButtons to bind.
    static void Build(RewardStandIn& window) { window._close = Kit::AddDialog(window, 800, 400).close; }
    void Open(bool isForce) override {
        WindowUI::Open(isForce);
        ++openings;
    }
    void Close() override {
        WindowUI::Close();
        GameCurrency::CurrencyManager::SyncAllCurrencyBarBalance();
    }
    // Never reset, so tests compare it before and after.
    int openings = 0;

private:
    void InitButtons() override {
        BindClick(_close, [this] { Close(); });
    }
    Engine::Ref<Engine::Button> _close;
};

// Watched and DoubleTap both play a ready video and differ only in the second tap.
enum class Video { Watched, Fails, NotReady, DoubleTap };

class ShopPayingTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override {
        manager.AddWindow<ShopWindow>(UiWindows::Shop);
        manager.AddWindow<RewardStandIn>(UiWindows::RewardWindow);
    }

    ShopWindow& OpenShop() { return Open<ShopWindow>(UiWindows::Shop); }
    static RewardStandIn& Rewards() {
        return dynamic_cast<RewardStandIn&>(*Manager().GetWindowByType(UiWindows::RewardWindow));
    }

    /// Quits, and starts the shop's world again on the same saves.
    void Restart() {
        RestartEngine();
        StartProgress();
        WireUi();
        LoadShippedData();
        RebuildInterface("English");
    }

    void ScrollTo(const Engine::Component& target) { ScrollTo(target.Owner()); }
    void ScrollTo(const Engine::Object& target) {
        Shop::ScrollTo(dynamic_cast<ShopWindow&>(*Manager().GetWindowByType(UiWindows::Shop)), target);
        RunFrames(2);
    }

    /// Taps the button as the video answers: after it has played, at once with a failure, not at all, or after a
    /// second tap while it plays.
    void Watch(Kit::PushButton& button, Video video) {
        // Set on every call, so that the answer of the row before does not carry over.
        Settings::Override("dovik.video", video == Video::Fails      ? "Failing"
                                          : video == Video::NotReady ? "Unavailable"
                                                                     : "Ready");
        ScrollTo(*button.Owner().Parent()->Parent());
        // Taken after the scroll, which moves the button, and before the first tap, so that the
        // second tap lands on the same spot whatever then covers it.
        const Engine::Vec2 at = CentreOf(button);
        Tap(button);
        if (video == Video::DoubleTap) TapAt(at);
        RunFor(kVideoSeconds + 0.3);
        // No window is expected when nothing is paid. When one does open, closing it is what
        // brings the top panel up to date.
        if (Rewards().IsActive()) {
            Tap("RewardWindow/Close");
            Settle();
        }
        RunFor(1.5);  // the counters count up to what they show
    }

    /// Live, stored and shown in the top panel: all three must agree.
    static void ExpectBalancesAgree(CurrencyTypes type, int expected) {
        const int live = GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
        const int stored = Backend::LocalService::CreateOrGetCurrency(type).count;
        std::string digits;
        for (const char c :
             Manager().TopPanel().GetCurrencySlotPosition(type)->Owner().GetInChildren<Engine::Text>()->GetText()) {
            // Drops separators and other signs, so 1,040 would read as 1040. The cast is needed
            // because isdigit is undefined for negative chars.
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        }
        EXPECT_EQ(live, expected);
        EXPECT_EQ(stored, expected);
        EXPECT_EQ(digits, std::to_string(expected)) << "shown";
    }
};

TEST_F(ShopPayingTest, EachWayOfWatchingPaysOnceOrNotAtAllAndTheBalancesAgreeAfterARestart) {
    // Which item: an advert offer of coins, or a crystal pack of one advert or of two.
    enum class Item { CoinOffer, OneAdvertCrystals, TwoAdvertCrystals };
    const struct {
        Item item;
        Video video;
        int paid;
        /// The crystal pack's counter afterwards.
        int counter;
    } cases[] = {
        {Item::CoinOffer, Video::Watched, 40, 0},         {Item::CoinOffer, Video::Fails, 0, 0},
        {Item::CoinOffer, Video::NotReady, 0, 0},         {Item::CoinOffer, Video::DoubleTap, 40, 0},
        {Item::OneAdvertCrystals, Video::Watched, 2, 0},  {Item::OneAdvertCrystals, Video::Fails, 0, 0},
        {Item::OneAdvertCrystals, Video::NotReady, 0, 0}, {Item::OneAdvertCrystals, Video::DoubleTap, 2, 0},
        {Item::TwoAdvertCrystals, Video::Watched, 0, 1},  {Item::TwoAdvertCrystals, Video::Fails, 0, 1},
        {Item::TwoAdvertCrystals, Video::NotReady, 0, 1}, {Item::TwoAdvertCrystals, Video::DoubleTap, 5, 0},
    };
    // The order of the rows matters for the pack of two adverts, whose counter lasts between them:
    // Watched brings it from 0 to 1, Fails and NotReady leave it there, and DoubleTap adds the
    // second advert, which pays 5 and returns it to 0. A second tap counted as well would leave 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << static_cast<int>(c.item) << ", video "
                                        << static_cast<int>(c.video));
        ShopWindow& shop = OpenShop();
        const CurrencyTypes currency = c.item == Item::CoinOffer ? CurrencyTypes::COINS : CurrencyTypes::CRYSTALS;
        const int before = GameCurrency::CurrencyManager::GetCurrency(currency).Balance().Value();
        const int rewardsBefore = Rewards().openings;
        // State 1 belongs to the first offer on show, the one that the coin rows tap.
        const int watchedBefore = AdSalesManager::Instance().GetState(1).WatchTime;
        switch (c.item) {
            case Item::CoinOffer: Watch(*shop.AdSales().Items()[0]->BtnWatch, c.video); break;
            case Item::OneAdvertCrystals: Watch(*shop.Crystals().Items()[0]->BtnBuy, c.video); break;
            case Item::TwoAdvertCrystals: Watch(*shop.Crystals().Items()[1]->BtnBuy, c.video); break;
        }
        ExpectBalancesAgree(currency, before + c.paid);
        EXPECT_EQ(Rewards().openings - rewardsBefore, c.paid > 0 ? 1 : 0) << "the reward window, once or not";
        if (c.item == Item::CoinOffer) {
            EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime - watchedBefore, c.paid > 0 ? 1 : 0);
        } else if (c.item == Item::TwoAdvertCrystals) {
            EXPECT_EQ(IntPlayerPref::Get(AdWatch::CrystalsCounter(2)), c.counter);
            EXPECT_EQ(shop.Crystals().Items()[1]->TxtBtnBuy->GetText(), AdWatch::Label(2, c.counter));
        }
        shop.Close();
        Settle();
    }

    // Taken before the restart as the totals that the reloaded saves must give again.
    const int coins = GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS).Balance().Value();
    const int crystals = GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::CRYSTALS).Balance().Value();
    Restart();
    OpenShop();
    ExpectBalancesAgree(CurrencyTypes::COINS, coins);
    ExpectBalancesAgree(CurrencyTypes::CRYSTALS, crystals);
    // Only Watched and DoubleTap counted, one advert each.
    EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime, 2);
}

}  // namespace
}  // namespace Testing

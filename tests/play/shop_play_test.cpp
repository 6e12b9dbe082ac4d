/*
 * Plays the shop in the running game, once through a watched advert and once through its pop-ups
 * and a purchase paid in crystals. Both tests reach the shop by earning stars, restarting into the
 * garage and putting greetings away until the shop's button can be tapped. They note the balances,
 * let the reward window run out, and then compare the live balance, the stored one and the top
 * panel's counter with sums worked out beforehand. A restart at the end shows that the result was
 * saved and not just displayed.
 */
#include "data/currency/currency_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/service/local_service.h"
#include "economy/advert_offers/ad_sales_manager.h"
#include "economy/purchase/pop_up_apply_buy_coins.h"
#include "economy/shop/shop_test.h"
#include "economy/shop/shop_window.h"
#include "play/player.h"
#include "sdk/start_sdk.h"
#include "ui/menus/road_progress.h"
#include "ui/top_panel/top_panel.h"
#include "ui/windows/ui_manager.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;

class ShopPlay : public Player {
protected:
    /// Plays from the start to the garage with the first planet's stars, and opens the shop from its button.
    ShopWindow& OpenTheShopFromTheGarage() {
        WaitForState(WAITING_RUN);
        EarnStarsOnFirstPlanet(6);
        Restart();
        WaitForState(IN_MAIN_MENU, 30);
        WaitUntilGone("LoadingScreen");
        // A greeting can cover the button, and another may follow it, so this tries up to 40
        // times, half a second apart: 20 seconds of game time at most.
        for (int i = 0; i < 40 && !CanTap("ShopButton"); ++i) {
            PutAwayAGreeting();
            RunFor(0.5);
        }
        Tap("ShopButton");
        auto& shop = *UIManager::Instance()->GetWindowByType<ShopWindow>(UiWindows::Shop);
        WaitFor([&] { return shop.IsActive(); });
        RunFor(0.6);
        return shop;
    }
};

int Live(CurrencyTypes type) {
    return GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
}

/// The number that the top panel's counter shows.
std::string Shown(CurrencyTypes type) {
    // Keeps the digits alone, so a counter that reads "1,250" gives "1250" and can be compared
    // with std::to_string. A text without digits gives an empty string, which equals no number.
    std::string digits;
    const auto* slot = UIManager::Instance()->TopPanel().GetCurrencySlotPosition(type);
    for (const char c : slot->Owner().GetInChildren<Engine::Text>()->GetText()) {
        // The cast matters for text outside ASCII: its bytes can be negative as char, and
        // std::isdigit is undefined for those.
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits;
}

// The garage's shop button opens the shop; an advert for the coin offer pays its coins through the reward window, the
// counter follows, and both the coins and the offer's count are still there after a restart.
TEST_F(ShopPlay, TheGaragesShopButtonOpensTheShopWhereAWatchedAdvertPaysForGood) {
    WaitForState(WAITING_RUN);
    EarnStarsOnFirstPlanet(6);
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    for (int i = 0; i < 40 && !CanTap("ShopButton"); ++i) {
        PutAwayAGreeting();
        RunFor(0.5);
    }
    Tap("ShopButton");
    auto& shop = *UIManager::Instance()->GetWindowByType<ShopWindow>(UiWindows::Shop);
    WaitFor([&] { return shop.IsActive(); });
    RunFor(0.6);
    Screenshot("shop_from_garage");

    const int coins = Live(CurrencyTypes::COINS);
    AdItemUI& offer = *shop.AdSales().Items().at(0);
    ASSERT_EQ(offer.State().GetReward().CurrencyType(), CurrencyTypes::COINS);
    // Noted before the advert is watched, so that the expected sum does not depend on what
    // watching does to the offer's state.
    const int pays = offer.State().GetReward().Price();
    shop.Scroll().SetNormalizedPosition(0.45f, Engine::kHorizontal);
    // Ends any movement left in the scroll, so that the button stays put between finding it and
    // tapping it.
    shop.Scroll().StopMovement();
    RunFrames(2);
    Tap(*offer.BtnWatch);
    // Runs half a second past the advert's length, so that its reward is due before the loop looks
    // for the window.
    RunFor(kVideoSeconds + 0.5);
    for (int i = 0; i < 20 && UIManager::Instance()->GetWindowByType(UiWindows::RewardWindow)->IsActive(); ++i) {
        if (CanTap("RewardWindow/TapToContinue")) Tap("RewardWindow/TapToContinue");
        RunFor(0.6);
    }
    RunFor(1.5);
    // With 100 coins and an offer of 50, all three readings must be 150; paying twice would give
    // 200 and fail.
    EXPECT_EQ(Live(CurrencyTypes::COINS), coins + pays);
    EXPECT_EQ(Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::COINS).count, coins + pays);
    EXPECT_EQ(Shown(CurrencyTypes::COINS), std::to_string(coins + pays));
    EXPECT_EQ(AdSalesManager::Instance().GetState(offer.State().ID).WatchTime, 1);

    Tap("TopPanel/Back");
    RunFor(1);
    EXPECT_FALSE(shop.IsActive());

    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_EQ(Live(CurrencyTypes::COINS), coins + pays);
    // The offer's widget went with the run that ended, so its state is asked for by number here
    // and not through the widget.
    EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime, 1);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Each kind of item in the shop opens its own confirmation or offer, and the new player's ten crystals buy the first
// coin pack: the price and the coins are taken and given once, and every balance agrees, also after a restart.
TEST_F(ShopPlay, EveryShopItemOpensItsPopUpAndACoinPackIsPaidForInTheRunningGame) {
    ShopWindow& shop = OpenTheShopFromTheGarage();
    const auto tapItem = [&](const Kit::PushButton& button) {
        // Brings the button's grandparent into view, not just the button; the two frames after it
        // let the scroll take effect before the tap.
        Shop::ScrollTo(shop, *button.Owner().Parent()->Parent());
        RunFrames(2);
        Tap(button);
        RunFor(0.6);
    };
    const DailySaleItemUI* sale = nullptr;
    for (const auto& item : shop.DailySales().Items()) {
        // Goes on after a match, so the last sale that is not locked is the one used; the pointer
        // stays null if every sale is locked.
        if (!item->State().IsLockedBuy()) sale = item.Get();
    }
    ASSERT_NE(sale, nullptr) << "the day has a sale to buy";
    const PartPackSaleItemUI* pack = nullptr;
    for (const auto& item : shop.PartPacks().Items()) {
        if (item->Owner().IsActiveSelf()) pack = item.Get();
    }
    ASSERT_NE(pack, nullptr) << "a pack of the first planet";
    SpecialOfferSubWindow& offers = shop.SpecialOffers();
    // The rows hold references to the shop's own buttons, so the items must stay in place while
    // the pop-ups open and close. Keycards and coins share one window: it has to be closed after
    // the first of them, or the second would find it open already.
    const struct {
        const Kit::PushButton& button;
        UiWindows opens;
        const char* close;
    } doors[] = {
        {*offers.StarPassItem->BtnBuy, UiWindows::PopUpApplyBuyStarPass, "PopUpApplyBuyStarPass/Close"},
        {*offers.SportPackIapItem->BtnBuy, UiWindows::PopUpSporterPack, "PopUpSporterPack/Close"},
        {*offers.FirstPackIapItem->BtnBuy, UiWindows::PopUpFirstPack, "PopUpFirstPack/Close"},
        {*offers.NewPeoplePackIapItem->BtnBuy, UiWindows::PopUpNewPeoplePack, "PopUpNewPeoplePack/Close"},
        {*offers.PrototypeIapItem->BtnBuy, UiWindows::PopUpProtoPack, "PopUpProtoPack/Close"},
        {*pack->BtnBuy, UiWindows::PopUpBuyChest, "PopUpBuyChest/Close"},
        {*sale->BtnBuy, UiWindows::PopUpApplyBuyDaily, "PopUpApplyBuyDaily/Close"},
        {*shop.Keycards().Items().at(0)->BtnBuy, UiWindows::PopUpApplyBuyCoins, "PopUpApplyBuyCoins/Close"},
        {*shop.Coins().Items().at(0)->BtnBuy, UiWindows::PopUpApplyBuyCoins, "PopUpApplyBuyCoins/Close"},
    };
    for (const auto& door : doors) {
        SCOPED_TRACE(Engine::EnumName(door.opens));
        tapItem(door.button);
        EXPECT_TRUE(UIManager::Instance()->GetWindowByType(door.opens)->IsActive());
        // Each pop-up is closed without buying, and the shop must still be open beneath it for the
        // next row.
        Tap(door.close);
        RunFor(0.6);
        EXPECT_TRUE(shop.IsActive());
    }

    // Read after the round of pop-ups, so that the sums below rest on the one purchase alone.
    const int coins = Live(CurrencyTypes::COINS);
    const int crystals = Live(CurrencyTypes::CRYSTALS);
    const auto& coinPack = shop.Coins().Items().at(0)->DataItem();
    // A price equal to the balance is enough: 10 crystals pay for a pack at 10 and leave 0.
    ASSERT_LE(coinPack.BuyCurrency.Price(), crystals) << "the first pack is within a new player's means";
    tapItem(*shop.Coins().Items().at(0)->BtnBuy);
    // The place is looked up once, because the first tap may close the window and leave no button
    // to find. The second tap lands on the same spot with no wait between, as an impatient
    // player's would, and must not buy again.
    const Engine::Vec2 apply = CentreOf("PopUpApplyBuyCoins/Apply");
    TapAt(apply);
    TapAt(apply);
    RunFor(0.6);
    for (int i = 0; i < 20 && UIManager::Instance()->GetWindowByType(UiWindows::RewardWindow)->IsActive(); ++i) {
        if (CanTap("RewardWindow/TapToContinue")) Tap("RewardWindow/TapToContinue");
        RunFor(0.6);
    }
    RunFor(1.5);
    // The expected balances are worked out as plain numbers now, while the pack's data is at hand;
    // the same numbers serve after the restart, when the shop that coinPack refers into is gone.
    const struct {
        CurrencyTypes type;
        int expected;
    } balances[] = {{CurrencyTypes::COINS, coins + coinPack.GameCurrency.Price()},
                    {CurrencyTypes::CRYSTALS, crystals - coinPack.BuyCurrency.Price()}};
    for (const auto& [type, expected] : balances) {
        SCOPED_TRACE(Engine::EnumName(type));
        EXPECT_EQ(Live(type), expected);
        EXPECT_EQ(Backend::LocalService::CreateOrGetCurrency(type).count, expected);
        EXPECT_EQ(Shown(type), std::to_string(expected));
    }

    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    for (const auto& [type, expected] : balances) {
        SCOPED_TRACE(Engine::EnumName(type));
        EXPECT_EQ(Live(type), expected);
        EXPECT_EQ(Backend::LocalService::CreateOrGetCurrency(type).count, expected);
    }
}

}  // namespace
}  // namespace Testing

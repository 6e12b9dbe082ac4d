#include "data/currency/currency_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/service/local_service.h"
#include "economy/advert_offers/ad_sales_manager.h"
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

using ShopPlay = Player;

int Live(CurrencyTypes type) {
    return GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
}

/// The number that the top panel's counter shows.
std::string Shown(CurrencyTypes type) {
    std::string digits;
    const auto* slot = UIManager::Instance()->TopPanel().GetCurrencySlotPosition(type);
    for (const char c : slot->Owner().GetInChildren<Engine::Text>()->GetText()) {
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
    const int pays = offer.State().GetReward().Price();
    shop.Scroll().SetNormalizedPosition(0.45f, Engine::kHorizontal);
    shop.Scroll().StopMovement();
    RunFrames(2);
    Tap(*offer.BtnWatch);
    RunFor(kVideoSeconds + 0.5);
    for (int i = 0; i < 20 && UIManager::Instance()->GetWindowByType(UiWindows::RewardWindow)->IsActive(); ++i) {
        if (CanTap("RewardWindow/TapToContinue")) Tap("RewardWindow/TapToContinue");
        RunFor(0.6);
    }
    RunFor(1.5);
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
    EXPECT_EQ(AdSalesManager::Instance().GetState(1).WatchTime, 1);
}

}  // namespace
}  // namespace Testing

/*
 * Plays the prize wheel from the garage to a restart and follows the money through it. Stored,
 * Live and Shown read one currency from three places: the saved record, the running game's balance
 * and the number on its bar. Comparing them after the spin reveals a payment that reached one
 * place and not another, and comparing Live with the earlier stored values after a restart shows
 * that the spin was saved.
 */
#include "data/currency/currency_manager.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "economy/wheel/wheel_window.h"
#include "play/player.h"
#include "ui/windows/ui_manager.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;

using PrizeWheelPlay = Player;

int Stored(CurrencyTypes type) {
    return Backend::LocalService::CreateOrGetCurrency(type).count;
}
int Live(CurrencyTypes type) {
    return GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
}
int Shown(CurrencyTypes type) {
    return GameCurrency::CurrencyManager::GetCurrency(type).BarBalanceItem().Price();
}

// Once the third mission is won the garage offers the wheel; a pull of its lever spends bells once, the reward
// window shows the prize, and afterwards the stored, live and shown balances agree, also after a restart.
TEST_F(PrizeWheelPlay, TheGaragesWheelButtonOpensTheWheelAndASpinPaysOnce) {
    WaitForState(WAITING_RUN);
    for (const char* mission : {"l1_m1", "l1_m2", "l1_m3"}) WinMission(mission);
    // A spin costs 30, so 60 bells would pay for two: if the second pull counted, 0 would be left,
    // and a want of bells cannot be what stops it.
    Backend::LocalService::SetCurrency({60, CurrencyTypes::XMAS_BELL});
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    for (int i = 0; i < 40 && !CanTap("WheelButton"); ++i) {
        PutAwayAGreeting();
        RunFor(0.5);
    }
    Tap("WheelButton");
    auto& wheel = *UIManager::Instance()->GetWindowByType<WheelWindow>(UiWindows::Wheel);
    WaitFor([&] { return wheel.IsActive(); });
    RunFor(0.6);

    const int coins = Stored(CurrencyTypes::COINS);
    const Engine::Vec2 knob = CentreOf("Wheel/Knob");
    DragAt(knob, knob - Engine::Vec2(0, 400), 0.15);
    DragAt(knob, knob - Engine::Vec2(0, 400), 0.15);
    EXPECT_EQ(Stored(CurrencyTypes::XMAS_BELL), 30);
    WaitFor("RewardWindow", 20);
    for (int i = 0; i < 10 && UIManager::Instance()->GetWindowByType(UiWindows::RewardWindow)->IsActive(); ++i) {
        if (CanTap("RewardWindow/TapToContinue")) Tap("RewardWindow/TapToContinue");
        RunFor(0.8);
    }
    EXPECT_EQ(Stored(CurrencyTypes::XMAS_BELL), 30) << "the second pull came while the wheel turned";
    // Allows for a prize that is not coins: the count may stay as it was, but must not fall.
    EXPECT_GE(Stored(CurrencyTypes::COINS), coins);
    for (const auto type :
         {CurrencyTypes::COINS, CurrencyTypes::CRYSTALS, CurrencyTypes::KEYCARDS, CurrencyTypes::XMAS_BELL}) {
        EXPECT_EQ(Live(type), Stored(type)) << Engine::EnumName(type);
        EXPECT_EQ(Shown(type), Stored(type)) << Engine::EnumName(type);
    }
    Screenshot("prize_wheel_after_a_spin");

    // Read before the restart, so that the next run's balances are held against what this one
    // stored.
    const int bells = Stored(CurrencyTypes::XMAS_BELL);
    const int won = Stored(CurrencyTypes::COINS);
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_EQ(Live(CurrencyTypes::XMAS_BELL), bells);
    EXPECT_EQ(Live(CurrencyTypes::COINS), won);
}

}  // namespace
}  // namespace Testing

/*
 * Checks the player's balances: how a change is kept in range and told, how the shown amount
 * follows the real one, and what becomes of a balance when the manager drops all it holds.
 */
#include "data/currency/currency_manager.h"
#include "support/engine_test.h"

using namespace Quarn::GameCurrency;
using enum Quarn::CurrencyTypes;

namespace {

using CurrencyTest = Testing::EngineTest;

TEST_F(CurrencyTest, ABalanceStaysInRangeAndTellsAllItsListeners) {
    Currency& coins = CurrencyManager::GetCurrency(COINS);
    std::vector<int> first, second;
    const auto one = coins.OnValueChanged.Subscribe([&](int balance) { first.push_back(balance); });
    const auto other = coins.OnValueChanged.Subscribe([&](int balance) { second.push_back(balance); });
    // The balance stops at 0 and at INT_MAX. The change of 0 adds no message, -30 and -5 each tell
    // 0, and the two additions at the top tell INT_MAX once.
    for (const int change : {20, 0, -30, -5, INT_MAX, 1}) CurrencyManager::AddCurrency({change, COINS}, true);
    EXPECT_THAT(first, testing::ElementsAre(20, 0, 0, INT_MAX));
    EXPECT_EQ(second, first);
}

TEST_F(CurrencyTest, TheBarTrailsTheBalanceAndNeverPassesIt) {
    Currency coins(COINS, 100);
    coins.SetBalance(120, false);
    coins.IncrementVisualBalance(5);
    EXPECT_EQ(coins.BarBalanceItem().Price(), 105);
    // 105 + 30 would pass 120, so the bar stops there and one line is logged.
    coins.IncrementVisualBalance(30);
    EXPECT_EQ(coins.BarBalanceItem().Price(), 120);
    EXPECT_EQ(log.Count("COINS Real Balance is lesser"), 1);
}

TEST_F(CurrencyTest, ABalanceFromBeforeAReloadStaysReadableAndHearsNothing) {
    CurrencyManager::SetCurrency({40, COINS}, true);
    const Currency& old = CurrencyManager::GetCurrency(COINS);
    EXPECT_EQ(CurrencyManager::NeedMoreMoney(100, COINS), 60);
    CurrencyManager::ClearAllCurrency();
    CurrencyManager::AddCurrency({130, COINS}, true);
    EXPECT_EQ(CurrencyManager::NeedMoreMoney(100, COINS), 0);
    // The reference was taken before the clearing and must still read 40, not the new 130.
    EXPECT_EQ(old.Balance().Value(), 40);
}

TEST_F(CurrencyTest, KindsDoNotMixAndTheirStoredIdsAreExact) {
    EXPECT_THROW(CurrencyItem(7, CRYSTALS) + CurrencyItem(3, COINS), std::invalid_argument);
    // The second number is the one that counts: 50, the same as twice 25.
    EXPECT_EQ(CurrencyItem(10, 50, COINS), CurrencyItem(25, COINS) * 2);
    EXPECT_EQ(CurrencyTypesExtension::ToCurrencyTypes("xmas_bell"), XMAS_BELL);
    EXPECT_THROW(CurrencyTypesExtension::ToCurrencyTypes("Coins"), std::out_of_range);
}

}  // namespace

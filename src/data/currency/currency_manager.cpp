/*
 * Holds a live Currency for each type asked for, in a registry kept for the run. Balances are
 * reached through GetCurrency, which creates a missing currency, so no set-up call is needed. The
 * stop at 0 and the change event are left to Currency::SetBalance. The biome functions use no
 * balances and search one table in both directions.
 */
#include "data/currency/currency_manager.h"

#include <deque>
#include <limits>
#include <map>

#include "engine/runtime.h"

using namespace Engine;

namespace Quarn::GameCurrency::CurrencyManager {
namespace {

constexpr std::pair<BiomeType, CurrencyTypes> kBiomeTokens[] = {
    {BiomeType::Terra, CurrencyTypes::BIOME_TOKEN_NORMAL},
    {BiomeType::Sand, CurrencyTypes::BIOME_TOKEN_SAND},
    {BiomeType::Ice, CurrencyTypes::BIOME_TOKEN_SNOW},
};

struct Registry {
    std::map<CurrencyTypes, Currency*> current;
    /// Never shrinks, because views may still hold a balance from before a reload.
    std::deque<Currency> all;
};

}  // namespace

Currency& GetCurrency(CurrencyTypes type) {
    Registry& registry = PerRun<Registry>();
    // A new type gets a null slot here. Adding at the end of a deque moves no element, so the
    // stored pointers stay valid.
    Currency*& currency = registry.current[type];
    if (!currency) currency = &registry.all.emplace_back(type);
    return *currency;
}

void SetCurrency(const CurrencyItem& item, bool updateBar) {
    GetCurrency(item.CurrencyType()).SetBalance(item.Price(), updateBar);
}

void AddCurrency(const CurrencyItem& item, bool updateBar) {
    Currency& currency = GetCurrency(item.CurrencyType());
    // Summed in 64 bits, because the result can exceed an int: 2147483000 + 1000 is stored as
    // 2147483647. SetBalance takes care of a sum below 0.
    const std::int64_t sum = std::int64_t{currency.Balance().Value()} + item.Price();
    currency.SetBalance(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())), updateBar);
}

int NeedMoreMoney(const CurrencyItem& item) {
    return NeedMoreMoney(item.Price(), item.CurrencyType());
}

int NeedMoreMoney(int money, CurrencyTypes type) {
    return std::max(0, money - GetCurrency(type).Balance().Value());
}

void ClearAllCurrency() {
    // Empties the lookup alone: old references still work, and the next GetCurrency makes a new
    // Currency.
    PerRun<Registry>().current.clear();
}

void SyncAllCurrencyBarBalance() {
    for (const auto& [type, currency] : PerRun<Registry>().current) currency->SyncBarBalance();
}

CurrencyTypes GetCurrencyTypeByBiome(BiomeType biome) {
    for (const auto& [owner, token] : kBiomeTokens) {
        if (owner == biome) return token;
    }
    throw std::out_of_range("The biome " + EnumName(biome) + " has no token");
}

BiomeType GetBiomeByCurrencyType(CurrencyTypes type) {
    for (const auto& [owner, token] : kBiomeTokens) {
        if (token == type) return owner;
    }
    throw std::out_of_range(EnumName(type) + " is not a biome's token");
}

}  // namespace Quarn::GameCurrency::CurrencyManager

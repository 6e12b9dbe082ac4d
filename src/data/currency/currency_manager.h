#pragma once

#include "data/catalogue/catalogue_kinds.h"
#include "data/currency/currency.h"

/// The player's live balances. The stored wallet is the local service's business.
namespace Quarn::GameCurrency::CurrencyManager {

/// Starts at 0. The reference is good for the whole run, but hears of no change after `ClearAllCurrency`.
Currency& GetCurrency(CurrencyTypes type);
void SetCurrency(const CurrencyItem& item, bool updateBar);
/// A negative amount is taken away.
void AddCurrency(const CurrencyItem& item, bool updateBar);
/// How much is missing to pay the amount; 0 when the player has enough.
int NeedMoreMoney(const CurrencyItem& item);
int NeedMoreMoney(int money, CurrencyTypes type);
void ClearAllCurrency();
void SyncAllCurrencyBarBalance();

/// Both throw `std::out_of_range`, because only three biomes have a token.
CurrencyTypes GetCurrencyTypeByBiome(BiomeType biome);
BiomeType GetBiomeByCurrencyType(CurrencyTypes type);

}  // namespace Quarn::GameCurrency::CurrencyManager

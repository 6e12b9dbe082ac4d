#pragma once

#include "data/currency/currency_item.h"
#include "engine/reactive/observable.h"

namespace Quarn::GameCurrency {

/// The live balance of one currency, and the bar balance: what the currency bars show, which trails the real one while
/// a reward is counted up.
class Currency {
public:
    explicit Currency(CurrencyTypes type, int value = 0) : _type(type), _balance(value), _barBalance(value) {}

    /// Raised with the new balance after each request for a different one.
    Engine::Event<int> OnValueChanged;

    CurrencyTypes CurrencyType() const { return _type; }
    const Engine::Observable<int>& Balance() const { return _balance; }
    const Engine::Observable<int>& VisualBalanceChangeAsObservable() const { return _barBalance; }
    CurrencyItem BalanceItem() const { return {_balance.Value(), _type}; }
    CurrencyItem BarBalanceItem() const { return {_barBalance.Value(), _type}; }

    /// The balance stops at 0.
    void SetBalance(int balance, bool updateVisualBalance);
    /// The bar stops at the real balance.
    void SetVisualBalance(int balance);
    void IncrementVisualBalance(int increment) { SetVisualBalance(_barBalance.Value() + increment); }
    void SyncBarBalance() { _barBalance.Set(_balance.Value()); }

    std::string ToString() const { return BalanceItem().ToString(); }

private:
    CurrencyTypes _type;
    Engine::Observable<int> _balance;
    Engine::Observable<int> _barBalance;
};

}  // namespace Quarn::GameCurrency

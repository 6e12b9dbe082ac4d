/*
 * Sets a currency's real and bar balances, limiting each value before it is stored.
 */
#include "data/currency/currency.h"

#include "engine/base/format.h"
#include "engine/base/log.h"

using namespace Engine;

namespace Quarn::GameCurrency {

void Currency::SetBalance(int balance, bool updateVisualBalance) {
    if (balance != _balance.Value()) {
        _balance.Set(std::max(balance, 0));
        OnValueChanged.Raise(_balance.Value());
    }
    // Must follow the Set above, because the bar copies the real balance.
    if (updateVisualBalance) SyncBarBalance();
}

void Currency::SetVisualBalance(int balance) {
    if (balance == _barBalance.Value()) return;
    if (balance > _balance.Value()) {
        Log::Warning(Format("{0} Real Balance is lesser(?) than visual balance. Ignoring and syncing", _type));
    }
    // At a real balance of 100, a request for 130 becomes 100.
    _barBalance.Set(std::min(balance, _balance.Value()));
}

}  // namespace Quarn::GameCurrency

#pragma once

#include <string>

#include "data/currency/currency_item.h"
#include "data/tables/table_rows.h"

namespace Quarn {

/// One advert offer in the current period.
struct AdSaleState {
    /// Of its `adConfig` row.
    int ID = 0;
    /// The adverts watched for it.
    int WatchTime = 0;

    const Corvane::Excel2Json::Export::TableAdConfig& GetTable() const;
    bool IsLocked() const;
    bool IsComplete() const;
    /// `totalWatchTimes` counts the period's adverts of all offers.
    bool CanWatch(int totalWatchTimes) const;
    /// Throws for a row that gives nothing.
    GameCurrency::CurrencyItem GetReward() const;
};

/// One of the day's sales.
struct DailySaleItemState {
    /// Of its `dailySaleItem` row.
    int ID = 0;
    /// These two are for a sale of cards.
    std::string PartId;
    int PartCount = 0;
    /// Of its `dailyCost` row.
    int CostId = 0;
    /// The cards that were bought.
    int BuyCardCount = 0;
    bool IsBuy = false;

    const Corvane::Excel2Json::Export::TableDailySaleItem& GetTable() const;
    Corvane::Excel2Json::Export::EnumDailyRewardType GetRewardType() const;
    /// Before it is bought, no more than the part can still take.
    int GetCardCount() const;
    GameCurrency::CurrencyItem CalculateCost() const;
    bool IsFree() const { return CalculateCost().Price() <= 0; }
    /// Bought already, or without a card to give.
    bool IsLockedBuy() const;
};

}  // namespace Quarn

#pragma once

#include <string>

#include "data/currency/currency_item.h"

namespace Quarn::Data::DataItem {

/// An exchange of crystals for coins or keycards, as the shop puts it to the player.
struct CurrencyExchangeDataItem {
    /// The name of the `exchangeProduct` row.
    std::string ID;
    /// What the player gets.
    Quarn::GameCurrency::CurrencyItem GameCurrency;
    /// What the player pays.
    Quarn::GameCurrency::CurrencyItem BuyCurrency;
    /// The question that asks for confirmation.
    std::string Title;
    /// A sprite's name.
    std::string Icon;
    float SortPosition = 0;

    std::string LocalizationName() const { return ID; }
    std::string LocalizationCodeAnnotation() const { return "EXCHANGE_SHORT_DESCR_" + ID; }
    std::string LocalizationCodeFullAnnotation() const { return "EXCHANGE_LONG_DESCR_" + ID; }
};

}  // namespace Quarn::Data::DataItem

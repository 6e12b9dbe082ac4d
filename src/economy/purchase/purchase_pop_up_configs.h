#pragma once

#include <string>

#include "data/catalogue/currency_exchange_data_item.h"
#include "data/currency/currency_item.h"
#include "data/offers/sale_states.h"
#include "data/reward_windows/base_window_config.h"

namespace Quarn::UI {

/// Confirms a pack of coins or keycards bought with crystals.
class PopUpApplyBuyCoinsConfig : public BaseWindowConfig {
public:
    Data::DataItem::CurrencyExchangeDataItem CurrencyDataItem;
};

/// Confirms one of the day's sales.
class PopUpApplyBuyDailyConfig : public BaseWindowConfig {
public:
    DailySaleItemState State;
};

/// Confirms a part pack bought with keycards.
class PopUpBuyPackConfig : public BaseWindowConfig {
public:
    /// Of one box.
    GameCurrency::CurrencyItem Price;
    std::string Header;
    /// Its `partPack` row.
    int PartPackID = 0;
};

}  // namespace Quarn::UI

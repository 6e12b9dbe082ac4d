#pragma once

#include <vector>

#include "core/time/ntp.h"
#include "data/prefs/player_prefs.h"
#include "economy/sales/daily_sales_save_data.h"

/// Helpers for tests of the day's sales, for any fixture with the shipped data and a player.
namespace Testing::DailySales {

/// Rows of the shipped tables that the tests name.
inline constexpr int kCoins40 = 1;
inline constexpr int kKeycards4 = 4;
inline constexpr int kCommon10 = 6;
inline constexpr int kFree = 1;
inline constexpr int kCoins250 = 3;
/// Eight coins a common card.
inline constexpr int kCardsForCoins = 4;
inline constexpr int kCommonCardPrice = 8;
inline constexpr char kCommonPart[] = "part_terra_frame_beam";

/// Stores a day begun now with these sales, for the manager to load at its first use in the run.
inline void StoreDay(std::vector<Quarn::DailySalesItemData> sales) {
    Quarn::DailySalesSaveData day;
    day.StartTimeStamp = static_cast<std::int64_t>(NTP::Instance().NowTimeStamp());
    day.SaleItems = std::move(sales);
    Quarn::StringPlayerPref::Set(Quarn::StringPrefKey::daily_sales_save_data, day.ToJson(), true);
}

/// A free pack of 40 coins, ten common cards for coins, and four keycards for 250 coins.
inline void StoreUsualDay() {
    StoreDay({{.ID = kCoins40, .CostId = kFree},
              {.ID = kCommon10, .PartId = kCommonPart, .PartCount = 10, .CostId = kCardsForCoins},
              {.ID = kKeycards4, .CostId = kCoins250}});
}

inline std::optional<Quarn::DailySalesSaveData> StoredDay() {
    return Quarn::DailySalesSaveData::FromJson(
        Quarn::StringPlayerPref::Get(Quarn::StringPrefKey::daily_sales_save_data));
}

}  // namespace Testing::DailySales

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn {

/// One sale of a day's period as it is stored.
struct DailySalesItemData {
    /// Of its `dailySaleItem` row.
    int ID = 0;
    /// Empty for a sale of currency.
    std::string PartId;
    /// The cards offered; 0 for currency.
    int PartCount = 0;
    /// Of its `dailyCost` row.
    int CostId = 0;
    /// The cards received when it was bought.
    int BuyCount = 0;
    bool IsBuy = false;

    bool operator==(const DailySalesItemData&) const = default;
};

/// The stored day of sales: when it began on the network clock, in whole seconds since 1970, and its sales in the order
/// of their group's rows.
struct DailySalesSaveData {
    std::int64_t StartTimeStamp = 0;
    std::vector<DailySalesItemData> SaleItems;

    std::string ToJson() const;
    /// Nothing for a text that is not such a document, or that names a sale, a price or a part that the tables and the
    /// catalogue do not know, so that the shop never meets one.
    static std::optional<DailySalesSaveData> FromJson(std::string_view text);

    bool operator==(const DailySalesSaveData&) const = default;
};

}  // namespace Quarn

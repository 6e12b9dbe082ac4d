#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn {

/// One period of the advert offers as it is saved: the offers in display order, and the adverts watched for each.
struct AdSaleSaveData {
    /// The network clock's seconds since 1970 at the draw, truncated.
    std::int64_t StartTimeStamp = 0;
    /// Rows of the advert-offer table.
    std::vector<int> AdID;
    /// One for each entry of `AdID`.
    std::vector<int> WatchTimes;

    /// The document's text, its members in the order above.
    std::string ToJson() const;
    /// Nothing for a text that is not such a document, whose lists differ in length, that names an offer twice or one
    /// that the design tables do not hold, or that counts a negative number of adverts: the manager then draws a new
    /// period rather than fail each time the shop opens.
    static std::optional<AdSaleSaveData> FromJson(std::string_view text);
};

}  // namespace Quarn

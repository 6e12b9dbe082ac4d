#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/table_rows.h"

namespace Quarn {

/// The gift codes that the publisher's server lists, in the form of a design table.
struct TableListGiftList {
    std::vector<Corvane::Excel2Json::Export::TableGiftList> Data;

    /// Nothing for a text that is not such a document. Within one, an item of an unknown kind, currency or part, or
    /// with a count below 1, is left out with a warning, and its code keeps its other items.
    static std::optional<TableListGiftList> Parse(std::string_view text);
};

}  // namespace Quarn

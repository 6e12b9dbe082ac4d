/*
 * Turns a period of sales into JSON and back. ToJson writes every field, and FromJson first checks
 * the document's shape and then passes each sale to IsKnown, which looks it up in the tables and
 * the part catalogue. One bad sale rejects the whole document, which SavedPeriod::Read then
 * handles as damaged.
 */
#include "economy/sales/daily_sales_save_data.h"

#include <nlohmann/json.hpp>

#include "data/catalogue/rover_parts_manager.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/json_numbers.h"

namespace Quarn {
namespace {

using Json = nlohmann::ordered_json;
using Engine::JsonNumbers::Whole;
using Tables::EnumDailyRewardType;

// The ids are tested first, so that the lookup of the row below has one to find.
bool IsKnown(const DailySalesItemData& item) {
    const auto& tables = Tables::TableHelper::AllTables();
    if (!tables.dailySaleItem.Has(Tables::kIdColumn, item.ID) ||
        !tables.dailyCost.Has(Tables::kIdColumn, item.CostId)) {
        return false;
    }
    const auto* type = tables.FindTableDailySaleItemById(item.ID).ReawrdTypeRow();
    if (!type) return false;
    const int kind = type->Id;
    if (kind < static_cast<int>(EnumDailyRewardType::coin) || kind > static_cast<int>(EnumDailyRewardType::card)) {
        return false;
    }
    // Currency sales pass here without a look at their part fields. A card sale needs a part in
    // the catalogue and no negative counts, so a PartCount of -1 is refused.
    if (static_cast<EnumDailyRewardType>(kind) != EnumDailyRewardType::card) return true;
    return item.PartCount >= 0 && item.BuyCount >= 0 && Data::RoverPartsManager::Instance().GetPartByID(item.PartId);
}

}  // namespace

std::string DailySalesSaveData::ToJson() const {
    Json items = Json::array();
    for (const DailySalesItemData& item : SaleItems) {
        Json entry;
        entry["ID"] = item.ID;
        // An empty part id is stored as null, which FromJson turns back into an empty string.
        entry["PartId"] = item.PartId.empty() ? Json(nullptr) : Json(item.PartId);
        entry["PartCount"] = item.PartCount;
        entry["CostId"] = item.CostId;
        entry["BuyCount"] = item.BuyCount;
        entry["IsBuy"] = item.IsBuy;
        items.push_back(std::move(entry));
    }
    Json document;
    document["StartTimeStamp"] = StartTimeStamp;
    document["SaleItems"] = std::move(items);
    return document.dump();
}

std::optional<DailySalesSaveData> DailySalesSaveData::FromJson(std::string_view text) {
    // With exceptions turned off, a text that is not JSON gives a discarded value, which is no
    // object. A valid text such as `[1]` fails the same test.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    DailySalesSaveData data;
    try {
        data.StartTimeStamp = Whole<std::int64_t>(document.at("StartTimeStamp"));
        // A missing list counts as empty, so such a document loads as a period without sales.
        // Inside an entry ID and CostId are required, and the other fields fall back to their
        // defaults.
        for (const Json& entry : document.value("SaleItems", Json::array())) {
            DailySalesItemData item;
            item.ID = Whole<int>(entry.at("ID"));
            const Json& part = entry.value("PartId", Json(nullptr));
            if (!part.is_null()) item.PartId = part.get<std::string>();
            item.PartCount = Whole<int>(entry.value("PartCount", Json(0)));
            item.CostId = Whole<int>(entry.at("CostId"));
            item.BuyCount = Whole<int>(entry.value("BuyCount", Json(0)));
            item.IsBuy = entry.value("IsBuy", false);
            data.SaleItems.push_back(std::move(item));
        }
    } catch (const Json::exception&) {
        // Reached when a required field is missing or a value has the wrong JSON type.
        return std::nullopt;
    }
    for (const DailySalesItemData& item : data.SaleItems) {
        if (!IsKnown(item)) return std::nullopt;
    }
    return data;
}

}  // namespace Quarn

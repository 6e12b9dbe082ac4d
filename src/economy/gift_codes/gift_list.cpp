/*
 * Turns the downloaded JSON text into the rows that the code check searches. Parse rejects the
 * whole text when its structure is wrong, but drops single items that IsGrantable refuses, so the
 * rows it returns hold only goods that the game can give.
 */
#include "economy/gift_codes/gift_list.h"

#include <nlohmann/json.hpp>

#include "data/catalogue/rover_parts_manager.h"
#include "engine/base/json_numbers.h"
#include "engine/base/log.h"

namespace Quarn {
namespace {

using Json = nlohmann::json;
using Corvane::Excel2Json::Export::TableGiftList;
using Corvane::Excel2Json::Export::TableItemGiftItem;

bool IsGrantable(const TableItemGiftItem& item) {
    if (item.Count <= 0) return false;
    if (item.ItemType == "res")
        return item.ItemName == "coin" || item.ItemName == "crystal" || item.ItemName == "keycard";
    // A part must be in the game's catalogue, so a misspelt or unknown ID is refused here, before
    // any grant.
    if (item.ItemType == "part") return Data::RoverPartsManager::Instance().GetPartByID(item.ItemName) != nullptr;
    return false;
}

}  // namespace

std::optional<TableListGiftList> TableListGiftList::Parse(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // below. That test and `contains` must come first, as reading a missing key of a constant
    // object is undefined.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("Data") || !document["Data"].is_array()) return std::nullopt;
    TableListGiftList list;
    try {
        for (const Json& entry : document["Data"]) {
            TableGiftList row;
            row.Code = entry.at("Code").get<std::string>();
            // A row without "GiftItem" is kept with no items, while a missing "Code" throws and
            // rejects the whole list.
            for (const Json& gift : entry.value("GiftItem", Json::array())) {
                TableItemGiftItem item{gift.at("ItemType").get<std::string>(), gift.at("ItemName").get<std::string>(),
                                       Engine::JsonNumbers::Whole<int>(gift.at("Count"))};
                // A refused item does not cost the row its others: with coin 100 and crystal 0,
                // the code still gives the coins.
                if (IsGrantable(item)) {
                    row.GiftItem.push_back(std::move(item));
                } else {
                    Engine::Log::Warning("CustomGiftCenter: the code " + row.Code +
                                         " lists an item that cannot be given: " + item.ItemType + " " + item.ItemName +
                                         " " + std::to_string(item.Count));
                }
            }
            list.Data.push_back(std::move(row));
        }
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return list;
}

}  // namespace Quarn

/*
 * Turns one period of advert offers into JSON text and back. `FromJson` reads the members that
 * `ToJson` writes, then checks them against each other and the design tables, so the manager gets
 * either a whole usable period or nothing.
 */
#include "economy/advert_offers/ad_sale_save_data.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/json_numbers.h"

namespace Quarn {
namespace {

using Json = nlohmann::ordered_json;
using Engine::JsonNumbers::Whole;
using Engine::JsonNumbers::Wholes;

}  // namespace

std::string AdSaleSaveData::ToJson() const {
    Json document;
    document["StartTimeStamp"] = StartTimeStamp;
    document["AdID"] = AdID;
    document["WatchTimes"] = WatchTimes;
    return document.dump();
}

std::optional<AdSaleSaveData> AdSaleSaveData::FromJson(std::string_view text) {
    // With exceptions turned off, broken text parses to a discarded value, which is no object and
    // so fails the next test.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    AdSaleSaveData data;
    try {
        // `at` throws for a missing member, so a document without one of the three is refused
        // rather than filled with defaults.
        data.StartTimeStamp = Whole<std::int64_t>(document.at("StartTimeStamp"));
        data.AdID = Wholes<int>(document.at("AdID"));
        data.WatchTimes = Wholes<int>(document.at("WatchTimes"));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    // The lists are paired by index: `AdID` {7, 3} with `WatchTimes` {2, 0} means two adverts for
    // offer 7 and none for offer 3.
    if (data.AdID.size() != data.WatchTimes.size()) return std::nullopt;
    // A set drops repeats, so {7, 7} gives size 1 against 2 and is refused.
    if (std::set(data.AdID.begin(), data.AdID.end()).size() != data.AdID.size()) return std::nullopt;
    const auto& offers = Tables::TableHelper::AllTables().adConfig;
    if (!std::ranges::all_of(data.AdID, [&](int id) { return offers.Has(Tables::kIdColumn, id); })) return std::nullopt;
    if (std::ranges::any_of(data.WatchTimes, [](int count) { return count < 0; })) return std::nullopt;
    return data;
}

}  // namespace Quarn

/*
 * Reads the design tables from one JSON text into typed rows and answers lookups by table, column
 * and key. Build fills all tables, registers them by name and then publishes the set for the
 * current run. GetLink resolves links against that published set, so it works only after a Build.
 * RequireWhatTheGameReads is a separate step that Build does not call; it checks for empty tables,
 * broken links and missing offers.
 */
#include "data/tables/all_tables.h"

#include "data/config/paths.h"
#include "engine/base/format.h"
#include "engine/base/json_reader.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"

using namespace Engine;

namespace Corvane::Excel2Json::Export {
namespace {

// Gives the static GetLink its way to the tables. The shared pointer keeps the last set built
// alive even if the caller of Build lets go of it.
struct LinkTarget {
    std::shared_ptr<const AllTables> tables;
};

// Serves every table whose rows derive from EnumRow, so those tables need no overload of their
// own.
template <class E>
void ReadColumns(const JsonReader& entry, EnumRow<E>& row) {
    entry["EnumName"].Into(row.EnumName);
}

// Here and in the overloads below, the string is the column's name in the JSON. Build reads the
// document without regard to letter case, but the spelling must match.
void ReadColumns(const JsonReader& entry, TableExchangeProduct& row) {
    entry["ExchangeType"].Into(row.ExchangeType);
    entry["Cost"].Into(row.Cost);
    entry["Header"].Into(row.Header);
    entry["Count"].Into(row.Count);
    entry["Icon"].Into(row.Icon);
    entry["Effect"].Into(row.Effect);
}

void ReadColumns(const JsonReader& entry, TableIapProduct& row) {
    entry["IapType"].Into(row.IapType);
    entry["Arg"].Into(row.Arg);
    entry["Arg2"].Into(row.Arg2);
    entry["Arg3"].Into(row.Arg3);
    entry["Arg4"].Into(row.Arg4);
    entry["Lab"].Into(row.Lab);
    entry["ProductId"].Into(row.ProductId);
    entry["Price"].Into(row.Price);
    entry["FakePrice"].Into(row.FakePrice);
    entry["ProductName"].Into(row.ProductName);
    entry["ProductDesc"].Into(row.ProductDesc);
}

void ReadColumns(const JsonReader& entry, TableAdgendaReward& row) {
    entry["Medals50"].Into(row.Medals50);
    entry["Medals100"].Into(row.Medals100);
    entry["Medals150"].Into(row.Medals150);
    entry["Medals200"].Into(row.Medals200);
    entry["Medals250"].Into(row.Medals250);
    entry["Medals300"].Into(row.Medals300);
}

void ReadColumns(const JsonReader& entry, TableAdgendaRewardItem& row) {
    entry["Coins"].Into(row.Coins);
    entry["Keycards"].Into(row.Keycards);
    entry["Crystals"].Into(row.Crystals);
    // The names lie one level deeper than the other columns, in an object of their own.
    entry["Skins"]["Names"].Into(row.Skins.Names);
}

void ReadColumns(const JsonReader& entry, TableAdConfig& row) {
    entry["Priority"].Into(row.Priority);
    entry["Coins"].Into(row.Coins);
    entry["Crystals"].Into(row.Crystals);
    entry["Keycards"].Into(row.Keycards);
    entry["ProgressAd"].Into(row.ProgressAd);
    entry["ProgressNeed"].Into(row.ProgressNeed);
    entry["Max"].Into(row.Max);
}

void ReadColumns(const JsonReader& entry, TablePartPack& row) {
    entry["Location"].Into(row.Location);
    entry["ChestType"].Into(row.ChestType);
    entry["Rarity"].Into(row.Rarity);
    entry["DisplayName"].Into(row.DisplayName);
    entry["Binding"].Into(row.Binding);
    entry["Cost"].Into(row.Cost);
    entry["BoxCount"].Into(row.BoxCount);
    entry["Weightopenedparts"].Into(row.Weightopenedparts);
    entry["Weightclosedparts"].Into(row.Weightclosedparts);
    entry["Weightcontainsparts"].Into(row.Weightcontainsparts);
    entry["Weightotherparts"].Into(row.Weightotherparts);
    entry["Parts"].Into(row.Parts);
}

void ReadColumns(const JsonReader& entry, TableAgenda& row) {
    entry["TaskType"].Into(row.TaskType);
    entry["Location"].Into(row.Location);
    entry["SortNum"].Into(row.SortNum);
    entry["MissionId"].Into(row.MissionId);
    entry["Timer"].Into(row.Timer);
    entry["Medals"].Into(row.Medals);
    entry["Coins"].Into(row.Coins);
    entry["Keycard"].Into(row.Keycard);
    entry["Crystals"].Into(row.Crystals);
}

void ReadColumns(const JsonReader& entry, TableDailySales& row) {
    entry["GroupId"].Into(row.GroupId);
    entry["SaleItem"].Into(row.SaleItem);
    entry["Cost"].Into(row.Cost);
}

void ReadColumns(const JsonReader& entry, TableDailySaleItem& row) {
    // The key is spelled as the table spells it; correcting it here alone would miss the column.
    entry["ReawrdType"].Into(row.ReawrdType);
    entry["Arg1"].Into(row.Arg1);
    entry["Arg2"].Into(row.Arg2);
}

void ReadColumns(const JsonReader& entry, TableDailyCost& row) {
    entry["ResCostType"].Into(row.ResCostType);
    entry["ResCostCount"].Into(row.ResCostCount);
    entry["CommonCostType"].Into(row.CommonCostType);
    entry["CommonPrice"].Into(row.CommonPrice);
    entry["RareCostType"].Into(row.RareCostType);
    entry["RarePrice"].Into(row.RarePrice);
    entry["EpicCostType"].Into(row.EpicCostType);
    entry["EpicPrice"].Into(row.EpicPrice);
}

void ReadColumns(const JsonReader& entry, TableSound& row) {
    // ReadTable supplies Id and Name only to rows derived from NamedRow, while this overload reads
    // the Id itself.
    entry["Id"].Into(row.Id);
    entry["EnumName"].Into(row.EnumName);
    entry["Folder"].Into(row.Folder);
    entry["Clip"].Into(row.Clip);
    entry["Index"].Into(row.Index);
    entry["Preload"].Into(row.Preload);
}

void ReadColumns(const JsonReader& entry, TableGiftList& row) {
    entry["Code"].Into(row.Code);
    // One code can carry several gifts, so each item of the nested list becomes an entry of its
    // own, in the order of the JSON.
    for (const JsonReader& item : entry["GiftItem"].Items()) {
        row.GiftItem.push_back({item["ItemType"].String(), item["ItemName"].String(), item["Count"].Int()});
    }
}

// Appends one row per entry of "Data", in the order of the JSON, so the place in an error message
// is also the place in the source. The overload of ReadColumns is chosen by row type at compile
// time: a new kind of row without one does not compile.
template <class Row>
void ReadTable(const JsonReader& source, Table<Row>& table) {
    for (const JsonReader& entry : source["Data"].Items()) {
        Row& row = table.Data.emplace_back();
        if constexpr (std::derived_from<Row, NamedRow>) {
            entry["Id"].Into(row.Id);
            entry["Name"].Into(row.Name);
        }
        ReadColumns(entry, row);
    }
    // Runs after the loop, when Data has its full set of rows.
    table.ReadKeys(source);
}

/// Throws when a link of the row at `place` in `table` names no row of its target table.
template <class Row, class Follow>
void RequireLinks(const Table<Row>& table, const char* column, Follow follow) {
    for (std::size_t place = 0; place < table.Data.size(); ++place) {
        try {
            // Only the lookup matters and the result is dropped, so a link that comes back null
            // passes. A failed lookup in the third agenda row is reported with a path that ends in
            // ".Data[2].TaskType".
            follow(table.Data[place]);
        } catch (const std::out_of_range& error) {
            throw std::runtime_error(
                Format("the entry \"{0}.Data[{1}].{2}\" names no row: {3}", table.Name(), place, column, error.what()));
        }
    }
}

}  // namespace

// Checks for rows first, then links, then the named offers, and throws at the first failure, so
// one run reports one problem. Call it after Build, since GetLink needs the published set.
void AllTables::RequireWhatTheGameReads() const {
    const AllTables& all = *this;
    const auto requireRows = [](const ITable& table, std::size_t count) {
        if (count == 0) throw std::runtime_error("the entry \"" + table.Name() + ".Data\" holds no row");
    };
    // The fold runs from left to right, so of several empty tables the first in the list below is
    // named.
    const auto each = [&](const auto&... tables) { (requireRows(tables, tables.Data.size()), ...); };
    // The gift codes are the only table that may be empty: a build may have none to give.
    each(all.exchangeProduct, all.exchangeType, all.iapProduct, all.iapType, all.adgendaReward, all.adgendaRewardItem,
         all.adConfig, all.partPack, all.agenda, all.taskType, all.dailySales, all.dailySaleItem, all.dailyRewardType,
         all.dailyCost, all.rarityType, all.currencyType, all.sound);

    RequireLinks(all.exchangeProduct, "ExchangeType", [](const auto& row) { row.ExchangeTypeRow(); });
    RequireLinks(all.iapProduct, "IapType", [](const auto& row) { row.IapTypeRow(); });
    // "Medals" is a label for the gift columns Medals50 to Medals300, which are followed together;
    // the text of the lookup error has to tell them apart.
    RequireLinks(all.adgendaReward, "Medals", [](const auto& row) { row.GiftRows(); });
    RequireLinks(all.agenda, "TaskType", [](const auto& row) { row.TaskTypeRow(); });
    RequireLinks(all.dailySaleItem, "ReawrdType", [](const auto& row) { row.ReawrdTypeRow(); });
    RequireLinks(all.dailySales, "SaleItem", [](const auto& row) {
        row.SaleItemRow();
        row.CostRow();
    });
    // Again one label for several columns: the links for the resource cost and for the common,
    // rare and epic costs.
    RequireLinks(all.dailyCost, "CostType", [](const auto& row) {
        row.ResCostTypeRow();
        row.CommonCostTypeRow();
        row.RareCostTypeRow();
        row.EpicCostTypeRow();
    });
    // The offers that the shop and the star road find by name.
    for (const char* product : {"星级通行证", "首充礼包", "新手限时折扣礼包", "新手限时折扣礼包-原价", "原型礼包"}) {
        // Checked up front because AllTableExtension looks these rows up by the same names when an
        // offer is needed.
        if (!all.iapProduct.Has(kNameColumn, std::string(product))) {
            throw std::runtime_error(Format("the entry \"iapProduct\" has no row named \"{0}\"", product));
        }
    }
}

// Reads every table before any is registered, and publishes the set last. If the text cannot be
// read, the exception leaves before that and links keep resolving against the set built earlier,
// if there is one.
std::shared_ptr<const AllTables> AllTables::Build(std::string_view json) {
    const JsonReader document = JsonReader::Parse(json, Quarn::Paths::tables_json).IgnoringCase();
    const std::shared_ptr<AllTables> all(new AllTables);
    // The database receives the address of each table. The tables are members of the object made
    // above, so those addresses hold for as long as the set lives.
    const auto read = [&](auto&... tables) {
        (ReadTable(document[tables.Name()], tables), ...);
        (all->_database.Add(tables.Name(), &tables), ...);
    };
    // A new table must be added to this list to be filled and found by name, and also to the list
    // in RequireWhatTheGameReads if it may not be empty.
    read(all->exchangeProduct, all->exchangeType, all->iapProduct, all->iapType, all->adgendaReward,
         all->adgendaRewardItem, all->adConfig, all->partPack, all->agenda, all->taskType, all->dailySales,
         all->dailySaleItem, all->dailyRewardType, all->dailyCost, all->giftList, all->rarityType, all->currencyType,
         all->sound);
    // Replaces the set of an earlier Build, so later links lead into the new tables even from rows
    // of the old ones.
    PerRun<LinkTarget>().tables = all;
    return all;
}

// The table is tested first, so an unknown table name gives false without asking for the table.
bool AllTables::HasTableValue(const std::string& table, const std::string& column, const TableKey& key) const {
    return HasTable(table) && GetTable(table).Has(column, key);
}

const ITableValue& AllTables::GetTableValue(const std::string& table, const std::string& column,
                                            const TableKey& key) const {
    return GetTable(table).Get(column, key);
}

// A text key that is empty or only spaces means no link and gives null, whereas a number is always
// looked up. Trimming serves this test alone: a key with a leading space is looked up with that
// space.
const ITableValue* AllTables::GetLink(const std::string& table, const std::string& column, const TableKey& key) {
    const auto& tables = PerRun<LinkTarget>().tables;
    // RequireLinks catches only std::out_of_range, so this error passes through it and is not
    // mistaken for a broken link.
    if (!tables) throw std::logic_error("未构建AllTable实例");
    const std::string* text = std::get_if<std::string>(&key);
    if (text && Trim(*text).empty()) return nullptr;
    return &tables->GetTableValue(table, column, key);
}

}  // namespace Corvane::Excel2Json::Export

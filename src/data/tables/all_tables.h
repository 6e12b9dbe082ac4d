/*
 * Gathers the design tables in one object and offers typed look-ups over them. A `FindTable...`
 * call goes through `Table::ById`, `ByName` or `GetValue` to `ITable::IndexOf`, which turns the
 * key into a position in that table's `Data`, and returns a reference to the row there. `GetTable`
 * reaches a table by its text name through `_database`, for callers that pick the table at run
 * time. The static `GetLink` takes no object, so `Build` must have made a document current before
 * a link is followed.
 */
#pragma once

#include <memory>
#include <string_view>

#include "data/tables/table.h"
#include "engine/base/ordered_map.h"

namespace Corvane::Excel2Json::Export {

/// The design tables: offers, agendas, sales, packs, gift codes and web sounds. The game's own are
/// `TableHelper::AllTables()`. Every look-up throws `std::out_of_range` for an unknown table, column or key.
class AllTables {
public:
    // `_database` holds plain pointers to tables, and a member-wise copy would carry over those
    // same pointers instead of pointing at the copy's own tables. Deleting the copy also rules out
    // an implicit move, so the object stays where it was made.
    AllTables(const AllTables&) = delete;
    AllTables& operator=(const AllTables&) = delete;

    /// Reads the document and makes it the one in which links are looked up. A table without "IntKeys" and
    /// "StringKeys" is indexed here. Throws `Engine::DocumentError`.
    static std::shared_ptr<const AllTables> Build(std::string_view json);
    /// Throws, naming the entry, unless the shipped tables hold what the game reads beyond their rows' kinds: rows in
    /// each table that it draws from, a row for each link, and the offers that it finds by name.
    void RequireWhatTheGameReads() const;

    // The text in braces is the name that `IndexOf` puts in its error for a missing key. The link
    // accessors in table_rows.cpp spell their target tables the same way.
    Table<TableExchangeProduct> exchangeProduct{"exchangeProduct"};
    Table<TableExchangeType> exchangeType{"exchangeType"};
    Table<TableIapProduct> iapProduct{"iapProduct"};
    Table<TableIapType> iapType{"iapType"};
    Table<TableAdgendaReward> adgendaReward{"adgendaReward"};
    Table<TableAdgendaRewardItem> adgendaRewardItem{"adgendaRewardItem"};
    Table<TableAdConfig> adConfig{"adConfig"};
    Table<TablePartPack> partPack{"partPack"};
    Table<TableAgenda> agenda{"agenda"};
    Table<TableTaskType> taskType{"taskType"};
    Table<TableDailySales> dailySales{"dailySales"};
    Table<TableDailySaleItem> dailySaleItem{"dailySaleItem"};
    Table<TableDailyRewardType> dailyRewardType{"dailyRewardType"};
    Table<TableDailyCost> dailyCost{"dailyCost"};
    Table<TableGiftList> giftList{"giftList"};
    Table<TableRarityType> rarityType{"rarityType"};
    Table<TableCurrencyType> currencyType{"currencyType"};
    Table<TableSound> sound{"sound"};

    // The reference points into `exchangeProduct.Data`, so it must not outlive this object. The id
    // is looked up as an `int` key: 7 finds a row filed under the number 7, not one filed under
    // the text "7".
    const TableExchangeProduct& FindTableExchangeProductById(int id) const { return exchangeProduct.ById(id); }
    const TableExchangeProduct& FindTableExchangeProductByName(const std::string& name) const {
        return exchangeProduct.ByName(name);
    }
    const TableExchangeType& FindTableExchangeTypeById(int id) const { return exchangeType.ById(id); }
    const TableExchangeType& FindTableExchangeTypeByName(const std::string& name) const {
        return exchangeType.ByName(name);
    }
    const TableIapProduct& FindTableIapProductById(int id) const { return iapProduct.ById(id); }
    const TableIapProduct& FindTableIapProductByName(const std::string& name) const { return iapProduct.ByName(name); }
    // `EnumIapType` starts at 1, and `Enum()` on the row found is a plain cast of its `Id`, so a
    // row with the id 3 stands for `StarPass`.
    const TableIapType& FindTableIapTypeById(int id) const { return iapType.ById(id); }
    const TableIapType& FindTableIapTypeByName(const std::string& name) const { return iapType.ByName(name); }
    const TableAdgendaReward& FindTableAdgendaRewardById(int id) const { return adgendaReward.ById(id); }
    const TableAdgendaReward& FindTableAdgendaRewardByName(const std::string& name) const {
        return adgendaReward.ByName(name);
    }
    const TableAdgendaRewardItem& FindTableAdgendaRewardItemById(int id) const { return adgendaRewardItem.ById(id); }
    const TableAdgendaRewardItem& FindTableAdgendaRewardItemByName(const std::string& name) const {
        return adgendaRewardItem.ByName(name);
    }
    const TableAdConfig& FindTableAdConfigById(int id) const { return adConfig.ById(id); }
    const TableAdConfig& FindTableAdConfigByName(const std::string& name) const { return adConfig.ByName(name); }
    const TablePartPack& FindTablePartPackById(int id) const { return partPack.ById(id); }
    const TablePartPack& FindTablePartPackByName(const std::string& name) const { return partPack.ByName(name); }
    const TableAgenda& FindTableAgendaById(int id) const { return agenda.ById(id); }
    const TableAgenda& FindTableAgendaByName(const std::string& name) const { return agenda.ByName(name); }
    const TableTaskType& FindTableTaskTypeById(int id) const { return taskType.ById(id); }
    const TableTaskType& FindTableTaskTypeByName(const std::string& name) const { return taskType.ByName(name); }
    const TableDailySales& FindTableDailySalesById(int id) const { return dailySales.ById(id); }
    const TableDailySales& FindTableDailySalesByName(const std::string& name) const { return dailySales.ByName(name); }
    const TableDailySaleItem& FindTableDailySaleItemById(int id) const { return dailySaleItem.ById(id); }
    const TableDailySaleItem& FindTableDailySaleItemByName(const std::string& name) const {
        return dailySaleItem.ByName(name);
    }
    const TableDailyRewardType& FindTableDailyRewardTypeById(int id) const { return dailyRewardType.ById(id); }
    const TableDailyRewardType& FindTableDailyRewardTypeByName(const std::string& name) const {
        return dailyRewardType.ByName(name);
    }
    const TableDailyCost& FindTableDailyCostById(int id) const { return dailyCost.ById(id); }
    const TableDailyCost& FindTableDailyCostByName(const std::string& name) const { return dailyCost.ByName(name); }
    // `Table` has shortcuts for the "id" and "name" columns only, so the code column is passed to
    // `GetValue` directly. The match is exact, including upper and lower case.
    const TableGiftList& FindTableGiftListByCode(const std::string& code) const {
        return giftList.GetValue(kCodeColumn, code);
    }
    // `EnumRarityType` starts at 0, so 0 is an ordinary id here and no sign of a missing value; 2
    // stands for `Epic`.
    const TableRarityType& FindTableRarityTypeById(int id) const { return rarityType.ById(id); }
    const TableRarityType& FindTableRarityTypeByName(const std::string& name) const { return rarityType.ByName(name); }
    const TableCurrencyType& FindTableCurrencyTypeById(int id) const { return currencyType.ById(id); }
    const TableCurrencyType& FindTableCurrencyTypeByName(const std::string& name) const {
        return currencyType.ByName(name);
    }
    const TableSound& FindTableSoundById(int id) const { return sound.ById(id); }

    // An unknown name throws, so ask `HasTable` first when the name may not exist.
    const ITable& GetTable(const std::string& table) const { return *_database.at(table); }
    bool HasTable(const std::string& table) const { return _database.contains(table); }
    bool HasTableValue(const std::string& table, const std::string& column, const TableKey& key) const;
    const ITableValue& GetTableValue(const std::string& table, const std::string& column, const TableKey& key) const;

    /// The row that a link column refers to; null for a blank text.
    static const ITableValue* GetLink(const std::string& table, const std::string& column, const TableKey& key);
    /// The same for several keys. A row that is no `Row` gives null.
    template <class Row = ITableValue, class Key>
    static std::vector<const Row*> GetLink(const std::string& table, const std::string& column,
                                           const std::vector<Key>& keys) {
        // The result keeps the order and length of `keys`, so entry i belongs to key i. With "a",
        // a blank and "b", it has three entries and the middle one is null.
        std::vector<const Row*> rows;
        rows.reserve(keys.size());
        // Wrapping the key in `TableKey` selects the single-key overload, since a `TableKey`
        // cannot match this template's vector parameter. `dynamic_cast` passes a null on as null,
        // so a blank key and a row of another type look alike to the caller; an unknown key throws
        // and no list is returned.
        for (const Key& key : keys) rows.push_back(dynamic_cast<const Row*>(GetLink(table, column, TableKey(key))));
        return rows;
    }

private:
    // Private, so that other code has to obtain its tables from `Build`.
    AllTables() = default;

    // The pointers do not own their tables.
    Engine::OrderedMap<std::string, const ITable*> _database;
};

}  // namespace Corvane::Excel2Json::Export

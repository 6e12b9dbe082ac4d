/*
 * Follows the link columns of the rows into other tables. Each `...Row()` accessor passes its
 * column's text to `Link`, which searches the "name" column through the static
 * `AllTables::GetLink`. Nothing is cached, so each call looks the name up again in the document
 * that is current then.
 */
#include "data/tables/table_rows.h"

#include "data/tables/all_tables.h"

namespace Corvane::Excel2Json::Export {
namespace {

template <class Row>
const Row* Link(const std::string& table, const std::string& name) {
    // `GetLink` returns the base type. The cast also gives null if the row found is of another
    // type than `Row`, so null does not always mean a blank column.
    return dynamic_cast<const Row*>(AllTables::GetLink(table, kNameColumn, name));
}

}  // namespace

// For "Keycard" this gives the row of that name; if its `Id` is 2, its `Enum()` is
// `EnumExchangeType::Keycard`.
const TableExchangeType* TableExchangeProduct::ExchangeTypeRow() const {
    return Link<TableExchangeType>("exchangeType", ExchangeType);
}

const TableIapType* TableIapProduct::IapTypeRow() const {
    return Link<TableIapType>("iapType", IapType);
}

const TableAdgendaRewardItem* TableAdgendaReward::Medals50Row() const {
    return Link<TableAdgendaRewardItem>("adgendaRewardItem", Medals50);
}

const TableAdgendaRewardItem* TableAdgendaReward::Medals100Row() const {
    return Link<TableAdgendaRewardItem>("adgendaRewardItem", Medals100);
}

const TableAdgendaRewardItem* TableAdgendaReward::Medals150Row() const {
    return Link<TableAdgendaRewardItem>("adgendaRewardItem", Medals150);
}

const TableAdgendaRewardItem* TableAdgendaReward::Medals200Row() const {
    return Link<TableAdgendaRewardItem>("adgendaRewardItem", Medals200);
}

const TableAdgendaRewardItem* TableAdgendaReward::Medals250Row() const {
    return Link<TableAdgendaRewardItem>("adgendaRewardItem", Medals250);
}

const TableAdgendaRewardItem* TableAdgendaReward::Medals300Row() const {
    return Link<TableAdgendaRewardItem>("adgendaRewardItem", Medals300);
}

// Entry i is the gift for (i + 1) * 50 medals, so entry 3 is for 200. A blank column stays in the
// list as null to keep that order.
std::vector<const TableAdgendaRewardItem*> TableAdgendaReward::GiftRows() const {
    return {Medals50Row(), Medals100Row(), Medals150Row(), Medals200Row(), Medals250Row(), Medals300Row()};
}

const TableTaskType* TableAgenda::TaskTypeRow() const {
    return Link<TableTaskType>("taskType", TaskType);
}

// The row decides how `Arg1` and `Arg2` are read: id 4 is `card`, the lower ones are currencies.
const TableDailyRewardType* TableDailySaleItem::ReawrdTypeRow() const {
    return Link<TableDailyRewardType>("dailyRewardType", ReawrdType);
}

// Null when the column is blank, so check before reading the currency.
const TableCurrencyType* TableDailyCost::ResCostTypeRow() const {
    return Link<TableCurrencyType>("currencyType", ResCostType);
}

const TableCurrencyType* TableDailyCost::CommonCostTypeRow() const {
    return Link<TableCurrencyType>("currencyType", CommonCostType);
}

const TableCurrencyType* TableDailyCost::RareCostTypeRow() const {
    return Link<TableCurrencyType>("currencyType", RareCostType);
}

const TableCurrencyType* TableDailyCost::EpicCostTypeRow() const {
    return Link<TableCurrencyType>("currencyType", EpicCostType);
}

// From here `ReawrdTypeRow` leads on to the kind of goods.
const TableDailySaleItem* TableDailySales::SaleItemRow() const {
    return Link<TableDailySaleItem>("dailySaleItem", SaleItem);
}

const TableDailyCost* TableDailySales::CostRow() const {
    return Link<TableDailyCost>("dailyCost", Cost);
}

}  // namespace Corvane::Excel2Json::Export

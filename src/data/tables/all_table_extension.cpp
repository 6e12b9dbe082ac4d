/*
 * Turns cells and linked rows of the design tables into the game's enums, and looks up fixed
 * offers by name. Several conversions are plain casts, so the numbers in the tables and the values
 * of the enums must stay in step; a mismatch is not noticed here.
 */
#include "data/tables/all_table_extension.h"

#include "data/tables/table_helper.h"

namespace Quarn::AllTableExtension {

using namespace Tables;

// Arg1 holds the name of a rarity row, and the Id of that row becomes the enum value.
RarityType GetPartRarityType(const TableDailySaleItem& row) {
    return static_cast<RarityType>(TableHelper::AllTables().FindTableRarityTypeByName(row.Arg1).Id);
}

CurrencyTypes ToCurrencyTypes(EnumCurrencyType currency) {
    return static_cast<CurrencyTypes>(currency);
}

TaskTypes ToTaskTypes(const TableAgenda& row) {
    const TableTaskType* type = row.TaskTypeRow();
    // A link can come back null, and without a type there is no value to cast.
    if (!type) throw std::out_of_range("The agenda " + row.Name + " has no task type");
    return static_cast<TaskTypes>(type->Id);
}

std::vector<std::string> GetSkins(const TableAdgendaReward& row) {
    std::vector<std::string> skins;
    for (const TableAdgendaRewardItem* gift : row.GiftRows()) {
        // Null gifts are skipped. Skins keep the order of the gifts, and one named by two gifts
        // appears twice.
        if (gift) skins.insert(skins.end(), gift->Skins.Names.begin(), gift->Skins.Names.end());
    }
    return skins;
}

ChestType GetChestType(const TablePartPack& row) {
    return static_cast<ChestType>(row.ChestType);
}

std::optional<CurrencyTypes> GetExchangedCurrency(const TableExchangeProduct& row) {
    const TableExchangeType* type = row.ExchangeTypeRow();
    if (type && type->Enum() == EnumExchangeType::Coin) return CurrencyTypes::COINS;
    if (type && type->Enum() == EnumExchangeType::Keycard) return CurrencyTypes::KEYCARDS;
    return std::nullopt;
}

// This name and those below must match the product names that AllTables::RequireWhatTheGameReads
// looks for, so a renamed row has to change in both places.
const TableIapProduct& GetStartPassProduct(const AllTables& tables) {
    return tables.FindTableIapProductByName("星级通行证");
}

const TableIapProduct& GetFirstPackProduct(const AllTables& tables) {
    return tables.FindTableIapProductByName("首充礼包");
}

const TableIapProduct& GetNewPeoplePackProduct(const AllTables& tables) {
    return tables.FindTableIapProductByName("新手限时折扣礼包");
}

const TableIapProduct& GetNewPeoplePackProductOriginal(const AllTables& tables) {
    return tables.FindTableIapProductByName("新手限时折扣礼包-原价");
}

const TableIapProduct& GetProtoPackProduct(const AllTables& tables) {
    return tables.FindTableIapProductByName("原型礼包");
}

}  // namespace Quarn::AllTableExtension

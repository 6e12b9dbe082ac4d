#pragma once

#include <optional>

#include "core/kinds/currency_types.h"
#include "core/kinds/part_kinds.h"
#include "data/rewards/chest_type.h"
#include "data/tables/all_tables.h"
#include "engine/base/enum_names.h"

namespace Quarn {

/// What an agenda task asks of the player.
NAMED_ENUM(TaskTypes, EnterGame, CompleteMission, FullHealth, TimeMission);

/// Short for the namespace of the design tables.
namespace Tables = Corvane::Excel2Json::Export;

}  // namespace Quarn

/// Turns rows of the design tables into the game's own types, and finds the rows of the one-time offers.
namespace Quarn::AllTableExtension {

/// The rarity of a card sale.
RarityType GetPartRarityType(const Tables::TableDailySaleItem& row);
CurrencyTypes ToCurrencyTypes(Tables::EnumCurrencyType currency);
TaskTypes ToTaskTypes(const Tables::TableAgenda& row);
/// The pilot skins among all six gifts.
std::vector<std::string> GetSkins(const Tables::TableAdgendaReward& row);
ChestType GetChestType(const Tables::TablePartPack& row);
/// What an exchange gives; nothing unless that is coins or keycards.
std::optional<CurrencyTypes> GetExchangedCurrency(const Tables::TableExchangeProduct& row);

const Tables::TableIapProduct& GetStartPassProduct(const Tables::AllTables& tables);
const Tables::TableIapProduct& GetFirstPackProduct(const Tables::AllTables& tables);
/// The new-player pack during its discount.
const Tables::TableIapProduct& GetNewPeoplePackProduct(const Tables::AllTables& tables);
const Tables::TableIapProduct& GetNewPeoplePackProductOriginal(const Tables::AllTables& tables);
const Tables::TableIapProduct& GetProtoPackProduct(const Tables::AllTables& tables);

}  // namespace Quarn::AllTableExtension

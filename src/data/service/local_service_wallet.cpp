// The wallet, and the purchases that only move currency.

#include <limits>

#include "data/config/game_config.h"
#include "data/id_lists.h"
#include "data/rewards/api_extension.h"
#include "data/service/grant.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/strings.h"
#include "sdk/lumo_sdk_extension.h"

using namespace Engine;
using namespace Lumo;
using Quarn::GameCurrency::CurrencyItem;
using Quarn::GameCurrency::CurrencyTypesExtension::ToID;

namespace Quarn::Backend::LocalService {
namespace {

// Only these currencies are sent as user properties; the resource events in Report have no such
// limit.
constexpr std::pair<CurrencyTypes, ShushuPropertyName> kReportedCurrencies[] = {
    {CurrencyTypes::COINS, ShushuPropertyName::cur_player_coin},
    {CurrencyTypes::CRYSTALS, ShushuPropertyName::cur_player_diamond},
    {CurrencyTypes::KEYCARDS, ShushuPropertyName::cur_player_key},
    {CurrencyTypes::XMAS_BELL, ShushuPropertyName::cur_player_bell},
};

// The sign of the change selects the event and the event carries the size: -30 is sent as
// resources_consume with 30. A change of zero sends no event.
void Report(const SubclassCurrency& change, Reason reason) {
    if (change.count != 0) {
        LumoSdkExtension::DoEventMultiple(
            LumoSdk::Instance(), change.count > 0 ? ShushuEventName::resources_get : ShushuEventName::resources_consume,
            {{ShushuFieldName::resources_type, ToLower(change.ID)},
             {ShushuFieldName::resources_change, std::abs(change.count)},
             {ShushuFieldName::reason, reason}});
    }
    for (const auto& [type, property] : kReportedCurrencies) {
        if (change.ID == ToID(type)) LumoSdkExtension::SetUserProperty(LumoSdk::Instance(), property, change.count);
    }
}

}  // namespace

// Each change by an amount ends here, so a new entry is created on demand and the analytics hear
// of it. With save false the caller must save later.
void ModifyCurrency(const SubclassCurrency& currency, Reason reason, bool save) {
    // Never below zero, as the live balance is not either: a stored debt would be a profile that the next start
    // refuses as damaged.
    int& balance = CreateOrGetCurrency(currency.ID).count;
    // The sum is taken in 64 bits because two ints can overflow before the clamp sees them. A
    // balance of 50 changed by -80 ends at 0, and a sum above the largest int stops there.
    balance = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{balance} + currency.count, 0, std::numeric_limits<int>::max()));
    if (save) Save();
    Report(currency, reason);
}

// Turns a positive price into a negative change and never saves, so several charges and the goods
// they buy can share one save by the caller.
void Charge(const CurrencyItem& price, Reason reason) {
    ModifyCurrency({price.CurrencyType(), -price.Price()}, reason, false);
}

// Overwrites the balance instead of adding to it, stores a negative count as 0, and sends nothing
// to the analytics.
SubclassCurrency SetCurrency(const SubclassCurrency& currency, bool save) {
    CreateOrGetCurrency(currency.ID).count = std::max(currency.count, 0);
    if (save) Save();
    return currency;
}

SubclassCurrency SetCurrency(const CurrencyItem& currency) {
    return SetCurrency(APIExtension::ToSubclassCurrencies(currency), true);
}

// A currency seen for the first time gets an entry of 0. The reference points into the wallet's
// vector, so adding another currency can end it.
SubclassCurrency& CreateOrGetCurrency(const std::string& id) {
    SubclassCurrency* entry = IdLists::FindById(ProfileService().wallet, id);
    return entry ? *entry : ProfileService().wallet.emplace_back(id, 0);
}

SubclassCurrency& CreateOrGetCurrency(CurrencyTypes type) {
    return CreateOrGetCurrency(ToID(type));
}

// Goods are worked out before the transaction starts. A product with a cost of 20 and a count of
// 500 coins takes 20 crystals and adds 500 coins.
ProfileRequest ProfileExchangeCurrency(const std::string& tableName) {
    const auto& product = Tables::TableHelper::AllTables().FindTableExchangeProductByName(tableName);
    Amounts goods;
    if (const auto type = AllTableExtension::GetExchangedCurrency(product)) goods.emplace_back(product.Count, *type);

    const Transaction whole;
    Charge({product.Cost, CurrencyTypes::CRYSTALS}, Reason::exchanged_coin_cost);
    // Grant saves the profile, and with it the charge above, which was not saved by itself.
    Grant(CurrencyReward(goods), Reason::exchanged_coin_reward);
    return Answer();
}

void CrystalRefuelEnergy() {
    Charge(GameConfig::REFUEL_ENERGY_COST_CRYSTALS, Reason::crystal_refuel_energy_cost);
    // Charge leaves the new balance unsaved, so it is stored here.
    Save();
}

ProfileRequest ProfileUseCheckpoint() {
    Charge(kCheckpointPrice, Reason::unknown);
    Save();
    return Answer();
}

ProfileRequest ProfileUseRefuel() {
    return Answer();
}

}  // namespace Quarn::Backend::LocalService

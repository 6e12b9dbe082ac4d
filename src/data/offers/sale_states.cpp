/*
 * Works out what an advert offer or a daily sale gives, what it costs and whether it is still
 * open. The states hold little more than IDs and progress; the rest is looked up in the design
 * tables on each call, so an ID without a usable row fails here. For a sale of cards, the price
 * and the lock both follow from `GetCardCount`, which depends on what the part can still take.
 */
#include "data/offers/sale_states.h"

#include "data/service/local_service.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/format.h"

using Quarn::GameCurrency::CurrencyItem;

namespace Quarn {

using namespace Tables;

namespace {

CurrencyItem PriceIn(const TableCurrencyType* currency, int amount, const TableDailyCost& cost) {
    // The currency is a reference to another table's row and is null when that row is missing; the
    // error names the cost row to look at.
    if (!currency) throw std::out_of_range("The daily cost " + cost.Name + " lacks a currency");
    return {amount, AllTableExtension::ToCurrencyTypes(currency->Enum())};
}

CurrencyItem PriceOfOneCard(const TableDailyCost& cost, RarityType rarity) {
    switch (rarity) {
        case RarityType::Common: return PriceIn(cost.CommonCostTypeRow(), cost.CommonPrice, cost);
        case RarityType::Rare: return PriceIn(cost.RareCostTypeRow(), cost.RarePrice, cost);
        // Any rarity besides common and rare is priced as epic.
        default: return PriceIn(cost.EpicCostTypeRow(), cost.EpicPrice, cost);
    }
}

}  // namespace

const TableAdConfig& AdSaleState::GetTable() const {
    return TableHelper::AllTables().FindTableAdConfigById(ID);
}

bool AdSaleState::IsLocked() const {
    // A negative `Max` means no limit, and 0 locks the offer from the start.
    return GetTable().Max >= 0 && WatchTime >= GetTable().Max;
}

bool AdSaleState::IsComplete() const {
    // Differs from `IsLocked` at a `Max` of 0, which is locked but never complete. With a `Max` of
    // 3, both turn true at the third advert.
    return GetTable().Max > 0 && WatchTime >= GetTable().Max;
}

bool AdSaleState::CanWatch(int totalWatchTimes) const {
    const TableAdConfig& row = GetTable();
    return !IsLocked() && (!row.ProgressAd || totalWatchTimes >= row.ProgressNeed);
}

CurrencyItem AdSaleState::GetReward() const {
    const TableAdConfig& row = GetTable();
    // A row yields one currency, the first positive one in this order: with 10 crystals and 500
    // coins it gives the crystals.
    if (row.Crystals > 0) return {row.Crystals, CurrencyTypes::CRYSTALS};
    if (row.Coins > 0) return {row.Coins, CurrencyTypes::COINS};
    if (row.Keycards > 0) return {row.Keycards, CurrencyTypes::KEYCARDS};
    throw std::invalid_argument("解析奖励失败!:" + row.Name);
}

const TableDailySaleItem& DailySaleItemState::GetTable() const {
    return TableHelper::AllTables().FindTableDailySaleItemById(ID);
}

EnumDailyRewardType DailySaleItemState::GetRewardType() const {
    const TableDailyRewardType* type = GetTable().ReawrdTypeRow();
    if (!type) throw std::out_of_range("The daily sale " + GetTable().Name + " has no reward type");
    return type->Enum();
}

int DailySaleItemState::GetCardCount() const {
    // Buying changes how many cards the part can still take, so a finished sale reports the
    // recorded number instead of computing it again.
    if (IsBuy) return BuyCardCount;
    return PartCount <= 0 ? 0 : std::min(PartCount, Backend::LocalService::GetRemainCount(PartId));
}

CurrencyItem DailySaleItemState::CalculateCost() const {
    const TableDailyCost& cost = TableHelper::AllTables().FindTableDailyCostById(CostId);
    const EnumDailyRewardType type = GetRewardType();
    switch (type) {
        case EnumDailyRewardType::coin:
        case EnumDailyRewardType::keycard:
        case EnumDailyRewardType::crystal: return PriceIn(cost.ResCostTypeRow(), cost.ResCostCount, cost);
        case EnumDailyRewardType::card:
            // The row prices a single card, while the currencies above have one price for the
            // whole sale. If 10 cards are offered and the part can take 4, four are charged.
            return PriceOfOneCard(cost, AllTableExtension::GetPartRarityType(GetTable())) * GetCardCount();
    }
    throw std::invalid_argument(Engine::Format("未处理的类型:{0}", static_cast<int>(type)));
}

bool DailySaleItemState::IsLockedBuy() const {
    // Sales of currency are locked by the purchase alone; the card count has no meaning for them.
    return IsBuy || (GetRewardType() == EnumDailyRewardType::card && GetCardCount() <= 0);
}

}  // namespace Quarn

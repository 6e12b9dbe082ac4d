/*
 * Draws, stores and sells the shop's daily sales. At the start CreateOrLoadData takes the stored
 * period or, if there is none or its time is up, a new draw from ResetDailySales, which chooses
 * one group and fills its card sales through PickPart. GetStates and GetSate hand out copies of
 * `_saveData`; Buy marks the sale in it, then brings the live progress up to date and raises
 * Updated. While the game runs, a finished period is replaced only when TryRest is called.
 */
#include "economy/sales/daily_sales_manager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/game_config.h"
#include "data/currency/currency_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/api_extension.h"
#include "data/service/local_service.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "economy/period_clock.h"
#include "economy/saved_period.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {
namespace {

using PeriodClock::NowTimeStamp;

namespace LocalService = Backend::LocalService;
using Tables::EnumDailyRewardType;
using Tables::TableDailySales;

// Must use the same key as the read in CreateOrLoadData.
void Write(const DailySalesSaveData& data) {
    StringPlayerPref::Set(StringPrefKey::daily_sales_save_data, data.ToJson(), true);
}

// Thrown for a reward type that ResetDailySales has no case for. The exception leaves before the
// new period is assigned, so `_saveData` stays as it was.
[[noreturn]] void Unhandled(int type) {
    throw std::invalid_argument(Engine::Format("未处理的类型:{0}", type));
}

/// A part of the rarity on a planet reached, not yet offered today, the ones that can still take cards first.
const Data::DataItem::RoverPartDataItem* PickPart(RarityType rarity, const std::set<std::string>& chosen) {
    auto& progress = Data::CoreData::BasicUserProgress();
    std::vector<const Data::DataItem::RoverPartDataItem*> candidates;
    for (const auto& [biome, location] : DailySalesManager::Biomes()) {
        if (!progress.IsLocationUnlocked(Data::GameLocationsManager::Instance().GetGameItemByID(location))) continue;
        for (const auto* part : Data::RoverPartsManager::Instance().GetAllPartsByBiome(biome)) {
            if (part->PartCategory() == RoverPartCategories::Package || part->Rarity() != rarity) continue;
            if (!chosen.contains(part->ID())) candidates.push_back(part);
        }
    }
    Engine::Random().Shuffle(candidates);
    // The partition is stable, so the shuffled order survives within both halves and the front is
    // a random choice. If the shuffle gives A, B, C and A can take no more cards, the order
    // becomes B, C, A and B is picked. A full part is offered only when every candidate is full.
    std::ranges::stable_partition(candidates,
                                  [](const auto* part) { return LocalService::GetRemainCount(part->ID()) > 0; });
    return candidates.empty() ? nullptr : candidates.front();
}

}  // namespace

// Built once at the first call. The order has no effect on the choice, because PickPart shuffles
// what it collects.
const std::vector<std::pair<BiomeType, std::string>>& DailySalesManager::Biomes() {
    static const std::vector<std::pair<BiomeType, std::string>> biomes{{BiomeType::Terra, "l1"},
                                                                       {BiomeType::Sand, "l2"},
                                                                       {BiomeType::Cave, "l3"},
                                                                       {BiomeType::Ice, "l4"},
                                                                       {BiomeType::Acid, "l5"}};
    return biomes;
}

void DailySalesManager::Init() {
    Owner().KeepAcrossScenes();
    CreateOrLoadData();
}

void DailySalesManager::CreateOrLoadData() {
    std::optional<DailySalesSaveData> loaded =
        SavedPeriod::Read(StringPrefKey::daily_sales_save_data, "DailySalesManager", DailySalesSaveData::FromJson);
    // An empty result covers both a new player and a damaged document without a readable backup.
    // Either way, as with a period that has run out, the new draw is stored at once, so a restart
    // finds the same sales.
    if (!loaded || GetCountDown(*loaded) <= 0) {
        _saveData = ResetDailySales();
        Write(_saveData);
        return;
    }
    // A start later than now would give a countdown longer than a whole period. The document is
    // written again only if the start was changed.
    if (PeriodClock::PullStartBackToNow(loaded->StartTimeStamp)) Write(*loaded);
    _saveData = *loaded;
}

float DailySalesManager::GetCountDown(const DailySalesSaveData& data) {
    // The sum is done in double because a float near 1.7 billion can only step by 128 seconds.
    // Only the small difference is narrowed: 100 seconds after the start, the reset time less 100
    // is left.
    const double left = static_cast<double>(data.StartTimeStamp) - NowTimeStamp() +
                        static_cast<double>(GameConfig::DAILY_SALE_RESET_TIME);
    return std::max(0.0f, static_cast<float>(left));
}

// Filled once, at the first call, with pointers into the table, so the table's rows must stay
// where they are. Rows with the group ids 3, 1, 3 give the order 3, 1, and group 3 holds two rows.
const std::map<int, std::vector<const TableDailySales*>>& DailySalesManager::Groups() {
    if (_group.empty()) {
        for (const TableDailySales& row : Tables::TableHelper::AllTables().dailySales.Data) {
            if (!_group.contains(row.GroupId)) _groupOrder.push_back(row.GroupId);
            _group[row.GroupId].push_back(&row);
        }
    }
    return _group;
}

DailySalesSaveData DailySalesManager::ResetDailySales() {
    DailySalesSaveData data;
    data.StartTimeStamp = PeriodClock::WholeSecondsNow();
    // This call also fills `_groupOrder`, so it has to come before the test for an empty table
    // below.
    const auto& groups = Groups();
    if (_groupOrder.empty()) return data;
    // Each group has one slot in the order, however many rows it holds. The range has to leave out
    // its upper bound, or the index could pass the end.
    const int group =
        _groupOrder[static_cast<std::size_t>(Engine::Random().Range(0, static_cast<int>(_groupOrder.size())))];
    // Keeps two card sales of one period from offering the same part.
    std::set<std::string> chosen;
    for (const TableDailySales* row : groups.at(group)) {
        const auto* item = row->SaleItemRow();
        const auto* cost = row->CostRow();
        if (!item || !cost) throw std::out_of_range("The daily sale " + row->Name + " lacks its item or its price");
        const auto* type = item->ReawrdTypeRow();
        const int kind = type ? type->Id : 0;
        switch (static_cast<EnumDailyRewardType>(kind)) {
            case EnumDailyRewardType::coin:
            case EnumDailyRewardType::keycard:
            case EnumDailyRewardType::crystal:
                data.SaleItems.push_back({.ID = item->Id, .PartId = {}, .PartCount = 0, .CostId = cost->Id});
                break;
            case EnumDailyRewardType::card: {
                const RarityType rarity = AllTableExtension::GetPartRarityType(*item);
                const int count = std::stoi(item->Arg2);
                const auto* part = PickPart(rarity, chosen);
                // This leaves the switch, not the loop: the sale is dropped and the period has one
                // fewer, while the group's other rows are still drawn.
                if (!part) break;
                chosen.insert(part->ID());
                data.SaleItems.push_back(
                    {.ID = item->Id, .PartId = part->ID(), .PartCount = count, .CostId = cost->Id});
                break;
            }
            default: Unhandled(kind);
        }
    }
    return data;
}

// The values are given by position, so their order must match the fields of DailySaleItemState.
std::vector<DailySaleItemState> DailySalesManager::GetStates() const {
    std::vector<DailySaleItemState> states;
    states.reserve(_saveData.SaleItems.size());
    for (const DailySalesItemData& item : _saveData.SaleItems) {
        states.push_back({item.ID, item.PartId, item.PartCount, item.CostId, item.BuyCount, item.IsBuy});
    }
    return states;
}

DailySaleItemState DailySalesManager::GetSate(int id) const {
    for (const DailySaleItemState& state : GetStates()) {
        if (state.ID == id) return state;
    }
    return {};
}

void DailySalesManager::Buy(int id) {
    const DailySaleItemState state = GetSate(id);
    if (state.ID == 0 || state.IsLockedBuy()) return;
    // Takes the first entry with the id, as GetSate does, so the state that was tested and the
    // entry that is marked are the same sale.
    const auto sale = std::ranges::find(_saveData.SaleItems, id, &DailySalesItemData::ID);
    if (sale == _saveData.SaleItems.end()) throw std::out_of_range("找不到匹配项");
    // Priced before the goods change what the part can still take.
    const GameCurrency::CurrencyItem cost = state.CalculateCost();
    // Needed by the catch below, because the sale is marked in memory before the write, and the
    // write may still fail.
    const DailySalesSaveData before = _saveData;
    Backend::ProfileAndRewardResponse answer;
    try {
        // The mark, the price and the goods reach the disk together, or none of them.
        const LocalService::Transaction whole;
        int cardCount = 0;
        answer = LocalService::BuyDailySalesProduct(state, cardCount);
        sale->IsBuy = true;
        sale->BuyCount = cardCount;
        Write(_saveData);
    } catch (...) {
        _saveData = before;
        throw;
    }
    // The live balance is lowered only once the service has paid: a purchase that it refuses throws above and must
    // leave the live balance as it leaves the stored one.
    if (!state.IsFree()) GameCurrency::CurrencyManager::AddCurrency({-cost.Price(), cost.CurrencyType()}, true);
    Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(answer, true);
    // Raised after the mark, the balance and the goods are in place, so listeners read the
    // finished purchase.
    Updated.Raise();

    const auto config = APIExtension::ToRewardWindowConfig(answer.Rewards());
    // Without a UI manager the window is left out, but the purchase stands.
    if (const auto ui = UI::UIManager::Find()) ui->OpenWindow(UI::UiWindows::RewardWindow, config, false, true);
}

// Until Buy or Save writes the new period, a restart finds the old one run out and draws again.
void DailySalesManager::TryRest() {
    if (GetCountDown() > 0) return;
    _saveData = ResetDailySales();
    Updated.Raise();
}

void DailySalesManager::Save() {
    Write(_saveData);
}

void DailySalesManager::CheatReset() {
    _saveData = ResetDailySales();
    Save();
    Updated.Raise();
}

}  // namespace Quarn

/*
 * Runs the shop's advert offers from the saved period to the paid reward. `Init` loads or draws
 * the period into `_saveData`, from which states, totals and the countdown are worked out at each
 * call. `WatchAD` plays the advert, and its success callback leads to `ClaimAdReward`, which
 * stores the count, takes the goods from the local service and raises `Updated`. `_isWatching`
 * spans the time between the request and either callback.
 */
#include "economy/advert_offers/ad_sales_manager.h"

#include <algorithm>
#include <cmath>

#include "data/config/game_config.h"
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
#include "sdk/lumo_sdk_extension.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {
namespace {

using PeriodClock::NowTimeStamp;

namespace LocalService = Backend::LocalService;

// Picks the scene named to the advert SDK from the currency the offer pays; a currency without a
// case goes out as `unknown`.
Lumo::VideoScene ReasonOf(CurrencyTypes currency) {
    switch (currency) {
        case CurrencyTypes::COINS: return Lumo::VideoScene::coin;
        case CurrencyTypes::CRYSTALS: return Lumo::VideoScene::crystals;
        case CurrencyTypes::KEYCARDS: return Lumo::VideoScene::keycard;
        default: return Lumo::VideoScene::unknown;
    }
}

}  // namespace

void AdSalesManager::Init() {
    Owner().KeepAcrossScenes();
    CreateOrLoadData();
}

void AdSalesManager::CreateOrLoadData() {
    std::optional<AdSaleSaveData> loaded =
        SavedPeriod::Read(StringPrefKey::ad_sales_save_data, "AdSalesManager", AdSaleSaveData::FromJson);
    // A period that has run out while the game was closed is treated like a missing one. The new
    // draw is written here because `ResetAdSales` itself stores nothing.
    if (!loaded || GetCountDown(*loaded) <= 0) {
        _saveData = ResetAdSales();
        Write(_saveData);
        return;
    }
    if (PeriodClock::PullStartBackToNow(loaded->StartTimeStamp)) Write(*loaded);
    _saveData = *loaded;
}

AdSaleSaveData AdSalesManager::ResetAdSales() {
    std::vector<const Tables::TableAdConfig*> rows;
    for (const auto& row : Tables::TableHelper::AllTables().adConfig.Data) rows.push_back(&row);
    // The sort is ascending and stable: priorities 2, 1, 2 put the second row first and leave the
    // other two in table order.
    std::ranges::stable_sort(rows, {}, &Tables::TableAdConfig::Priority);
    AdSaleSaveData data;
    data.StartTimeStamp = PeriodClock::WholeSecondsNow();
    for (const Tables::TableAdConfig* row : rows) {
        data.AdID.push_back(row->Id);
        // Both lists grow together, which keeps the equal lengths that `FromJson` and the index
        // lookups rely on.
        data.WatchTimes.push_back(0);
    }
    return data;
}

void AdSalesManager::Write(const AdSaleSaveData& data) {
    StringPlayerPref::Set(StringPrefKey::ad_sales_save_data, data.ToJson(), true);
}

void AdSalesManager::Save() {
    Write(_saveData);
}

std::vector<AdSaleState> AdSalesManager::GetStates() const {
    std::vector<AdSaleState> states;
    states.reserve(_saveData.AdID.size());
    for (std::size_t i = 0; i < _saveData.AdID.size(); ++i) {
        states.push_back({_saveData.AdID[i], _saveData.WatchTimes[i]});
    }
    return states;
}

AdSaleState AdSalesManager::GetState(int id) const {
    for (const AdSaleState& state : GetStates()) {
        if (state.ID == id) return state;
    }
    return {};
}

int AdSalesManager::GetTotalWatchTimes() const {
    int total = 0;
    for (const int count : _saveData.WatchTimes) total += count;
    return total;
}

float AdSalesManager::GetCountDown(const AdSaleSaveData& data) {
    // With a start of 1000, a reset time of 600 and a clock at 1450, 150 seconds are left. The sum
    // stays in double because a float near 1.7 billion moves in steps of 128 seconds; only the
    // small difference is narrowed.
    const double left =
        static_cast<double>(data.StartTimeStamp) - NowTimeStamp() + static_cast<double>(GameConfig::AD_SALE_RESET_TIME);
    return std::max(0.0f, static_cast<float>(left));
}

void AdSalesManager::TryRest() {
    // While time is left this does nothing and raises nothing, so it can be called repeatedly.
    if (GetCountDown() > 0) return;
    _saveData = ResetAdSales();
    Updated.Raise();
}

void AdSalesManager::CheatReset() {
    // Unlike `TryRest`, this does not look at the countdown, so counts go back to 0 in the middle
    // of a period.
    _saveData = ResetAdSales();
    Save();
    Updated.Raise();
}

void AdSalesManager::WatchAD(const AdSaleState& state) {
    if (_isWatching || !CanWatch(state)) return;
    Lumo::LumoSdk& sdk = Lumo::LumoSdk::Instance();
    const Lumo::VideoScene reason = ReasonOf(state.GetReward().CurrencyType());
    // Without an advert the facade only shows its toast and answers neither way, so nothing may wait for it.
    if (!sdk.GetVideoFlag()) {
        Lumo::LumoSdkExtension::TryShowVideo(sdk, reason, {});
        return;
    }
    // Set before the call, so that a callback that answers at once still clears it; set
    // afterwards, it would stay true and block later adverts.
    _isWatching = true;
    // The callback outlives this call while `state` is only a reference, so the id is copied and
    // the state looked up again at the claim.
    const int id = state.ID;
    Lumo::LumoSdkExtension::TryShowVideo(
        sdk, reason,
        [id] {
            AdSalesManager& manager = Instance();
            manager._isWatching = false;
            manager.ClaimAdReward(id);
        },
        [] { Instance()._isWatching = false; });
}

void AdSalesManager::ClaimAdReward(int id) {
    const auto entry = std::ranges::find(_saveData.AdID, id);
    if (entry == _saveData.AdID.end()) return;
    const AdSaleState state = GetState(id);
    // Checked again with fresh numbers, since the period may have been redrawn or a count changed
    // while the advert played.
    if (!CanWatch(state)) return;
    // The position in `AdID` selects the counter: id 3 in {7, 3} is at index 1. The reference
    // points into `_saveData`, so `Write` below sees the raised count.
    int& count = _saveData.WatchTimes[static_cast<std::size_t>(entry - _saveData.AdID.begin())];

    const AdSaleSaveData before = _saveData;
    Backend::ProfileAndRewardResponse answer;
    try {
        // A crash between the two would keep the count and lose the goods, or pay an advert twice.
        const LocalService::Transaction whole;
        ++count;
        Write(_saveData);
        // `state` was read before the increment, so the service receives the count as it stood
        // before this advert.
        answer = LocalService::ClaimAdSaleReward(state);
    } catch (...) {
        // Without this a failed write or claim would leave the raised count in memory, and the
        // next save would store it.
        _saveData = before;
        throw;
    }
    // The progress takes the goods before `Updated` is raised, so listeners see the new count and
    // the new balance together.
    Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(answer, true);
    Updated.Raise();

    const auto config = APIExtension::ToRewardWindowConfig(answer.Rewards());
    // Only the menus have windows.
    if (const auto ui = UI::UIManager::Find()) ui->OpenWindow(UI::UiWindows::RewardWindow, config, false, true);
}

}  // namespace Quarn

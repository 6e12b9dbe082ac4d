#pragma once

#include <vector>

#include "core/singletons/mono_singleton.h"
#include "data/offers/sale_states.h"
#include "economy/advert_offers/ad_sale_save_data.h"
#include "engine/reactive/event.h"

namespace Quarn {

/// The shop's advert offers: each row of the advert-offer table pays a small amount of one currency for every rewarded
/// advert watched, up to its `Max` a period of `GameConfig::AD_SALE_RESET_TIME` seconds on the network clock; some
/// open only once the period's adverts of all offers reach their `ProgressNeed`.
///
/// It loads its period at first use and keeps its object across scenes. A claim stores its count and its goods in one
/// flush; a period redrawn while the game runs is stored with the next claim.
class AdSalesManager : public Corvane::MonoSingleton<AdSalesManager> {
public:
    /// One for each offer of the period, in display order.
    std::vector<AdSaleState> GetStates() const;
    /// The first state with that id, or a zero state.
    AdSaleState GetState(int id) const;
    int GetTotalWatchTimes() const;
    /// Not locked, not complete, and its total reached.
    bool CanWatch(const AdSaleState& state) const { return state.CanWatch(GetTotalWatchTimes()); }
    const AdSaleSaveData& SaveData() const { return _saveData; }

    /// Seconds left of the period, never below 0.
    float GetCountDown() const { return GetCountDown(_saveData); }
    static float GetCountDown(const AdSaleSaveData& data);
    bool IsOverTime() const { return GetCountDown() <= 0; }
    /// Draws a new period when this one is over, and raises `Updated`; stores nothing.
    void TryRest();

    /// Plays a rewarded advert for an offer that can be watched, and claims it when the advert has been watched. While
    /// one plays, further asks are ignored, so a double tap pays once.
    void WatchAD(const AdSaleState& state);
    /// One advert's reward of an offer of the period, shown in the reward window. Nothing for an id that is not of the
    /// period or an offer that can no longer be watched.
    void ClaimAdReward(int id);
    void Save();
    void NoticeUpdated() { Updated.Raise(); }
    /// Draws and stores a new period at once, for testers.
    void CheatReset();

    /// After a claim, a redraw and a tester's reset.
    Engine::Event<> Updated;

private:
    void Init() override;
    void CreateOrLoadData();
    /// A new period begun now, every offer at 0. Stores nothing.
    static AdSaleSaveData ResetAdSales();
    static void Write(const AdSaleSaveData& data);

    AdSaleSaveData _saveData;
    bool _isWatching = false;
};

}  // namespace Quarn

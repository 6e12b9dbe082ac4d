#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/mono_singleton.h"
#include "data/catalogue/catalogue_kinds.h"
#include "data/offers/sale_states.h"
#include "economy/sales/daily_sales_save_data.h"
#include "engine/reactive/event.h"

namespace Quarn {

/// The day's sales of the shop: currency and part cards for currency, each to be bought once a period of
/// `GameConfig::DAILY_SALE_RESET_TIME` seconds on the network clock. A period draws one sale group of the daily-sale
/// table at random; a card sale picks a part of its rarity on the planets reached, preferring parts that can still take
/// cards.
///
/// It loads its period at first use and keeps its object across scenes. A purchase stores its mark, its price and its
/// goods in one flush; a period redrawn while the game runs is stored with the next purchase.
class DailySalesManager : public Corvane::MonoSingleton<DailySalesManager> {
public:
    /// The biomes whose parts a card sale may offer, each with the planet that must be reached first.
    static const std::vector<std::pair<BiomeType, std::string>>& Biomes();

    /// One for each sale of the period, in order.
    std::vector<DailySaleItemState> GetStates() const;
    /// The first sale with that id, or a zero state.
    DailySaleItemState GetSate(int id) const;
    const DailySalesSaveData& SaveData() const { return _saveData; }

    /// Takes the price and gives the goods of a sale that can be bought, and shows them in the reward window. Nothing
    /// for one that is sold out or bought. The caller has checked that the player can pay.
    void Buy(int id);

    /// Seconds left of the period, never below 0.
    float GetCountDown() const { return GetCountDown(_saveData); }
    static float GetCountDown(const DailySalesSaveData& data);
    bool IsOverTime() const { return GetCountDown() <= 0; }
    /// Draws a new period when this one is over, and raises `Updated`; stores nothing.
    void TryRest();

    void Save();
    void NoticeUpdated() { Updated.Raise(); }
    /// Draws and stores a new period at once, for testers.
    void CheatReset();

    /// After a purchase, a redraw and a tester's reset.
    Engine::Event<> Updated;

private:
    void Init() override;
    void CreateOrLoadData();
    DailySalesSaveData ResetDailySales();
    const std::map<int, std::vector<const Corvane::Excel2Json::Export::TableDailySales*>>& Groups();

    DailySalesSaveData _saveData;
    /// By group id, the rows of each group in the table's order.
    std::map<int, std::vector<const Corvane::Excel2Json::Export::TableDailySales*>> _group;
    /// The group ids in the order in which the table first names them.
    std::vector<int> _groupOrder;
};

}  // namespace Quarn

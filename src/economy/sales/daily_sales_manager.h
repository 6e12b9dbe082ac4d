#pragma once

#include <vector>

#include "core/singletons/mono_singleton.h"
#include "data/offers/sale_states.h"
#include "engine/reactive/event.h"

namespace Quarn {

/// The day's sales of the shop, each to be bought once a period of `GameConfig::DAILY_SALE_RESET_TIME` seconds on the
/// network clock. It loads its period at first use and keeps its object across scenes.
class DailySalesManager : public Corvane::MonoSingleton<DailySalesManager> {
public:
    /// One for each sale of the period, in order.
    std::vector<DailySaleItemState> GetStates() const;
    /// Seconds left of the period, never below 0.
    float GetCountDown() const;
    bool IsOverTime() const { return GetCountDown() <= 0; }
    /// Draws a new period when this one is over, and raises `Updated`; stores nothing.
    void TryRest();

    /// After a purchase, a redraw and a tester's reset.
    Engine::Event<> Updated;

private:
    void Init() override;
};

}  // namespace Quarn

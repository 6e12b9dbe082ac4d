#pragma once

#include "core/kinds/currency_types.h"
#include "core/port.h"

namespace Engine {
class UiRect;
}

/// What the world needs from the libraries above it.
namespace Quarn {

/// The counters of the top panel, to which collected coins fly.
class ICurrencySlots {
public:
    virtual ~ICurrencySlots() = default;
    /// Null when the panel has no slot for the currency.
    virtual Engine::UiRect* FindSlot(CurrencyTypes currency) = 0;
    /// Stops every running animation of the slot's view container.
    virtual void StopSlotAnimations(CurrencyTypes currency) = 0;
};
inline const Port<ICurrencySlots> CurrencySlotsPort{"CurrencySlots"};

}  // namespace Quarn

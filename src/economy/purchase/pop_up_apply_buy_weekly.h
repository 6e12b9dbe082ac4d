#pragma once

#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// The week's offer, of which this build sells nothing: its button does nothing, and the cross closes it.
class PopUpApplyBuyWeekly final : public BasePopUpApply {
public:
    static void Build(PopUpApplyBuyWeekly& window);
};

}  // namespace Quarn::UI

/*
 * Lays out the weekly offer's confirmation as a frame of 1000 by 600 with one showcase, which is
 * the parent of both icon and description. The window keeps no reference to these three.
 */
#include "economy/purchase/pop_up_apply_buy_weekly.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpApplyBuyWeekly::Build(PopUpApplyBuyWeekly& window) {
    UiRect& content = window.BuildFrame(1000, 600, InGameText::WEEKLY_OFFER, InGameText::BUY);
    Image& showcase = AddShowcase(content, "Showcase", At::Fill(0, 12, 0, 0));
    AddIcon(showcase, "Gift", At::Top(200, 200, 0, -20), "gift");
    AddText(showcase, "Description", At::AlongBottom(80, 20, 40), kTitle.In(kBrass),
            InGameText::WEEKLY_OFFER_DESCRIPTION);
}

}  // namespace Quarn::UI

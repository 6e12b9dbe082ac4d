#include "economy/purchase/pop_up_apply_buy_weekly.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpApplyBuyWeekly::Build(PopUpApplyBuyWeekly& window) {
    UiRect& content = window.BuildFrame(1000, 600, InGameText::WEEKLY_OFFER, InGameText::BUY);
    Image& showcase = AddShowcase(content, "Showcase", At::Fill(0, 12, 0, 0));
    AddIcon(showcase, "Gift", At::Left(220, 220, 60, 0), "gift");
    AddText(showcase, "Description", At::Fill(320, 30, 40, 30), kBody.Sized(48), InGameText::WEEKLY_OFFER_DESCRIPTION);
}

}  // namespace Quarn::UI

#include "economy/purchase/pop_up_apply_buy_coins.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpApplyBuyCoins::Build(PopUpApplyBuyCoins& window) {
    UiRect& content = window.BuildFrame(1000, 680);
    Image& showcase = AddShowcase(content, "Showcase", At::Fill(0, 12, 0, 0));
    window._uiImageIcon = AddIcon(showcase, "Icon", At::Top(240, 240, 0, -20), "shop/coins_2");
    window._uiContainerCurrency = AddText(showcase, "Amount", At::AlongBottom(100, 20, 40), kTitle);
    window._uiTooltipNotEnough = window._uiButtonApply->Box();
}

}  // namespace Quarn::UI

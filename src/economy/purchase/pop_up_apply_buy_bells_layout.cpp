#include "economy/purchase/pop_up_apply_buy_bells.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpApplyBuyBells::Build(PopUpApplyBuyBells& window) {
    UiRect& content = window.BuildFrame(1000, 640);
    Image& showcase = AddShowcase(content, "Showcase", At::Fill(0, 12, 0, 0));
    AddIcon(showcase, "Bells", At::Centre(260, 260, -110, 0), "shop/bells_2");
    window._uiTextCount = AddText(showcase, "Count", At::Centre(240, 120, 170, 0), kHuge.In(kBrass));
    // The crystal pack's price stands on the apply button in place of its label.
    window._uiTextApplyCry = AddText(window._uiButtonApply->Background(), "ApplyCry", At::Fill(24, 12, 24, 12), kLabel);
}

}  // namespace Quarn::UI

/*
 * Builds the pack window and keeps the parts that PopUpBuyPack needs later: the chest image, the
 * count text and the tooltip's place.
 */
#include "economy/purchase/pop_up_buy_pack.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpBuyPack::Build(PopUpBuyPack& window) {
    UiRect& content = window.BuildFrame(1000, 700);
    Image& showcase = AddShowcase(content, "Showcase", At::Fill(0, 12, 0, 0));
    window._uiImageChest = AddIcon(showcase, "Chest", At::Top(300, 300, 0, -10), "chest_small");
    window._uiTextBuyAdditional = AddText(showcase, "Count", At::AlongBottom(80, 20, 40), kTitle.In(kBrass));
    // The apply button must already be set when this runs.
    window._uiTooltipPlace = window._uiButtonApply->Box();
}

}  // namespace Quarn::UI

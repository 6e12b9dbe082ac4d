#include "economy/purchase/pop_up_apply_buy_coins.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpApplyBuyCoins::Build(PopUpApplyBuyCoins& window) {
    UiRect& content = window.BuildFrame(1000, 680);
    Image& showcase = AddShowcase(content, "Showcase", At::Fill(0, 12, 0, 0));
    // The glow and shine behind the picture, centred on it so that a style grows them about its middle. The shop's
    // packs all confirm in the first style.
    auto& animation = window.Owner().Add<ApplyActionItemAnimation>();
    animation._imageBackground = AddImage(showcase, "PackGlow", At::Top(300, 300, 0, 10).Pivoted(), "glow", kBrass);
    animation._imageShineBackground = AddImage(showcase, "PackShine", At::Top(220, 220, 0, -30).Pivoted(), "shine");
    animation._imageColorArray = {
        {{}, {300, 300}, kBrass.WithAlpha(0.55f), {}, {220, 220}, kWhite.WithAlpha(0.3f), 8},
        {{}, {340, 340}, kBrass.WithAlpha(0.8f), {}, {250, 250}, kBrass.WithAlpha(0.45f), 14},
    };
    window._animation = animation;
    Image& icon = AddIcon(showcase, "Icon", At::Top(240, 240, 0, -20), "shop/coins_2");
    Text& amount = AddText(showcase, "Amount", At::AlongBottom(100, 20, 40), kTitle);
    window._uiContainerCurrency = showcase.Owner().Add<CurrencyItemUI>(icon, amount);
    window._uiTooltipNotEnough = window._uiButtonApply->Box();
}

}  // namespace Quarn::UI

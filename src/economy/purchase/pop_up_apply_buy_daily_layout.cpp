/*
 * Lays out the daily sale's window, with the product's picture on the left and its quantity and
 * countdown on the right. Elements for currency and for cards overlap, and SwitchToCurrency shows
 * one set at a time.
 */
#include "economy/purchase/pop_up_apply_buy_daily.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpApplyBuyDaily::Build(PopUpApplyBuyDaily& window) {
    UiRect& content = window.BuildFrame(1200, 720);
    Image& showcase = AddShowcase(content, "Showcase", At::AlongLeft(440, 0, 12));
    window._uiProductShine = AddImage(showcase, "Shine", At::Fill(24), "glow");
    window._uiImageProductCurrency = AddIcon(showcase, "Currency", At::Fill(40));
    window._uiCard = AddCard(showcase, "Card", At::Centre(kCardSize.x, kCardSize.y));
    window.TipsNewPart = AddRibbon(showcase, "New", At::Top(180, 56, 0, -20), InGameText::NEW).Owner().Parent();

    // Starts at 480, which leaves a gap of 40 beside the showcase's 440.
    UiRect& words = AddBox(content, "Words", At::Fill(480, 12, 0, 0));
    window._uiTextQuantityCurrency = AddText(words, "Quantity", At::AlongTop(120, 40), kHuge.Left());
    window.CardInfo = AddBox(words, "CardInfo", At::AlongTop(120, 40)).Owner();
    // Placed inside CardInfo, so hiding that box hides the number of cards too.
    window._uiTextQuantityCard = AddText(*window.CardInfo, "Cards", At::Fill(), kHuge.Left());
    Text& time = AddPill(words, "Time", At::BottomLeft(420, 72, 0, 40), "clock");
    window._uiTextProductDescription = time;
}

}  // namespace Quarn::UI

/*
 * Fills a picture and an amount from one currency item, taking both the colour and the format of
 * the text from the currency's type.
 */
#include "ui/widgets/currency_item_ui.h"

#include "data/currency/text_formatter.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

void CurrencyItemUI::Instance(const GameCurrency::CurrencyItem& currency, const Sprite& icon) {
    CurrencyQuanity->SetColor(SpriteHelperUI::GetCurrencyColor(currency.CurrencyType()));
    CurrencyQuanity->SetText(TextFormatter::FormatCurrency(currency.Price(), currency.CurrencyType(),
                                                           CurrencyIconPosition::Right, 100, Color::Clear()));
    CurrencySprite->SetSprite(icon);
    // Has to follow SetSprite, since the size is taken from the sprite now in place.
    CurrencySprite->SetNativeSize();
}

}  // namespace Quarn::UI

#pragma once

#include "data/catalogue/currency_exchange_data_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// A picture of some goods, and their amount in the colour of the currency.
class CurrencyItemUI : public Engine::Component {
public:
    CurrencyItemUI(Engine::Image& picture, Engine::Text& amount) : CurrencySprite(picture), CurrencyQuanity(amount) {}

    /// The picture takes its native size.
    void Instance(const GameCurrency::CurrencyItem& currency, const Engine::Sprite& icon);
    void Instance(const Data::DataItem::CurrencyExchangeDataItem& currency) {
        Instance(currency.GameCurrency, Engine::Sprite::Find(currency.Icon));
    }

    Engine::Ref<Engine::Image> CurrencySprite;
    Engine::Ref<Engine::Text> CurrencyQuanity;
};

}  // namespace Quarn::UI

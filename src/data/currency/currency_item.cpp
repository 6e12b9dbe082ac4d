/*
 * Adds amounts of one currency, turns them into rich text through TextFormatter, and maps currency
 * types to their stored ids and back.
 */
#include "data/currency/currency_item.h"

#include "data/currency/text_formatter.h"
#include "engine/base/strings.h"

using namespace Engine;

namespace Quarn::GameCurrency {

CurrencyItem CurrencyItem::operator+(const CurrencyItem& other) const {
    if (_type != other._type) throw std::invalid_argument("CurrencyItem.operator + error");
    // The sum is a plain amount: the range 10 to 20 plus 5 gives 25, because a range's _price is
    // its upper end.
    return {_price + other._price, _type};
}

std::string CurrencyItem::GetFormattedValue(CurrencyIconPosition iconPosition, int iconSizeInPercents,
                                            bool formatNumber) const {
    return TextFormatter::FormatCurrency(_price, _type, iconPosition, iconSizeInPercents, Color::White(), formatNumber);
}

std::string CurrencyItem::GetFormattedType(int iconSizeInPercents) const {
    return TextFormatter::FormatCurrencyType(_type, iconSizeInPercents);
}

std::string CurrencyTypesExtension::ToID(CurrencyTypes type) {
    return ToLower(EnumName(type));
}

CurrencyTypes CurrencyTypesExtension::ToCurrencyTypes(const std::string& id) {
    for (const CurrencyTypes type : EnumValues<CurrencyTypes>()) {
        // Comparing through ToID keeps both directions in step: "coins" matches, "COINS" does not.
        if (ToID(type) == id) return type;
    }
    throw std::out_of_range("There is no currency \"" + id + "\"");
}

}  // namespace Quarn::GameCurrency

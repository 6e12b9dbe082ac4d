#pragma once

#include <string>

#include "core/kinds/currency_types.h"

namespace Quarn {

/// On which side of an amount its icon stands.
enum class CurrencyIconPosition { Left, Right };

}  // namespace Quarn

namespace Quarn::GameCurrency {

/// An amount of one currency: every price and every reward.
class CurrencyItem {
public:
    static const CurrencyItem ZeroCoins;
    static const CurrencyItem ZeroCrystals;
    static const CurrencyItem ZeroKeycards;

    constexpr CurrencyItem() = default;
    constexpr CurrencyItem(int price, CurrencyTypes type) : _price(price), _type(type) {}
    /// A range, which counts as its upper end everywhere but on display.
    constexpr CurrencyItem(int lowerPrice, int highPrice, CurrencyTypes type)
        : _price(highPrice), _type(type), _isRange(true), _lowerPrice(lowerPrice) {}

    int Price() const { return _price; }
    void SetPrice(int price) { _price = price; }
    CurrencyTypes CurrencyType() const { return _type; }
    void SetCurrencyType(CurrencyTypes type) { _type = type; }
    bool IsRange() const { return _isRange; }
    void SetIsRange(bool isRange) { _isRange = isRange; }
    int LowerPrice() const { return _lowerPrice; }
    void SetLowerPrice(int price) { _lowerPrice = price; }

    /// Throws for two different currencies.
    CurrencyItem operator+(const CurrencyItem& other) const;
    CurrencyItem operator*(int multiplier) const { return {_price * multiplier, _type}; }
    bool operator==(const CurrencyItem& other) const { return _price == other._price && _type == other._type; }
    int GetHashCode() const { return _price + static_cast<int>(_type); }

    /// The amount and its icon, as rich text.
    std::string GetFormattedValue(CurrencyIconPosition iconPosition = CurrencyIconPosition::Left,
                                  int iconSizeInPercents = 100, bool formatNumber = true) const;
    /// The icon alone.
    std::string GetFormattedType(int iconSizeInPercents = 100) const;
    std::string ToString() const { return GetFormattedValue(); }

private:
    int _price = 0;
    CurrencyTypes _type = CurrencyTypes::COINS;
    bool _isRange = false;
    int _lowerPrice = 0;
};

inline constexpr CurrencyItem CurrencyItem::ZeroCoins{0, CurrencyTypes::COINS};
inline constexpr CurrencyItem CurrencyItem::ZeroCrystals{0, CurrencyTypes::CRYSTALS};
inline constexpr CurrencyItem CurrencyItem::ZeroKeycards{0, CurrencyTypes::KEYCARDS};

/// The ids under which currencies are stored: their names in lower case.
namespace CurrencyTypesExtension {

std::string ToID(CurrencyTypes type);
/// Throws `std::out_of_range` unless `id` is exactly one of them.
CurrencyTypes ToCurrencyTypes(const std::string& id);

}  // namespace CurrencyTypesExtension
}  // namespace Quarn::GameCurrency

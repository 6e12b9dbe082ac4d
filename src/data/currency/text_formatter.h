#pragma once

#include <chrono>
#include <string>

#include "core/kinds/part_kinds.h"
#include "data/currency/currency_item.h"
#include "engine/base/color.h"

/// The rich texts in which numbers, amounts and time spans are shown. Icons are inline sprites; a clear colour tints
/// them white.
namespace Quarn::TextFormatter {

using CurrencyIconPosition = Quarn::CurrencyIconPosition;

/// "1 234 567".
std::string FormatNumber(int number);

std::string FormatCurrency(const GameCurrency::CurrencyItem& currency);
/// Leaves out the amount's sign.
std::string FormatCurrency(int money, CurrencyTypes currencyType,
                           CurrencyIconPosition iconPosition = CurrencyIconPosition::Left, int iconSizeInPercents = 100,
                           Engine::Color iconColor = {}, bool formatNumber = true);
/// A pattern with {0} for the number and {1} for the sprite.
std::string FormatCurrencyFormat(CurrencyIconPosition iconPosition = CurrencyIconPosition::Left,
                                 int iconSizeInPercents = 100, Engine::Color iconColor = {});
/// The icon alone.
std::string FormatCurrencyType(CurrencyTypes currencyType, int iconSizeInPercents = 100);

/// A number, or a range, of cards of any part.
std::string FormatPartsFormat(int parts, CurrencyIconPosition iconPosition = CurrencyIconPosition::Left,
                              int iconSizeInPercents = 100, Engine::Color iconColor = {});
std::string FormatPartsFormat(int partsMin, int partsMax,
                              CurrencyIconPosition iconPosition = CurrencyIconPosition::Left,
                              int iconSizeInPercents = 100, Engine::Color iconColor = {});
/// The same pattern as `FormatCurrencyFormat`.
inline std::string FormatPartsFormat(CurrencyIconPosition iconPosition, int iconSizeInPercents = 100,
                                     Engine::Color iconColor = {}) {
    return FormatCurrencyFormat(iconPosition, iconSizeInPercents, iconColor);
}
/// A number of cards with the icon of their rarity.
std::string FormatPartCards(int part, RarityType rarityType,
                            CurrencyIconPosition iconPosition = CurrencyIconPosition::Left,
                            int iconSizeInPercents = 100, Engine::Color iconColor = {});
std::string GetPartSpriteTag();

/// Both give -1 when there is no icon.
int GetCurrencyTypeSpriteTagNumber(CurrencyTypes currencyType);
int GetRarityTypeSpriteTagNumber(RarityType rarityType);

/// The span in its largest unit and the next; empty below one second.
std::string FormatDate(std::chrono::duration<double> span);

}  // namespace Quarn::TextFormatter

/*
 * Builds rich text in two passes. FormatCurrencyFormat makes a pattern with the icon already sized
 * and tinted, and the formatters for amounts and cards then fill in the number and the sprite of a
 * currency, a rarity or the card icon. Currency amounts are grouped by thousands unless the caller
 * declines, while card counts go in as they are. FormatDate stands apart and takes its wording
 * from the localized texts.
 */
#include "data/currency/text_formatter.h"

#include "core/texts/text_presets.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

using namespace Engine;

namespace Quarn::TextFormatter {
namespace {

constexpr int kNoSprite = -1;
constexpr int kCardSprite = 2;
/// Below this squared length a colour counts as none.
constexpr float kNoColour = 1e-10f;

// The markup may still hold a placeholder such as {1}. It goes in as an argument, not as part of
// the pattern, so that the placeholder survives for the caller's own Format.
std::string Sized(const std::string& markup, int percent) {
    return percent == 100 ? markup : Format("<size={0}%>{1}</size>", percent, markup);
}

std::string Grouped(std::int64_t number) {
    return ReplaceAll(Format("{0:N0}", number), ",", " ");
}

}  // namespace

std::string FormatNumber(int number) {
    return Grouped(number);
}

std::string FormatCurrency(const GameCurrency::CurrencyItem& currency) {
    return FormatCurrency(currency.Price(), currency.CurrencyType());
}

std::string FormatCurrency(int money, CurrencyTypes currencyType, CurrencyIconPosition iconPosition,
                           int iconSizeInPercents, Color iconColor, bool formatNumber) {
    // Widened before abs, because the smallest int, -2147483648, has no positive counterpart in an
    // int.
    const std::int64_t amount = std::abs(std::int64_t{money});
    return Format(FormatCurrencyFormat(iconPosition, iconSizeInPercents, iconColor),
                  formatNumber ? Grouped(amount) : std::to_string(amount),
                  GetCurrencyTypeSpriteTagNumber(currencyType));
}

std::string FormatCurrencyFormat(CurrencyIconPosition iconPosition, int iconSizeInPercents, Color iconColor) {
    // No colour at all, within rounding, means the icon keeps its own colours.
    const float lengthSquared =
        iconColor.r * iconColor.r + iconColor.g * iconColor.g + iconColor.b * iconColor.b + iconColor.a * iconColor.a;
    // Alpha counts towards the length, so opaque black (0, 0, 0, 1) has length 1 and stays black,
    // while (0, 0, 0, 0) becomes white.
    const Color tint = lengthSquared < kNoColour ? Color::White() : iconColor;
    const std::string icon = Sized("<sprite={1} color=#" + tint.ToHex() + ">", iconSizeInPercents);
    return iconPosition == CurrencyIconPosition::Right ? "{0}" + icon : icon + "{0}";
}

std::string FormatCurrencyType(CurrencyTypes currencyType, int iconSizeInPercents) {
    return Sized(Format("<sprite={0}>", GetCurrencyTypeSpriteTagNumber(currencyType)), iconSizeInPercents);
}

std::string FormatPartsFormat(int parts, CurrencyIconPosition iconPosition, int iconSizeInPercents, Color iconColor) {
    return Format(FormatCurrencyFormat(iconPosition, iconSizeInPercents, iconColor), parts, kCardSprite);
}

std::string FormatPartsFormat(int partsMin, int partsMax, CurrencyIconPosition iconPosition, int iconSizeInPercents,
                              Color iconColor) {
    // The range is joined first, because the pattern has a single place for the number: 3 and 5 go
    // in as "3-5".
    return Format(FormatCurrencyFormat(iconPosition, iconSizeInPercents, iconColor),
                  Format("{0}-{1}", partsMin, partsMax), kCardSprite);
}

std::string FormatPartCards(int part, RarityType rarityType, CurrencyIconPosition iconPosition, int iconSizeInPercents,
                            Color iconColor) {
    return Format(FormatCurrencyFormat(iconPosition, iconSizeInPercents, iconColor), part,
                  GetRarityTypeSpriteTagNumber(rarityType));
}

std::string GetPartSpriteTag() {
    return Format("<sprite={0}>", kCardSprite);
}

int GetCurrencyTypeSpriteTagNumber(CurrencyTypes currencyType) {
    switch (currencyType) {
        case CurrencyTypes::COINS: return 0;
        case CurrencyTypes::CRYSTALS: return 1;
        case CurrencyTypes::HALLOWEEN_CANDY: return 3;
        case CurrencyTypes::XMAS_BELL: return 4;
        case CurrencyTypes::KEYCARDS: return 5;
        default: return kNoSprite;
    }
}

int GetRarityTypeSpriteTagNumber(RarityType rarityType) {
    switch (rarityType) {
        // Common cards share the icon that FormatPartsFormat uses for cards of any part.
        case RarityType::Common: return kCardSprite;
        case RarityType::Epic: return 7;
        case RarityType::Rare: return 8;
        default: return kNoSprite;
    }
}

std::string FormatDate(std::chrono::duration<double> span) {
    using namespace Presets;
    // The cast cuts off the fraction, so 0.9 seconds counts as 0 and gives an empty text.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    const std::int64_t days = hours / 24;
    // The tests run from the largest unit down, and the remainder drops what the larger unit
    // already covers: 90061 seconds are 1501 minutes, 25 hours or 1 day, shown as 1 day and 1
    // hour.
    if (days > 0) return TextPresets::GetLocalization(InGameText::FORMAT_DAYS, days, hours % 24);
    if (hours > 0) return TextPresets::GetLocalization(InGameText::FORMAT_HOURS, hours, minutes % 60);
    if (minutes > 0) return TextPresets::GetLocalization(InGameText::FORMAT_MINUTES, minutes, seconds % 60);
    if (seconds > 0) return TextPresets::GetLocalization(InGameText::FORMAT_SECONDS, seconds);
    return {};
}

}  // namespace Quarn::TextFormatter

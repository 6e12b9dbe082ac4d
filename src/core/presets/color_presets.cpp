/*
 * Chooses shared colours by rarity, currency or health, with a default for values that have no
 * case.
 */
#include "core/presets/color_presets.h"

namespace Quarn::Presets::ColorPresets {

using Engine::Color;

Color GetShadowColorByPartRarity(RarityType rarity) {
    switch (rarity) {
        case RarityType::Epic: return RARITY_SHADOW_EPIC;
        case RarityType::Rare: return RARITY_SHADOW_RARE;
        // Common and Legendary both end here.
        default: return RARITY_SHADOW_COMMON;
    }
}

Color GetShadowColorByCurrency(CurrencyTypes currency) {
    switch (currency) {
        case CurrencyTypes::COINS: return CURRENCY_SHADOW_COINS;
        case CurrencyTypes::CRYSTALS: return CURRENCY_SHADOW_CRYSTALS;
        case CurrencyTypes::KEYCARDS: return CURRENCY_SHADOW_KEYCARDS;
        // Kinds such as STARS have no shadow colour and get white.
        default: return Color::White();
    }
}

Color GetHPTextColor(float normalizedHP, Color fallback) {
    // The lower limit is tested first and both are inclusive: 0.2 is critical, 0.3 middle, 0.5 the
    // fallback.
    if (normalizedHP <= CRITICAL_HEALTH_PERCENT) return PART_HEALTH_CRITICAL_COLOR;
    return normalizedHP <= MIDDLE_HEALTH_PERCENT ? PART_HEALTH_MIDDLE_COLOR : fallback;
}

Color GetGPBackgroundColor(float normalizedHP, Color fallback) {
    // There is no middle step: 0.3 already gives the fallback.
    return normalizedHP <= CRITICAL_HEALTH_PERCENT ? PART_HEALTH_CRITICAL_COLOR : fallback;
}

}  // namespace Quarn::Presets::ColorPresets
